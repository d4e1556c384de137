#pragma once

#include "platform/forms/FormsHost.h"
#include "platform/qt/ImageRegistry.h"

#include <QPointer>
#include <QSize>

#include <optional>
#include <vector>

namespace tarnwick::qt {

class QtFormView;

/// The forms runtime on Qt Widgets. It owns the forms' windows and the registry of their
/// persistent images, which the drawing functions share. Forms must unload before the
/// host goes, since their windows go with it.
class QtFormsHost final : public forms::FormsHost {
public:
    QtFormsHost();
    ~QtFormsHost() override;
    QtFormsHost(const QtFormsHost&) = delete;
    QtFormsHost& operator=(const QtFormsHost&) = delete;

    ImageRegistry& images() { return m_images; }

    forms::FormView* createView(forms::Form& form) override;
    void showModal(forms::Form& form, forms::Form* owner) override;
    void popupMenu(forms::Form& form, forms::Menu& menu, std::int32_t flags, float x, float y,
        forms::Menu* defaultItem) override;

    /// The frame (outer less inner size, pixels) last measured on a shown window: the best
    /// guess for a window that is not shown yet.
    std::optional<QSize> knownFrame() const { return m_knownFrame; }
    void setKnownFrame(QSize frame) { m_knownFrame = frame; }

private:
    ImageRegistry m_images;
    std::vector<QPointer<QtFormView>> m_views;
    std::optional<QSize> m_knownFrame;
};

} // namespace tarnwick::qt

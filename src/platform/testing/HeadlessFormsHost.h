#pragma once

#include "platform/forms/FormsHost.h"
#include "platform/testing/HeadlessCanvas.h"
#include "platform/testing/HeadlessView.h"
#include "platform/testing/Journal.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct ModalShow {
    std::u16string form;
    std::u16string owner;
};

struct PopupShow {
    std::u16string menu;
    std::int32_t flags = 0;
    float x = 0;
    float y = 0;
    std::u16string defaultItem;
    std::vector<std::u16string> visibleItems; // captions of the visible children
};

/// The forms runtime without a screen. A modal form is driven by a script the test
/// queued for it ("the user"). When the script leaves it open, the host shuts it so that the
/// program can go on, and notes it: a test whose user should have closed the form must fail.
class HeadlessFormsHost final : public forms::FormsHost {
public:
    using UserScript = std::function<void(forms::Form&)>;

    explicit HeadlessFormsHost(Journal& journal)
        : m_journal(journal)
    {
    }

    forms::FormView* createView(forms::Form& form) override;
    void showModal(forms::Form& form, forms::Form* owner) override;
    void popupMenu(forms::Form& form, forms::Menu& menu, std::int32_t flags, float x, float y,
        forms::Menu* defaultItem) override;

    // What the user does the next time the form of this design name is shown modally.
    void whenShown(const std::u16string& formName, UserScript script);
    // The item the user picks in the next pop-up menu.
    void chooseInNextPopup(std::u16string item, std::int16_t index = -1);

    CanvasRegistry& canvases() { return m_canvases; }
    const std::vector<ModalShow>& modalShows() const { return m_modalShows; }
    const std::vector<PopupShow>& popups() const { return m_popups; }
    // The modal forms no script closed, which the host had to close itself.
    const std::vector<std::u16string>& formsLeftOpen() const { return m_formsLeftOpen; }
    /// The form's view while it is loaded on a headless host, else null.
    static HeadlessView* viewOf(const forms::Form& form);

private:
    Journal& m_journal;
    CanvasRegistry m_canvases;
    std::vector<std::unique_ptr<HeadlessView>> m_views;
    std::map<std::u16string, std::deque<UserScript>> m_scripts;
    std::optional<std::pair<std::u16string, std::int16_t>> m_popupChoice;
    std::vector<ModalShow> m_modalShows;
    std::vector<PopupShow> m_popups;
    std::vector<std::u16string> m_formsLeftOpen;
};

// The user at a headless form: gestures go through the form's rules as any view's do.
/// The view of a form loaded on a headless host, where the user's gestures go in.
HeadlessView& userView(forms::Form& form);
/// A left click on the control: its MouseDown, then (for a button or a label) its Click;
/// an option is selected first.
void click(forms::Control& control);
/// A key pressed while the control has the focus.
void pressKey(forms::Control& control, std::int16_t keyCode, std::int16_t shift = 0);

/// A timer tick as the runtime delivers it: only while the timer is enabled with an interval.
bool tick(forms::Form& form, std::u16string_view timer);

} // namespace tarnwick::testing

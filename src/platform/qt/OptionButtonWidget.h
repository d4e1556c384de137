#pragma once

#include <QRadioButton>

namespace tarnwick::qt {

/// An option button that answers to a click anywhere on its area, not only on its
/// indicator and text, as the forms' option buttons do.
class OptionButtonWidget final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace tarnwick::qt

#pragma once

#include <QObject>

namespace tarnwick::qt {

/// Keeps every button but the left one from choosing a pop-up menu's items. A press of
/// another button outside the menu still reaches it, so that it closes the menu.
class LeftButtonFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tarnwick::qt

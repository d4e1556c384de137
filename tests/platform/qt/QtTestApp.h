#pragma once

#include <QApplication>

namespace tarnwick::qt::testing {

/// The one application object the widget tests need, made on first use and kept to the end.
inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "tarnwick_qt_tests";
    static char* argv[] = { name, nullptr };
    static QApplication* app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        // Tests close windows freely; none of that may end the application.
        made->setQuitOnLastWindowClosed(false);
        return made;
    }();
    return *app;
}

} // namespace tarnwick::qt::testing

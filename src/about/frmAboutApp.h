#pragma once

#include "platform/Platform.h"
#include "platform/forms/FormHolder.h"

#include <cstdint>

namespace tarnwick {

/// The About dialog: plays its cue, lays itself out around its texts, paints its gradient,
/// opens its two links and closes on OK, Esc, Pause or Space. Its texts and icon are given
/// by the main window before it is shown. Handlers are public so that tests can drive them
/// as the runtime does.
class frmAboutApp {
public:
    explicit frmAboutApp(Platform& platform);

    // The dialog's window, loaded on first access (running Form_Load).
    forms::Form& form() { return m_form.get(); }

    void Form_Load();
    void Form_Activate();
    void com_OK_Click();
    void lab_Website_URL_Click();
    void lab_Email_address_Click();
    void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift);
    void com_OK_KeyDown(std::int16_t& keyCode, std::int16_t shift);

private:
    void unloadDialog();
    void reportLaunchFailure(const char16_t* prompt);

    Platform& m_platform;
    forms::FormHolder m_form;
    // Activation can come more than once while the dialog is up (after a message box, or
    // when the user switches back to it); the layout belongs to the first one only, while
    // the dialog still measures in twips.
    bool m_laidOut = false;
};

} // namespace tarnwick

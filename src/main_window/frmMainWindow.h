#pragma once

#include "platform/Platform.h"
#include "platform/forms/FormHolder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarnwick {

class frmAboutApp;
class frmBootOptions;

/// The start-up window: five buttons, the audio test's countdown and the right-click menu.
/// Handlers are public so that tests can drive them as the runtime does.
class frmMainWindow {
public:
    explicit frmMainWindow(Platform& platform);
    ~frmMainWindow();
    frmMainWindow(const frmMainWindow&) = delete;
    frmMainWindow& operator=(const frmMainWindow&) = delete;

    // The window, loaded on first access (running Form_Load).
    forms::Form& form() { return m_form.get(); }
    void Show() { form().Show(); }

    void Form_Load();
    void comStopAudio_Click();
    void comStartAudio_Click();
    void comDeviceManager_Click();

    void comAudioTest_Click();
    void timAudioTimer_Timer();
    void menu_AudioType_Click(std::int16_t index);

    void Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void comStopAudio_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void comStartAudio_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void comAudioTest_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void comDeviceManager_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void comRebootComputer_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);

    void comRebootComputer_Click();
    void menu_About_Click();
    void menu_Help_Click();
    void menu_HelpFilePathSet_Click();

    // The countdown's beeps still to sound, for tests.
    std::int16_t readBeepsLeft() const { return beepsLeft; }

private:
    void buttonMouseDown(
        std::u16string_view button, std::int16_t mouseButton, std::int16_t shift, float x, float y);
    frmBootOptions& bootOptions();
    frmAboutApp& aboutApp();

    Platform& m_platform;
    forms::FormHolder m_form;
    std::int16_t beepsLeft = 0;
    std::unique_ptr<frmBootOptions> m_bootOptions;
    std::unique_ptr<frmAboutApp> m_aboutApp;
};

} // namespace tarnwick

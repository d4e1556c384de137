#pragma once

#include "main_window/frmMainWindow.h"
#include "platform/forms/Form.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tarnwick {

/// Hands message boxes on to the recorder, noting for each whether the About dialog was
/// still loaded when the box appeared.
class BoxWatch final : public forms::Dialogs {
public:
    explicit BoxWatch(forms::Dialogs& recorder)
        : m_recorder(recorder)
    {
    }

    std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title) override
    {
        dialogLoadedAtBox.push_back(dialog && dialog->isLoaded());
        return m_recorder.MsgBox(prompt, style, title);
    }
    std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y) override
    {
        return m_recorder.InputBox(prompt, title, defaultText, x, y);
    }
    void Beep() override { m_recorder.Beep(); }

    const forms::Form* dialog = nullptr;
    std::vector<bool> dialogLoadedAtBox;

private:
    forms::Dialogs& m_recorder;
};

/// The main window on the recording platform, with application information of known
/// lengths so that the headless measurements (90 twips a character, 195 a line at
/// 8.25 points) give known label widths.
class AboutBoxFixture : public ::testing::Test {
protected:
    AboutBoxFixture()
    {
        test.app.productName = u"Tarnwick";
        test.app.fileDescription = u"Gets sound going.";
        test.app.copyright = u"Copyright (C) 2026 The Tarnwick developers"; // 42 characters
        test.app.website = u"https://tarnwick.example.org/";
        test.app.email = u"support@tarnwick.example.org";
        test.app.major = 0;
        test.app.minor = 0;
        test.app.revision = 4;
    }

    // Chooses About in the main window; `user` acts inside the modal dialog once it is up,
    // and the close box shuts it if `user` left it open.
    void openAbout(std::function<void(forms::Form&)> user = [](forms::Form&) {})
    {
        test.forms.whenShown(u"frmAboutApp", [this, user = std::move(user)](forms::Form& dialog) {
            boxes.dialog = &dialog;
            user(dialog);
            if (dialog.isLoaded())
                dialog.requestClose();
        });
        window.menu_About_Click();
    }

    testing::TestPlatform test;
    BoxWatch boxes { test.dialogs };
    Platform platform { test.shell, test.sound, test.gdi, test.platform().registry,
        test.platform().profile, test.forms, boxes, test.environment, test.app };
    frmMainWindow window { platform };
};

} // namespace tarnwick

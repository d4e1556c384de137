/*
 * Checks in tables how virtualKey maps a Qt key and its modifiers to Windows-style virtual key
 * codes, and what codes shiftState and mouseButton give.
 */
#include "platform/qt/QtInputCodes.h"

#include <gtest/gtest.h>

namespace tarnwick::qt {
namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::int16_t code;
};

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(VirtualKeyTest, MapsTheQtKey)
{
    EXPECT_EQ(virtualKey(GetParam().key, GetParam().modifiers), GetParam().code);
}

// Letters and digits keep their ASCII codes with or without Shift, and shifted symbols map back to
// their digit key (! to 49, ) to 48). Keypad keys have codes of their own: keypad 7 is 103, and
// keypad minus is 109 against 189 on the main keyboard. Backtab is 9 like Tab, and keys with no
// code, such as É or an unknown key, give 0.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyTest,
    ::testing::Values(KeyCase { Qt::Key_Escape, {}, 27 }, KeyCase { Qt::Key_Pause, {}, 19 },
        KeyCase { Qt::Key_Space, {}, 32 }, KeyCase { Qt::Key_Return, {}, 13 },
        KeyCase { Qt::Key_Enter, Qt::KeypadModifier, 13 }, KeyCase { Qt::Key_Tab, {}, 9 },
        KeyCase { Qt::Key_Backtab, Qt::ShiftModifier, 9 }, KeyCase { Qt::Key_Backspace, {}, 8 },
        KeyCase { Qt::Key_A, {}, 65 }, KeyCase { Qt::Key_A, Qt::ShiftModifier, 65 },
        KeyCase { Qt::Key_Z, {}, 90 }, KeyCase { Qt::Key_0, {}, 48 }, KeyCase { Qt::Key_9, {}, 57 },
        KeyCase { Qt::Key_Exclam, Qt::ShiftModifier, 49 },
        KeyCase { Qt::Key_ParenRight, Qt::ShiftModifier, 48 },
        KeyCase { Qt::Key_7, Qt::KeypadModifier, 103 },
        KeyCase { Qt::Key_Minus, Qt::KeypadModifier, 109 }, KeyCase { Qt::Key_Minus, {}, 189 },
        KeyCase { Qt::Key_F1, {}, 112 }, KeyCase { Qt::Key_F12, {}, 123 },
        KeyCase { Qt::Key_Left, {}, 37 }, KeyCase { Qt::Key_Up, {}, 38 },
        KeyCase { Qt::Key_Right, {}, 39 }, KeyCase { Qt::Key_Down, {}, 40 },
        KeyCase { Qt::Key_Home, {}, 36 }, KeyCase { Qt::Key_Delete, {}, 46 },
        KeyCase { Qt::Key_Shift, Qt::ShiftModifier, 16 },
        KeyCase { Qt::Key_Control, Qt::ControlModifier, 17 },
        KeyCase { Qt::Key_Alt, Qt::AltModifier, 18 }, KeyCase { Qt::Key_Eacute, {}, 0 },
        KeyCase { Qt::Key_unknown, {}, 0 }));

TEST(InputCodesTest, ShiftStateIsTheSumOfItsBits)
{
    // Shift adds 1, Control adds 2 and Alt adds 4. The keypad flag adds nothing, so Control with
    // keypad is 2.
    EXPECT_EQ(shiftState({}), 0);
    EXPECT_EQ(shiftState(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

TEST(InputCodesTest, MouseButtonsHaveTheirCodes)
{
    // Left, right and middle are 1, 2 and 4; any other button, such as Back, gives 0.
    EXPECT_EQ(mouseButton(Qt::LeftButton), 1);
    EXPECT_EQ(mouseButton(Qt::RightButton), 2);
    EXPECT_EQ(mouseButton(Qt::MiddleButton), 4);
    EXPECT_EQ(mouseButton(Qt::BackButton), 0);
}

} // namespace
} // namespace tarnwick::qt

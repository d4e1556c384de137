/*
 * Turns Qt keys, modifiers and mouse buttons into the Windows-style codes the forms' handlers
 * take: ranges for letters, digits and function keys, small tables for the rest, and 0 where no
 * code exists. Qt's codes for letters and digits equal their upper-case ASCII values, which are
 * also the virtual-key codes, so those keys pass through unchanged.
 */
#include "platform/qt/QtInputCodes.h"

#include "platform/forms/Units.h"

#include <array>
#include <utility>

namespace tarnwick::qt {

namespace {

using KeyPair = std::pair<int, std::int16_t>;

// Keys whose code does not follow from a range.
constexpr std::array kNamedKeys {
    KeyPair { Qt::Key_Backspace, 8 },
    KeyPair { Qt::Key_Tab, 9 },
    KeyPair { Qt::Key_Backtab, 9 },
    KeyPair { Qt::Key_Clear, 12 },
    KeyPair { Qt::Key_Return, 13 },
    KeyPair { Qt::Key_Enter, 13 },
    KeyPair { Qt::Key_Shift, 16 },
    KeyPair { Qt::Key_Control, 17 },
    KeyPair { Qt::Key_Alt, 18 },
    KeyPair { Qt::Key_Pause, 19 },
    KeyPair { Qt::Key_CapsLock, 20 },
    KeyPair { Qt::Key_Escape, 27 },
    KeyPair { Qt::Key_Space, 32 },
    KeyPair { Qt::Key_PageUp, 33 },
    KeyPair { Qt::Key_PageDown, 34 },
    KeyPair { Qt::Key_End, 35 },
    KeyPair { Qt::Key_Home, 36 },
    KeyPair { Qt::Key_Left, 37 },
    KeyPair { Qt::Key_Up, 38 },
    KeyPair { Qt::Key_Right, 39 },
    KeyPair { Qt::Key_Down, 40 },
    KeyPair { Qt::Key_Select, 41 },
    KeyPair { Qt::Key_Printer, 42 },
    KeyPair { Qt::Key_Execute, 43 },
    KeyPair { Qt::Key_Print, 44 },
    KeyPair { Qt::Key_Insert, 45 },
    KeyPair { Qt::Key_Delete, 46 },
    KeyPair { Qt::Key_Help, 47 },
    KeyPair { Qt::Key_Meta, 91 },
    KeyPair { Qt::Key_Menu, 93 },
    KeyPair { Qt::Key_Sleep, 95 },
    KeyPair { Qt::Key_NumLock, 144 },
    KeyPair { Qt::Key_ScrollLock, 145 },
};

// Symbols, shifted or not, on the key that carries them on a US layout.
constexpr std::array kSymbolKeys {
    KeyPair { Qt::Key_ParenRight, 48 },
    KeyPair { Qt::Key_Exclam, 49 },
    KeyPair { Qt::Key_At, 50 },
    KeyPair { Qt::Key_NumberSign, 51 },
    KeyPair { Qt::Key_Dollar, 52 },
    KeyPair { Qt::Key_Percent, 53 },
    KeyPair { Qt::Key_AsciiCircum, 54 },
    KeyPair { Qt::Key_Ampersand, 55 },
    KeyPair { Qt::Key_Asterisk, 56 },
    KeyPair { Qt::Key_ParenLeft, 57 },
    KeyPair { Qt::Key_Semicolon, 186 },
    KeyPair { Qt::Key_Colon, 186 },
    KeyPair { Qt::Key_Equal, 187 },
    KeyPair { Qt::Key_Plus, 187 },
    KeyPair { Qt::Key_Comma, 188 },
    KeyPair { Qt::Key_Less, 188 },
    KeyPair { Qt::Key_Minus, 189 },
    KeyPair { Qt::Key_Underscore, 189 },
    KeyPair { Qt::Key_Period, 190 },
    KeyPair { Qt::Key_Greater, 190 },
    KeyPair { Qt::Key_Slash, 191 },
    KeyPair { Qt::Key_Question, 191 },
    KeyPair { Qt::Key_QuoteLeft, 192 },
    KeyPair { Qt::Key_AsciiTilde, 192 },
    KeyPair { Qt::Key_BracketLeft, 219 },
    KeyPair { Qt::Key_BraceLeft, 219 },
    KeyPair { Qt::Key_Backslash, 220 },
    KeyPair { Qt::Key_Bar, 220 },
    KeyPair { Qt::Key_BracketRight, 221 },
    KeyPair { Qt::Key_BraceRight, 221 },
    KeyPair { Qt::Key_Apostrophe, 222 },
    KeyPair { Qt::Key_QuoteDbl, 222 },
};

// The number pad's own codes, used while the keypad modifier is set.
constexpr std::array kKeypadKeys {
    KeyPair { Qt::Key_Asterisk, 106 },
    KeyPair { Qt::Key_Plus, 107 },
    KeyPair { Qt::Key_Minus, 109 },
    KeyPair { Qt::Key_Period, 110 },
    KeyPair { Qt::Key_Comma, 110 },
    KeyPair { Qt::Key_Slash, 111 },
};

// Linear search, first match wins; 0 means no code, which callers read as none.
template <std::size_t N> std::int16_t lookUp(const std::array<KeyPair, N>& table, int key)
{
    for (const KeyPair& pair : table) {
        if (pair.first == key)
            return pair.second;
    }
    return 0;
}

} // namespace

std::int16_t virtualKey(int key, Qt::KeyboardModifiers modifiers)
{
    // With the keypad modifier digits map from 96, so Key_7 gives 103; keypad symbols use their
    // own table, and any other keypad key, such as Enter, falls through to the ordinary mapping.
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<std::int16_t>(96 + key - Qt::Key_0);
        if (std::int16_t code = lookUp(kKeypadKeys, key))
            return code;
    }
    // Qt reports letters in upper case whatever the Shift state, as the codes want them.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::int16_t>(key);
    // F1 gives 112, F12 gives 123 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
    // Named keys go first, then symbols; Key_Asterisk gives 56 here but 106 with the keypad
    // modifier, and Backtab gives Tab's 9, its Shift left to the shift state.
    if (std::int16_t code = lookUp(kNamedKeys, key))
        return code;
    return lookUp(kSymbolKeys, key);
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits combine: Shift with Alt gives 5.
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= forms::kShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= forms::kCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= forms::kAltMask;
    return shift;
}

std::int16_t mouseButton(Qt::MouseButton button)
{
    // Any other button gives 0, which mousePressEvent still passes to the form.
    switch (button) {
    case Qt::LeftButton:
        return forms::kLeftButton;
    case Qt::RightButton:
        return forms::kRightButton;
    case Qt::MiddleButton:
        return forms::kMiddleButton;
    default:
        return 0;
    }
}

} // namespace tarnwick::qt

#pragma once

#include <Qt>

#include <cstdint>

// The toolkit's keys, buttons and modifiers as the handlers receive them: Windows
// virtual-key codes, mouse button codes and shift-state bits.
namespace tarnwick::qt {

/// The virtual-key code of a Qt key, or 0 for a key that has none. The keypad modifier
/// picks the number pad codes; shifted symbols give the code of their key on a US layout.
std::int16_t virtualKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Shift 1, Ctrl 2, Alt 4.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);
/// Left 1, right 2, middle 4; 0 for any other button.
std::int16_t mouseButton(Qt::MouseButton button);

} // namespace tarnwick::qt

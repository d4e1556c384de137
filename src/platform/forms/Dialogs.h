#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick::forms {

// Message box styles and answers.
inline constexpr std::int32_t kMsgOkOnly = 0;
inline constexpr std::int32_t kMsgYesNo = 4;
inline constexpr std::int32_t kMsgExclamation = 48;
inline constexpr std::int32_t kAnswerOk = 1;
inline constexpr std::int32_t kAnswerYes = 6;
inline constexpr std::int32_t kAnswerNo = 7;

/// Modal message and input boxes, and the system beep.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Shows `prompt` with `style` (0 OK, 48 exclamation, 4 Yes/No, 52 both) and
    /// answers the button pressed (1 OK, 6 Yes, 7 No). `title` is never empty here:
    /// the runtime has already put the application title in its place.
    virtual std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title)
        = 0;
    /// Asks for a text; "" on Cancel. x and y place the box's top-left corner, in twips
    /// from the screen's; without them the box is centred.
    virtual std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y)
        = 0;
    /// The system's default sound.
    virtual void Beep() = 0;
};

} // namespace tarnwick::forms

/*
 * Builds the runtime's error exception, which carries a number and a user-facing description.
 * what() combines both for developers, and each known error number has a standard description.
 */
#include "platform/runtime/RuntimeError.h"

#include "platform/runtime/Utf8.h"

#include <utility>

namespace tarnwick::rt {

namespace {

// what() is for developers' eyes (a debugger, a crash report), so it carries the
// number as well as the description.
std::string whatText(std::int32_t number, const std::u16string& description)
{
    return "Run-time error " + std::to_string(number) + ": " + utf8FromUtf16(description);
}

} // namespace

// whatText reads the description before the member initialiser moves it, because the base class is
// built first.
RuntimeError::RuntimeError(std::int32_t number, std::u16string description)
    : std::runtime_error(whatText(number, description))
    , m_number(number)
    , m_description(std::move(description))
{
}

// Takes the standard description for the number, so throwing with an ErrorNumber alone carries the
// usual text.
RuntimeError::RuntimeError(ErrorNumber number)
    : RuntimeError(static_cast<std::int32_t>(number), standardDescription(number))
{
}

std::u16string standardDescription(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return u"Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return u"Overflow";
    case ErrorNumber::OutOfMemory:
        return u"Out of memory";
    case ErrorNumber::TypeMismatch:
        return u"Type mismatch";
    case ErrorNumber::DllNotFound:
        return u"Error in loading DLL";
    case ErrorNumber::BadFileName:
        return u"Bad file name or number";
    case ErrorNumber::FileNotFound:
        return u"File not found";
    case ErrorNumber::EntryPointNotFound:
        return u"Can't find DLL entry point";
    }
    // Any number that the switch does not name gets the generic text.
    return u"Application-defined or object-defined error";
}

} // namespace tarnwick::rt

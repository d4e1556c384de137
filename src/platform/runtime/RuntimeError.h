#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarnwick::rt {

// Numbers of the run-time failures the program can meet.
enum class ErrorNumber : std::int32_t {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    TypeMismatch = 13,
    DllNotFound = 48,
    BadFileName = 52,
    FileNotFound = 53,
    EntryPointNotFound = 453,
};

/// A run-time failure: a number and the runtime's description of it.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(std::int32_t number, std::u16string description);
    explicit RuntimeError(ErrorNumber number); // with the standard description

    std::int32_t number() const { return m_number; }
    const std::u16string& description() const { return m_description; }

private:
    std::int32_t m_number;
    std::u16string m_description;
};

std::u16string standardDescription(ErrorNumber number);

} // namespace tarnwick::rt

#pragma once

#include "platform/runtime/RuntimeError.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tarnwick::rt {

/// An error trap in continue mode: each step runs under `step`; a failing step is
/// skipped and remembered, so the routine can ask afterwards whether it failed.
/// (Jump mode is a plain try/catch of RuntimeError at the routine's boundary.)
class ErrorTrap {
public:
    // Runs `action`; a RuntimeError is caught and recorded. Answers true when it ran clean.
    template <class Action>
    bool step(Action&& action)
    {
        clear();
        try {
            std::forward<Action>(action)();
            return true;
        } catch (const RuntimeError& failure) {
            m_number = failure.number();
            m_description = failure.description();
            return false;
        }
    }

    std::int32_t number() const { return m_number; } // 0 when the last step ran clean
    const std::u16string& description() const { return m_description; }
    void clear()
    {
        m_number = 0;
        m_description.clear();
    }

private:
    std::int32_t m_number = 0;
    std::u16string m_description;
};

} // namespace tarnwick::rt

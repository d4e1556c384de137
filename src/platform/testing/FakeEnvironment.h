/*
 * Serves environment values from a map the test fills with set and unset. Environ matches the name
 * exactly and answers an empty text for any name not set, so unset and never-set names read the
 * same.
 */
#pragma once

#include "platform/Environment.h"

#include <map>
#include <string>

namespace tarnwick::testing {

/// An environment of the test's choosing.
class FakeEnvironment final : public Environment {
public:
    void set(std::u16string name, std::u16string value)
    {
        m_values[std::move(name)] = std::move(value);
    }
    void unset(const std::u16string& name) { m_values.erase(name); }

    std::u16string Environ(std::u16string_view name) override
    {
        auto found = m_values.find(std::u16string(name));
        return found == m_values.end() ? std::u16string() : found->second;
    }

private:
    std::map<std::u16string, std::u16string> m_values;
};

} // namespace tarnwick::testing

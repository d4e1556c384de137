#pragma once

#include <string>
#include <vector>

namespace tarnwick::testing {

/// One line per outside effect, in the order they happened, shared by the recorders,
/// so a test can check order across launches, sounds, beeps and boxes.
class Journal {
public:
    void add(std::string entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    std::vector<std::string> m_entries;
};

// UTF-16 to UTF-8 for journal lines and test messages.
std::string narrow(const std::u16string& text);

} // namespace tarnwick::testing

/*
 * Wraps a registry so the store under test runs against the real one while the test watches its
 * keys. Both opening calls record the access they asked for and, on a zero answer, add the
 * returned handle to the open set. A successful close removes the handle again, and a close of a
 * handle not in the set counts as stray. Queries, sets and deletes pass straight through
 * uncounted.
 */
#pragma once

#include "platform/winapi/Registry.h"

#include <set>
#include <vector>

namespace tarnwick::testing {

/// Passes every call to the real registry and keeps count of the keys left open, so a
/// test can see that each routine closes what it opened, exactly once.
class CountingRegistry final : public win::Registry {
public:
    explicit CountingRegistry(win::Registry& real)
        : m_real(real)
    {
    }

    win::LONG RegOpenKeyExA(win::HKEY parent, const char* subKey, win::DWORD options,
        win::REGSAM access, win::HKEY* result) override
    {
        // Recorded before the call, so a refused open is listed too.
        accesses.push_back(access);
        return opened(m_real.RegOpenKeyExA(parent, subKey, options, access, result), result);
    }
    win::LONG RegCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
        char* keyClass, win::DWORD options, win::REGSAM access,
        const win::SECURITY_ATTRIBUTES* security, win::HKEY* result,
        win::DWORD* disposition) override
    {
        accesses.push_back(access);
        return opened(m_real.RegCreateKeyExA(parent, subKey, reserved, keyClass, options, access,
                          security, result, disposition),
            result);
    }
    win::LONG RegQueryValueExA(win::HKEY key, const char* name, win::DWORD* reserved,
        win::DWORD* type, win::BYTE* data, win::DWORD* size) override
    {
        return m_real.RegQueryValueExA(key, name, reserved, type, data, size);
    }
    win::LONG RegSetValueExA(win::HKEY key, const char* name, win::DWORD reserved, win::DWORD type,
        const win::BYTE* data, win::DWORD size) override
    {
        return m_real.RegSetValueExA(key, name, reserved, type, data, size);
    }
    win::LONG RegDeleteValueA(win::HKEY key, const char* name) override
    {
        return m_real.RegDeleteValueA(key, name);
    }
    win::LONG RegCloseKey(win::HKEY key) override
    {
        const win::LONG answer = m_real.RegCloseKey(key);
        // Only a close the real registry accepted is checked; a handle already erased, or never
        // opened through this wrapper, adds one to strayCloses, so a second close of the same key
        // shows.
        if (answer == 0 && m_open.erase(key) == 0) {
            ++strayCloses;
        }
        return answer;
    }

    // Zero at the end of a test means every key opened through this wrapper was closed.
    std::size_t openKeys() const { return m_open.size(); }
    int strayCloses = 0;
    std::vector<win::REGSAM> accesses;

private:
    // The handle is added only when the real call answered 0, and *result is not read otherwise.
    win::LONG opened(win::LONG answer, const win::HKEY* result)
    {
        if (answer == 0) {
            m_open.insert(*result);
        }
        return answer;
    }

    win::Registry& m_real;
    std::set<win::HKEY> m_open;
};

} // namespace tarnwick::testing

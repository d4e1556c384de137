/*
 * Wraps a win::Registry so tests can create keys, write values and read them back in one call
 * each. create checks its call with a non-fatal gtest expectation, while set, query and queryAt
 * hand the call's answer back, so tests can assert on refusals. queryAt and keyExists open a key
 * for reading and close it before returning; a key from create stays open for the caller to close.
 */
#pragma once

#include "platform/winapi/Registry.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick::testing {

/// The registry calls most tests make, spelt out once.
class RegistryCalls {
public:
    explicit RegistryCalls(win::Registry& registry)
        : m_registry(registry)
    {
    }

    win::HKEY create(win::HKEY parent, const std::string& path)
    {
        win::HKEY key = 0;
        // EXPECT_EQ records a failure naming the path but lets the test go on, so the key is
        // returned whether or not the call succeeded.
        EXPECT_EQ(m_registry.RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0,
                      win::KEY_ALL_ACCESS, nullptr, &key, nullptr),
            0)
            << path;
        return key;
    }

    // Returns the answer unchecked, and `bytes` is written exactly, with no terminator added.
    win::LONG set(win::HKEY key, const char* name, win::DWORD type, const std::string& bytes)
    {
        return m_registry.RegSetValueExA(key, name, 0, type,
            reinterpret_cast<const win::BYTE*>(bytes.data()),
            static_cast<win::DWORD>(bytes.size()));
    }

    // answer starts at -1 and is overwritten by each call; 0 is the success code the helpers test
    // for.
    struct Read {
        win::LONG answer = -1;
        win::DWORD type = 0;
        std::string bytes;
    };
    // Asks for the size first, then for the data, as careful callers do.
    Read query(win::HKEY key, const char* name)
    {
        Read read;
        win::DWORD size = 0;
        read.answer = m_registry.RegQueryValueExA(key, name, nullptr, &read.type, nullptr, &size);
        if (read.answer != 0)
            return read;
        // The buffer is sized from the first call's answer, e.g. 6 bytes for a five-letter string
        // with its terminator.
        read.bytes.assign(size, '\0');
        read.answer = m_registry.RegQueryValueExA(
            key, name, nullptr, &read.type, reinterpret_cast<win::BYTE*>(read.bytes.data()), &size);
        // Trims to the size the second call reported, which may be less than the first; it runs
        // even when that call fails.
        read.bytes.resize(size);
        return read;
    }

    // A value under a path of `root`, read through a key opened to read and closed again.
    Read queryAt(win::HKEY root, const std::string& path, const char* name)
    {
        win::HKEY key = 0;
        Read read;
        read.answer = m_registry.RegOpenKeyExA(root, path.c_str(), 0, win::KEY_QUERY_VALUE, &key);
        if (read.answer == 0) {
            // The Read from query replaces the open's answer, and the key is closed whatever that
            // read answered.
            read = query(key, name);
            m_registry.RegCloseKey(key);
        }
        return read;
    }

    bool keyExists(win::HKEY root, const std::string& path)
    {
        win::HKEY key = 0;
        if (m_registry.RegOpenKeyExA(root, path.c_str(), 0, win::KEY_QUERY_VALUE, &key) != 0)
            return false;
        m_registry.RegCloseKey(key);
        return true;
    }

private:
    win::Registry& m_registry;
};

} // namespace tarnwick::testing

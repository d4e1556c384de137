/*
 * Holds one descriptor and closes it on destruction; a move passes ownership on and leaves -1
 * behind as the empty state.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace tarnwick::posix {

/// Owns one file descriptor and closes it when it goes.
class UniqueDescriptor {
public:
    explicit UniqueDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~UniqueDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    UniqueDescriptor(UniqueDescriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept
    {
        // Swapping hands this object's old descriptor to other, which closes it when it goes,
        // instead of closing it here.
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace tarnwick::posix

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnwick::posix {

// Reads `length` bytes at `offset` of an open file, trying again where a signal cuts a read
// short. Answers 0 or the errno value of the failure: EIO where the file ends first.
int preadAll(int fd, char* into, std::size_t length, std::uint64_t offset);

// Writes all of `bytes` at `offset` of an open file, trying again where a signal cuts a
// write short. Answers 0 or the errno value of the failure.
int pwriteAll(int fd, std::string_view bytes, std::uint64_t offset);

} // namespace tarnwick::posix

#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick::system {

// Thrown when a bus or a service did not answer in time, or went away without answering:
// the run cannot go on, and its message says who kept silent.
class Unanswered : public std::runtime_error {
public:
    explicit Unanswered(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace tarnwick::system

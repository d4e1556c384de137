#pragma once

#include "system/common/Deadline.h"

#include <string>

namespace tarnwick::system {

enum class Outcome { Succeeded, Failed };

// Tells the user at the desktop how a run ended, as a notification on the session bus. Each
// one replaces the last one of the program's, so that a row of clicks leaves one notice, not
// a pile. Without a notification service nothing is shown, and nothing is waited for; a
// notice takes at most a short time of its own, after the run's work and its deadline.
class DesktopNotifier {
public:
    DesktopNotifier();

    void show(Outcome outcome, const std::string& summary, const std::string& body) const;

private:
    Deadline m_deadline;
};

} // namespace tarnwick::system

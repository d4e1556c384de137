#pragma once

#include <cstdint>
#include <string>

namespace tarnwick::system {

// The id of the program's last notification, kept between runs in the user's runtime folder,
// which lasts as long as the user's session and no longer. Ids are handed out by one
// notification service and mean nothing to the next, so the id is kept with the unique bus
// name of the service that gave it and offered only to that same service.
class NotificationSlot {
public:
    // The id to replace for the service `owner`; 0 (a new notification) when there is none.
    static std::uint32_t idFor(const std::string& owner);
    static void remember(const std::string& owner, std::uint32_t id);

private:
    static std::string filePath();
};

} // namespace tarnwick::system

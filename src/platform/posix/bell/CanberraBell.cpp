#include "platform/posix/bell/CanberraBell.h"

#include <canberra.h>

namespace tarnwick::posix {

CanberraBell::~CanberraBell() { disconnect(); }

bool CanberraBell::ring()
{
    // A kept connection outlives the server it was made to: after a restart of the sound
    // service the first ring fails on it, and goes to the new server on a fresh one.
    const bool kept = m_context != nullptr;
    const int result = play();
    if (result == CA_SUCCESS)
        return true;
    if (!kept || result == CA_ERROR_NOTFOUND)
        return false;
    return play() == CA_SUCCESS;
}

int CanberraBell::play()
{
    if (!m_context && !connect())
        return CA_ERROR_DISCONNECTED;
    const int result = ca_context_play(
        m_context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Bell", nullptr);
    if (result != CA_SUCCESS)
        disconnect();
    return result;
}

bool CanberraBell::connect()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return false;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Tarnwick", nullptr);
    if (ca_context_open(m_context) != CA_SUCCESS) {
        disconnect();
        return false;
    }
    return true;
}

void CanberraBell::disconnect()
{
    if (m_context)
        ca_context_destroy(m_context);
    m_context = nullptr;
}

} // namespace tarnwick::posix

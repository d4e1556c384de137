/*
 * Plays the sound theme's bell through one libcanberra context, which is made and opened on the
 * first ring and then kept; a failed open or play destroys it, so the next ring starts over.
 */
#include "platform/posix/CanberraBell.h"

#include <canberra.h>

namespace tarnwick::posix {

CanberraBell::~CanberraBell() { disconnect(); }

bool CanberraBell::ring()
{
    if (!m_context && !connect())
        return false;
    const int result = ca_context_play(
        m_context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Bell", nullptr);
    if (result != CA_SUCCESS) {
        disconnect();
        return false;
    }
    return true;
}

bool CanberraBell::connect()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        // Kept null, so that disconnect destroys nothing and the next ring tries to connect again.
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

#include "system/common/DesktopNotifier.h"

#include "system/common/BusConnection.h"
#include "system/common/NotificationSlot.h"

namespace tarnwick::system {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// A notice is worth little time: a slow notification service must not hold up the run.
constexpr std::chrono::milliseconds kNoticeCap { 2000 };

GVariant* hintsFor(Outcome outcome)
{
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(TARNWICK_APP_ID));
    // Normal for a result the user asked for, critical for one that leaves them without sound.
    const guchar urgency = outcome == Outcome::Failed ? 2 : 1;
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(urgency));
    return g_variant_builder_end(&hints);
}

} // namespace

DesktopNotifier::DesktopNotifier()
    : m_deadline(kNoticeCap)
{
}

void DesktopNotifier::show(
    Outcome outcome, const std::string& summary, const std::string& body) const
{
    const BusConnection bus(BusKind::Session, m_deadline);
    if (!bus.isOpen())
        return;
    // Nobody may own the name yet: the bus then starts the service for the notice, or answers
    // at once that there is none.
    std::optional<std::string> owner = bus.nameOwner(kService);
    if (!owner)
        return;
    // Servers that understand markup in the body would take a unit's "<" for a tag.
    gchar* escapedBody = g_markup_escape_text(body.c_str(), -1);
    const MethodCall notify { kService, kPath, kService, "Notify",
        g_variant_new("(susssas@a{sv}i)", TARNWICK_PRODUCT_NAME, NotificationSlot::idFor(*owner),
            TARNWICK_APP_ID, summary.c_str(), escapedBody, nullptr, hintsFor(outcome), -1),
        "(u)" };
    g_free(escapedBody);
    BusReply reply = bus.call(notify);
    if (!reply.succeeded())
        return;
    guint32 id = 0;
    g_variant_get(reply.value.get(), "(u)", &id);
    if (owner->empty())
        owner = bus.nameOwner(kService);
    if (owner && !owner->empty())
        NotificationSlot::remember(*owner, id);
}

} // namespace tarnwick::system

#pragma once

#include <gio/gio.h>

#include <memory>

namespace tarnwick::system {

// Owning handles for the GLib values the programs pass around, so that no early return leaks
// a reference.
struct VariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;
using ConnectionPtr = std::unique_ptr<GDBusConnection, ObjectUnref>;

} // namespace tarnwick::system

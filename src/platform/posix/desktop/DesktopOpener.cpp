/*
 * Opens files, folders and links in the program the desktop has registered for them through GIO,
 * and turns GLib errors into ShellExecute failure codes. openDocument and openLink each pick a
 * GAppInfo, then hand it and one URI to launch, which starts the program without waiting. For
 * desktop-file programs, launch also changes into the working folder in the child before exec. The
 * unique_ptr aliases free each GLib object, error and string on every return path.
 */
#include "platform/posix/desktop/DesktopOpener.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <memory>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
struct MemoryRelease {
    void operator()(gpointer memory) const { g_free(memory); }
};

template <typename T> using ObjectPtr = std::unique_ptr<T, ObjectRelease>;
using ErrorPtr = std::unique_ptr<GError, ErrorRelease>;
using TextPtr = std::unique_ptr<gchar, MemoryRelease>;

// Known GIO and spawn codes get a matching ShellExecute code, and other spawn codes become
// SE_ERR_OUT_OF_RESOURCES. A null error or any other domain becomes SE_ERR_NOASSOC.
win::HINSTANCE failureFor(const GError* error)
{
    if (error == nullptr)
        return win::SE_ERR_NOASSOC;
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
        case G_IO_ERROR_NOT_FOUND:
            return win::SE_ERR_FNF;
        case G_IO_ERROR_NOT_DIRECTORY:
            return win::SE_ERR_PNF;
        case G_IO_ERROR_PERMISSION_DENIED:
            return win::SE_ERR_ACCESSDENIED;
        default:
            return win::SE_ERR_NOASSOC;
        }
    }
    if (error->domain == G_SPAWN_ERROR) {
        switch (error->code) {
        case G_SPAWN_ERROR_NOENT:
            return win::SE_ERR_FNF;
        case G_SPAWN_ERROR_CHDIR:
        case G_SPAWN_ERROR_NOTDIR:
            return win::SE_ERR_PNF;
        case G_SPAWN_ERROR_ACCES:
        case G_SPAWN_ERROR_PERM:
            return win::SE_ERR_ACCESSDENIED;
        case G_SPAWN_ERROR_NOEXEC:
            return win::SE_ERR_BAD_FORMAT;
        case G_SPAWN_ERROR_NOMEM:
        case G_SPAWN_ERROR_TOO_BIG:
            return win::SE_ERR_OOM;
        default:
            return win::SE_ERR_OUT_OF_RESOURCES;
        }
    }
    return win::SE_ERR_NOASSOC;
}

// Runs in the started program's process just before it executes, so only calls that are
// safe between fork and exec belong here.
void enterFolder(gpointer folder)
{
    if (::chdir(static_cast<const char*>(folder)) != 0) {
        // The program then runs where the desktop would have started it anyway.
    }
}

win::HINSTANCE launch(GAppInfo* program, const char* uri, const std::string& workingFolder)
{
    // Value-initialised, so next and prev are null and the list holds exactly the one URI.
    GList uris {};
    uris.data = const_cast<char*>(uri);
    GError* rawError = nullptr;
    gboolean started = FALSE;

    if (G_IS_DESKTOP_APP_INFO(program)) {
        // The reaping of the child stays with GLib (no G_SPAWN_DO_NOT_REAP_CHILD), which
        // starts it through an intermediate process, so nothing is left as a zombie.
        GSpawnChildSetupFunc setup = workingFolder.empty() ? nullptr : enterFolder;
        // The working folder's characters are the setup function's user data and stay valid
        // because this call returns before the string goes out of scope.
        started = g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(program), &uris,
            nullptr, G_SPAWN_SEARCH_PATH, setup, const_cast<char*>(workingFolder.c_str()), nullptr,
            nullptr, &rawError);
    } else {
        // Other GAppInfo kinds have no child setup hook, so the working folder is not applied for
        // them.
        started = g_app_info_launch_uris(program, &uris, nullptr, &rawError);
    }
    // Taking ownership here frees the error whether or not the launch started.
    const ErrorPtr error(rawError);
    return started ? win::SHELL_STARTED : failureFor(error.get());
}

} // namespace

win::HINSTANCE DesktopOpener::openDocument(
    const std::string& path, const std::string& workingFolder)
{
    const ObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    GError* rawError = nullptr;
    const ObjectPtr<GAppInfo> program(g_file_query_default_handler(file.get(), nullptr, &rawError));
    const ErrorPtr error(rawError);
    if (!program)
        return failureFor(error.get());

    // The handler receives the file's URI, not the bare path.
    const TextPtr uri(g_file_get_uri(file.get()));
    return launch(program.get(), uri.get(), workingFolder);
}

win::HINSTANCE DesktopOpener::openLink(const std::string& link, const std::string& workingFolder)
{
    const std::string scheme = link.substr(0, link.find(':'));
    const ObjectPtr<GAppInfo> program(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
    // There is no GError here, so a missing handler is always reported as no association.
    if (!program)
        return win::SE_ERR_NOASSOC;
    return launch(program.get(), link.c_str(), workingFolder);
}

} // namespace tarnwick::posix

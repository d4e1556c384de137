/*
 * Forwards opening a document or a link to two entry points of m_module with the same shape,
 * passing both strings as C strings.
 */
#include "platform/posix/DesktopModule.h"

namespace tarnwick::posix {

namespace {

using Open = win::HINSTANCE (*)(const char*, const char*);

} // namespace

DesktopModule::DesktopModule(std::string modulePath)
    : m_module(std::move(modulePath))
{
}

win::HINSTANCE DesktopModule::openDocument(
    const std::string& path, const std::string& workingFolder)
{
    // The entry point is asked of m_module at every call, and its answer goes back unchanged.
    return m_module.entryPoint<Open>("tarnwick_open_document")(path.c_str(), workingFolder.c_str());
}

win::HINSTANCE DesktopModule::openLink(const std::string& link, const std::string& workingFolder)
{
    return m_module.entryPoint<Open>("tarnwick_open_link")(link.c_str(), workingFolder.c_str());
}

} // namespace tarnwick::posix

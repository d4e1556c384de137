#pragma once

#include "platform/posix/IniDocument.h"
#include "platform/posix/IniFile.h"
#include "platform/posix/UniqueDescriptor.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tarnwick::posix {

/// One change to an INI file: read, edit and write back while holding an exclusive lock
/// on the file's folder, so that writers in other processes wait for each other and no
/// acknowledged write is lost. The file is replaced atomically where its folder allows;
/// in a read-only folder, or through a symbolic link, it is rewritten in place.
class IniFileUpdate {
public:
    using Change = std::function<std::optional<IniEdit>(const IniDocument&)>;
    enum class Missing { Create, Skip };

    // `path` is used as given, relative to the current folder when it is not absolute.
    static win::DWORD apply(const std::string& path, Missing missing, const Change& change);

private:
    IniFileUpdate(UniqueDescriptor folder, std::string name);

    win::DWORD run(Missing missing, const Change& change);
    win::DWORD write(std::span<const std::string_view> content);
    bool nameIsLink() const;
    win::DWORD openThroughLink();

    UniqueDescriptor m_folder;
    std::string m_name;
    IniFile m_file;
};

} // namespace tarnwick::posix

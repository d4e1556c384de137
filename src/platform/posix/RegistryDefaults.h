#pragma once

#include "platform/posix/RegFileReader.h"

#include <string>
#include <vector>

namespace tarnwick::posix {

/// The machine-wide settings an installation gives every user, as an installer writes them
/// into the registry on Windows. The installation carries them as a file in the registry
/// editor's text format; they are copied into a user's machine store once, when that store
/// is made, and whatever the user changes afterwards stays. In a text value,
/// "%TarnwickData%" stands for the folder the file lies in, so that one file serves the
/// build tree and an installation under any prefix, moved or not.
class RegistryDefaults {
public:
    static constexpr const char* kFileName = "machine-defaults.reg";
    static constexpr const char* kFolderPlaceholder = "%TarnwickData%";

    RegistryDefaults() = default; // no defaults: a store starts empty
    explicit RegistryDefaults(std::string file);

    /// The program's own file: beside the program file (the build tree), else in
    /// share/tarnwick/ beside the program's bin/ folder (an installation). None when
    /// neither is there.
    static RegistryDefaults ofProgram(const std::string& programFolder);

    const std::string& file() const { return m_file; }

    /// Makes the store file `storePath` holding the defaults, unless it exists already or
    /// there are none. A defaults file that cannot be read or is damaged leaves the store
    /// as it was, with nothing in it, and says so on standard error. Another process making
    /// the same store at the same time is harmless: the store appears whole or not at all.
    void seedStore(const std::string& storePath) const;

private:
    bool readKeys(std::vector<RegFileReader::Key>& keys) const;
    void resolveFolder(std::vector<RegFileReader::Key>& keys) const;
    bool writeStore(const std::string& path, const std::vector<RegFileReader::Key>& keys) const;
    void report(const std::string& what) const;

    std::string m_file;
};

} // namespace tarnwick::posix

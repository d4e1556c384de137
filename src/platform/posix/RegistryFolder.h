#pragma once

#include <string>

namespace tarnwick::posix {

/// Where the registry's store files live: the folder named by TARNWICK_REGISTRY_DIR
/// when it is set, else "tarnwick" in the user's data folder ($XDG_DATA_HOME, by
/// default ~/.local/share). A variable that holds no absolute path counts as unset, HOME
/// too: the user's home is then the one the user database gives.
class RegistryFolder {
public:
    static constexpr const char* kVariable = "TARNWICK_REGISTRY_DIR";
    static constexpr const char* kMachineFile = "machine.sqlite"; // every hive but HKCU
    static constexpr const char* kUserFile = "user.sqlite"; // HKEY_CURRENT_USER

    static std::string fromEnvironment();
};

} // namespace tarnwick::posix

#pragma once
#include <string>

namespace platform {

class Paths {
public:
    // A path next to the running executable (SDL's base path).
    static std::string BesideExecutable(const std::string& name);
    // A path in the player's own data folder (created when missing).
    static std::string UserData(const std::string& name);
};

}  // namespace platform

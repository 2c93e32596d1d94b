#pragma once
#include <string>

namespace platform {

class Paths {
public:
    // A path next to the running executable (SDL's base path).
    static std::string BesideExecutable(const std::string& name);
    // The player's own data folder: the one set by SetDataDirectory (the
    // command line's --data-dir), else $XDG_DATA_HOME/plate-sprint, else
    // ~/.local/share/plate-sprint; the app's internal storage on Android.
    static std::string DataDirectory();
    static void SetDataDirectory(std::string folder);
    // A path in the player's data folder (created when missing).
    static std::string UserData(const std::string& name);
};

}  // namespace platform

/*
 * Builds paths beside the executable and in the player's data folder. The data folder is worked
 * out afresh on each call, so SetDataDirectory affects only paths asked for after it.
 */
#include "platform/app/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

std::string DefaultDataDirectory() {
#ifdef __ANDROID__
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
#endif
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/p the result is
    // /home/p/.local/share/plate-sprint.
    if (xdg && *xdg) return (std::filesystem::path(xdg) / "plate-sprint").string();
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "plate-sprint").string();
}

}  // namespace

std::string Paths::BesideExecutable(const std::string& name) {
    char* base = SDL_GetBasePath();
    std::string path = base ? std::string(base) + name : name;
    SDL_free(base);
    return path;
}

std::string Paths::DataDirectory() { return Override().empty() ? DefaultDataDirectory() : Override(); }

void Paths::SetDataDirectory(std::string folder) { Override() = std::move(folder); }

std::string Paths::UserData(const std::string& name) {
    const std::filesystem::path folder = DataDirectory();
    // Taking the error code keeps a failed creation from throwing; the path is still returned.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / name).string();
}

}  // namespace platform

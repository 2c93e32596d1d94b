#include "platform/app/Paths.h"

#include <SDL.h>

namespace platform {

std::string Paths::BesideExecutable(const std::string& name) {
    char* base = SDL_GetBasePath();
    std::string path = base ? std::string(base) + name : name;
    SDL_free(base);
    return path;
}

std::string Paths::UserData(const std::string& name) {
    char* folder = SDL_GetPrefPath("PlateSprint", "PlateSprint");
    std::string path = folder ? std::string(folder) + name : name;
    SDL_free(folder);
    return path;
}

}  // namespace platform

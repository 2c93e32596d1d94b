#include "platform/app/Paths.h"

#include <SDL.h>

namespace platform {

std::string Paths::BesideExecutable(const std::string& name) {
    char* base = SDL_GetBasePath();
    std::string path = base ? std::string(base) + name : name;
    SDL_free(base);
    return path;
}

}  // namespace platform

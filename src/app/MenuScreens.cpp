#include "app/MenuScreens.h"

#include <utility>

namespace Tamri {

std::vector<std::pair<std::string, MenuScreens::Builder>>& MenuScreens::Registered() {
    static std::vector<std::pair<std::string, Builder>> registered;
    return registered;
}

void MenuScreens::Register(const std::string& button, Builder builder) {
    Registered().emplace_back(button, std::move(builder));
}

void MenuScreens::Clear() { Registered().clear(); }

std::map<std::string, MenuScreens::Opener> MenuScreens::BuildAll(platform::World& world, GameScreen& screen) {
    // In the order of registration, so a screen may rely on one registered before it.
    std::map<std::string, Opener> openers;
    for (const auto& [button, build] : Registered()) openers[button] = build(world, screen);
    return openers;
}

}  // namespace Tamri

#pragma once
// The parts the meta-game panels share, in the house style: a panel of the
// game screen on its own canvas, the back button and the title at the top,
// the coin balance at the top right, and tabs whose open one is lit.
#include "data/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>

namespace platform::ui {
class Button;
}

namespace Tamri {

class GameScreen;
class SlidingNumber;

namespace ScreenFrame {

// The panel named name (the script's and the report's name of the screen),
// hidden, listed in the game screen's interfaces as type.
platform::GameObject& BuildPanel(platform::World& world, GameScreen& screen, const std::string& name,
                                 Enum::Interface type);
// Every click of the button plays the click sound.
platform::ui::Button& Clicks(platform::ui::Button& button);
// The back button ("CloseButton") at the top left; the screen's Close plays its sound.
platform::ui::Button& CloseButton(platform::GameObject& panel);
void Title(platform::GameObject& panel, const std::string& key);
SlidingNumber& Coins(platform::GameObject& panel);

struct Tab {
    platform::ui::Button* Button = nullptr;
    platform::GameObject* On = nullptr;  // the lit face, shown while the tab is open
};
// A tab centred at position from its anchor on parent.
Tab BuildTab(platform::GameObject& parent, const std::string& name, const std::string& captionKey, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 size);

}  // namespace ScreenFrame
}  // namespace Tamri

#pragma once
// The building blocks of the game's own screens in the house style: dark
// rounded panels, white lettering in the round display font with a soft shadow
// where it sits over the room, and chunky buttons whose caption is a label on
// the button's face. The popups and the main menu are built from these.
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/glm.hpp>

#include <string>

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace Tamri::UiKit {

inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kCream{1.0f, 0.88f, 0.66f, 1.0f};
inline constexpr glm::vec4 kSky{0.62f, 0.90f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.30f, 1.0f};
inline constexpr glm::vec4 kShadow{0.20f, 0.10f, 0.05f, 0.8f};
inline constexpr glm::vec4 kInk{0.24f, 0.16f, 0.10f, 1.0f};

// A rectangle under parent anchored at one point of it.
platform::ui::RectTransform& Box(platform::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
platform::ui::RectTransform& Centred(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                                     glm::vec2 size);
// Fills the parent.
platform::ui::RectTransform& Fill(platform::GameObject& parent, const std::string& name);

platform::ui::Image& Picture(platform::ui::RectTransform& rect, const char* address);
// A nine-sliced picture: UI_Panel (light), UI_PanelDark, the buttons.
platform::ui::Image& Sliced(platform::ui::RectTransform& rect, const char* address, float border);
platform::ui::Text& Label(platform::ui::RectTransform& rect, const std::string& text, float size,
                          platform::ui::TextAnchor alignment, glm::vec4 color);
// A label that wraps and shrinks, down to minSize, rather than lose a line.
platform::ui::Text& WrappedLabel(platform::ui::RectTransform& rect, float size, platform::ui::TextAnchor alignment,
                                 glm::vec4 color, float minSize = 12);
// A label over a dark copy of itself a little down and right, for text over the room.
platform::ui::Text& ShadowedLabel(platform::GameObject& parent, const std::string& name, const std::string& text,
                                  float size, glm::vec2 position, glm::vec2 box);

// Shows the translation of key in text, now and whenever the text is shown
// or the language changes; a shadow below it (ShadowedLabel) follows along.
void Localize(platform::ui::Text& text, const std::string& key);

// A button named name with a caption ("Label"); face is the sprite of its look
// (UI_Button, UI_ButtonGreen, UI_ButtonGrey). Its clicks sound (ButtonBase).
platform::ui::Button& CaptionButton(platform::GameObject& parent, const std::string& name, const char* face,
                                    const std::string& caption, glm::vec2 position, glm::vec2 size);

}  // namespace Tamri::UiKit

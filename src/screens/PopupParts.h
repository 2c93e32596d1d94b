#pragma once
// The pieces the screens' own popups (options, pause, rate-us, tuning) are
// made of, on top of the interface kit: the card's heading, buttons whose
// caption is a translated key kept off the face's rounded ends, and the
// close sound for the buttons that go back.
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Tamri::PopupParts {

platform::ui::Text& Heading(platform::GameObject& card, const std::string& key);
platform::ui::Button& Captioned(platform::GameObject& parent, const std::string& name, const char* face,
                                const std::string& key, glm::vec2 position, glm::vec2 size);
platform::ui::Text& CaptionOf(platform::ui::Button& button);
// The button sounds as a close button.
void CloseSound(platform::ui::Button& button);
// A wrapped text that shrinks to fit its box.
platform::ui::Text& Paragraph(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                              glm::vec2 size, float fontSize);

}  // namespace Tamri::PopupParts

#pragma once
// The shared popups as templates by address: "PopupCanvas" (the canvas they
// live on, drawn above every screen) and "PopupInfo", "PopupSelection",
// "PopupNotification", "PopupConflict", "PopupConsent". Each popup is a
// full-screen root holding its component and animator, a dimming "Overlay"
// and a cream "Content" card; its buttons are named for what they do
// ("Content/CloseButton", "Content/ConfirmButton", ...), which is how a
// script taps them.
#include <glm/glm.hpp>

namespace platform {
class GameObject;
}

namespace Tamri {
class PopupBase;
}

namespace Tamri::PopupPrefabs {

inline constexpr const char* kCanvas = "PopupCanvas";
inline constexpr const char* kInfo = "PopupInfo";
inline constexpr const char* kSelection = "PopupSelection";
inline constexpr const char* kNotification = "PopupNotification";
inline constexpr const char* kConflict = "PopupConflict";
inline constexpr const char* kConsent = "PopupConsent";
// The game screen's own: the end of a shift.
inline constexpr const char* kGameOver = "PopupGameOver";

// The popup canvas draws over the game screen's canvases.
inline constexpr int kCanvasSortingOrder = 100;

// The frame every popup shares (the overlay, the card, the animator), for the
// popups the screens build: root becomes the full-screen popup; the card
// ("Content") of that size is returned for the popup's own parts.
platform::GameObject& BuildFrame(platform::GameObject& root, PopupBase& popup, glm::vec2 size);

// Registers the templates that are not registered yet.
void Register();

}  // namespace Tamri::PopupPrefabs

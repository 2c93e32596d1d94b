#pragma once
// One node of a view's focus graph for the TV remote: a button that can hold
// the focus, with one link per arrow. The arrows move the focus along the
// links, OK presses the focused button (ClickAction); the focus shows as a
// frame (SelectObject) and a small growth of the button. The screen's own
// selectors act only while no popup is open; a popup's act only while their
// popup is the one on top (PopupStack), so one press never reaches two views
// and the screen's focus waits unchanged under a popup until it closes.
//
// On a device that is not a TV every focus change is a no-op: a phone never
// shows a frame. The frame gets the popup state through Gate, which the frame
// layer above sets.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <array>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}

namespace Tamri {

class MenuSelector;

struct DirectionLink {
    Enum::SelectDirection Direction = Enum::SelectDirection::Left;
    platform::Ref<MenuSelector> Selector;
};

class MenuSelector : public platform::Component {
public:
    // What the popups say to the selectors: how many are open, and whether
    // one is still animating its way in or out (its back key held).
    struct PopupGate {
        virtual ~PopupGate() = default;
        virtual int Depth() const = 0;
        virtual bool IsClosing() const = 0;
    };
    static void SetGate(const PopupGate* gate) { gate_ = gate; }

    static constexpr float kScaleSeconds = 0.1f;
    static constexpr int kMostPassedOver = 32;

    std::array<DirectionLink, 4> Link{DirectionLink{Enum::SelectDirection::Left},
                                      DirectionLink{Enum::SelectDirection::Right},
                                      DirectionLink{Enum::SelectDirection::Up},
                                      DirectionLink{Enum::SelectDirection::Down}};
    platform::GameObject* SelectObject = nullptr;
    platform::ui::Button* ClickAction = nullptr;
    platform::ui::Button* SelectAction = nullptr;
    bool UseScaleAnimation = true;
    float ScalingFactor = 1.2f;
    bool IsForPopup = false;
    bool IsLastPopup = true;
    std::int32_t PopupStack = 0;
    platform::Event<bool> OnSelect;

    void SetSelect(bool isSelect, bool invokeOnSelect);
    void SetLink(Enum::SelectDirection direction, MenuSelector* selector);
    MenuSelector* GetLink(Enum::SelectDirection direction) const;
    // Where that arrow takes the focus: the link, passing over selectors that
    // cannot hold the focus now (hidden, switched off) in the same direction.
    MenuSelector* Next(Enum::SelectDirection direction) const;
    // Shown and switched on: the focus can rest on it.
    bool CanHoldFocus() const;
    bool IsSelectActive() const;
    platform::ui::Button* GetClickButton() const { return ClickAction; }
    void SetClickButton(platform::ui::Button* button) { ClickAction = button; }

    // The gate of the keys: the screen's selectors while no popup is open,
    // a popup's while it is on top.
    bool CheckPopup() const;
    void Select(Enum::SelectDirection direction);
    void Click();

    // The focused selector of the view that takes the keys now, if any (for
    // the bot and the tests, which follow the focus as a player's eyes do).
    static MenuSelector* Focused(const platform::World& world);

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    platform::Routine Scale(bool isSelect);
    void StartScaling(bool isSelect);

    std::optional<Enum::SelectDirection> pending_;
    platform::RoutineHandle scaling_;
    bool _isAnimConfig = false;
    glm::vec3 _source{1.0f};
    glm::vec3 _target{1.0f};

    static inline const PopupGate* gate_ = nullptr;
    // A press is for one selector: the one that took it this frame.
    static inline std::int64_t handledFrame_ = -1;
};

}  // namespace Tamri

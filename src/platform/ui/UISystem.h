#pragma once
// The interface of one world. After each frame's input is read it lays out
// every canvas and sends the pointer events; in the draw phase it lays them
// out again and draws them over what the 3D pass drew (see
// docs/ui-toolkit.md for the order of the draw hooks). Headless, it leaves
// drawing out and everything else works the same.
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

#include <memory>

namespace platform::ui {

class UIRenderer;

enum class UIDrawing {
    None,       // headless: layout and pointers only
    DrawPhase,  // a draw hook of its own, added now: after any hook added before
    External,   // someone else calls Draw (a screen pass of the renderer)
};

class UISystem {
public:
    UISystem(World& world, UIDrawing drawing);
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;
    ~UISystem();

    // The latest made, or null.
    static UISystem* Current();

    EventSystem& Events() { return events_; }
    void UpdateLayout();
    // Lays out and draws every canvas into the bound framebuffer; needs a current context.
    void Draw(int width, int height);

private:
    World& world_;
    EventSystem events_;
    EventHandle inputHandle_;
    World::HookId drawHook_ = 0;
    std::unique_ptr<UIRenderer> renderer_;
};

}  // namespace platform::ui

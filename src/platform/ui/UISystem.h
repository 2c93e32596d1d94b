#pragma once
// The interface of one world. After each frame's input is read it lays out
// every canvas and sends the pointer events. Drawn, it is the renderer's
// interface screen pass: over the main camera's picture, under cameras of a
// greater depth (see docs/ui-toolkit.md). Headless it draws nothing and
// everything else works the same.
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::ui {

class Canvas;
class UIRenderer;

enum class UIDrawing {
    None,        // headless: layout and pointers only
    ScreenPass,  // drawn by the renderer at RenderPasses::kInterfaceDepth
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
    std::uint64_t pass_ = 0;
    std::unique_ptr<UIRenderer> renderer_;
    std::vector<Canvas*> roots_;  // laid out each frame; the buffer is kept
};

}  // namespace platform::ui

/*
 * Lays out one world's root canvases after each input read, then processes the pointer events;
 * with a screen pass it lays them out again and draws them when the pass runs. Both callbacks
 * capture this, so the destructor has to unhook them before the object is gone.
 */
#include "platform/ui/UISystem.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPasses.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/UIRenderer.h"

namespace platform::ui {
namespace {

UISystem* current = nullptr;

}  // namespace

UISystem::UISystem(World& world, UIDrawing drawing) : world_(world), events_(world) {
    current = this;
    inputHandle_ = Input::FrameRead().Add([this] {
        UpdateLayout();
        events_.Process();
    });
    if (drawing == UIDrawing::ScreenPass) {
        pass_ = RenderPasses::Add(world_, RenderPasses::kInterfaceDepth,
                                  [this](const PassTarget& target) { Draw(target.width, target.height); });
    }
}

UISystem::~UISystem() {
    Input::FrameRead().Remove(inputHandle_);
    if (pass_) RenderPasses::Remove(world_, pass_);
    // If a later system has replaced this one, its pointer stays.
    if (current == this) current = nullptr;
}

UISystem* UISystem::Current() { return current; }

void UISystem::UpdateLayout() {
    Canvas::RootCanvases(world_, roots_);
    for (Canvas* canvas : roots_) LayoutPass::RunIfChanged(*canvas);
}

void UISystem::Draw(int width, int height) {
    UpdateLayout();
    // Made at the first draw, since its constructor needs a current context; a system that never
    // draws builds none.
    if (!renderer_) renderer_ = std::make_unique<UIRenderer>();
    renderer_->Draw(Canvas::RootCanvases(world_), width, height);
}

}  // namespace platform::ui

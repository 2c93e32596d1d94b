/*
 * Runs the layout over an object tree, one full ask and set for widths and then one for heights,
 * calling whatever enabled components implement the layout interfaces. A shared change counter
 * decides whether a canvas needs that work: Invalidate raises it, and each canvas remembers the
 * count it was laid out at. A second shared count, of enabled controllers, lets changes be
 * dismissed early.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

template <class Call>
void ForEnabled(GameObject& object, Call call) {
    for (const auto& c : object.Components()) {
        if (c->IsActiveAndEnabled()) call(*c);
    }
}

// Children go first because a group adds up its totals from sizes its children must already have
// worked out.
void AskSizes(GameObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    for (size_t i = 0; i < object.ChildCount(); ++i) AskSizes(*object.GetChild(i), axis);
    ForEnabled(object, [axis](Component& c) {
        if (auto* element = dynamic_cast<ILayoutElement*>(&c)) {
            if (axis == 0) element->CalculateLayoutInputHorizontal();
            else element->CalculateLayoutInputVertical();
        }
    });
}

void SetSizes(GameObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    auto apply = [axis](ILayoutController& controller) {
        if (axis == 0) controller.SetLayoutHorizontal();
        else controller.SetLayoutVertical();
    };
    // Fitters may resize this very object, so they run before the groups that share out its
    // rectangle among the children.
    ForEnabled(object, [&](Component& c) {
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(&c)) apply(*fitter);
    });
    ForEnabled(object, [&](Component& c) {
        auto* controller = dynamic_cast<ILayoutController*>(&c);
        if (controller && !dynamic_cast<ContentSizeFitter*>(&c)) apply(*controller);
    });
    for (size_t i = 0; i < object.ChildCount(); ++i) SetSizes(*object.GetChild(i), axis);
}

}  // namespace

void LayoutPass::Run(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    ++treesLaidOut_;
    RectTransformOf(root).Sync();
    for (int axis = 0; axis < 2; ++axis) {
        AskSizes(root, axis);
        SetSizes(root, axis);
    }
}

void LayoutPass::Invalidate(const Component& changed) {
    // The counter is shared, so a change under one canvas makes the others lay out again too;
    // hence the walk up for a controller that could care.
    if (enabledControllers_ == 0) return;
    for (const GameObject* o = &changed.GetGameObject(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (dynamic_cast<const ILayoutController*>(c.get()) && c->IsActiveAndEnabled()) {
                Invalidate();
                return;
            }
        }
    }
}

void LayoutPass::ControllerEnabled(bool enabled) {
    enabledControllers_ += enabled ? 1 : -1;
    Invalidate();
}

void LayoutPass::RunIfChanged(Canvas& canvas) {
    const glm::vec2 size = canvas.Size();
    if (canvas.laidOutAt_ == changes_ && canvas.laidOutSize_ == size) return;
    // Setters called during the pass may raise the counter themselves. If it goes from 7 to 9, 0
    // is stored and the next call runs again; if it stays at 7, 7 is stored and the next call
    // returns early.
    const std::uint64_t before = changes_;
    Run(canvas.GetGameObject());
    // A pass that moved something is run again next frame, as a layout that needs two passes to settle
    // (a fitter over a group over a wrapped text) would be without the check.
    canvas.laidOutAt_ = changes_ == before ? changes_ : 0;
    canvas.laidOutSize_ = size;
}

}  // namespace platform::ui

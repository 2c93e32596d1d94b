#include "platform/ui/LayoutPass.h"

#include "platform/core/GameObject.h"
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
    RectTransformOf(root).Sync();
    for (int axis = 0; axis < 2; ++axis) {
        AskSizes(root, axis);
        SetSizes(root, axis);
    }
}

}  // namespace platform::ui

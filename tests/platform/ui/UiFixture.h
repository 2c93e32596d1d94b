#pragma once
// A world with a 1280 x 720 screen, scripted input and the interface attached,
// and a root canvas to build elements under.
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace uitest {

using namespace platform::ui;
using platform::GameObject;

class UiFixture : public ::testing::Test {
protected:
    testsupport::Harness harness;
    platform::ScriptedInput input{harness.World()};
    UISystem ui{harness.World(), UIDrawing::None};
    GameObject* root = GameObject::Create("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();

    // A centred element of that size at that anchored position.
    RectTransform& Element(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
        GameObject* object = GameObject::Create(name, parent ? parent : root);
        RectTransform& rect = RectTransformOf(*object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <class T>
    T& Add(RectTransform& rect) {
        return *rect.GetGameObject().AddComponent<T>();
    }

    // Screen point of a canvas point on the 1280 x 720 screen.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(640, 360); }

    void Frame() { harness.StepFrames(1); }
    void Click(glm::vec2 screen) {
        input.MouseDown(screen);
        Frame();
        input.MouseUp(screen);
        Frame();
    }
};

}  // namespace uitest

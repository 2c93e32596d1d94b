// State the engine keeps per world (input, animators, what is drawn, screen
// passes) lives on the world: a second world sees none of the first's, and the
// first finds its own again once the second is gone. This is what lets every
// test start from a fresh harness with nothing to reset by hand.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPasses.h"
#include "platform/render/RenderRegistry.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::Camera;
using platform::Input;
using platform::KeyCode;

struct Seen {
    bool held = false;
    size_t cameras = 0;
    size_t passes = 0;
    size_t animators = 0;
    bool mainCamera = false;
};

Seen SeenIn(platform::World& world) {
    const auto* animators = world.FindService<platform::anim::AnimatorSystem>();
    return {Input::GetKey(KeyCode::A), platform::RenderRegistry<Camera>::All(world).size(),
            platform::RenderPasses::All(world).size(), animators ? animators->Count() : 0,
            Camera::Main() != nullptr};
}

TEST(WorldState, ASecondWorldSeesNoneOfTheFirstsAndTheFirstKeepsItsOwn) {
    testsupport::Harness first;
    platform::GameObject* eye = platform::GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->AddComponent<Camera>();
    eye->AddComponent<platform::anim::Animator>();
    const auto pass = platform::RenderPasses::Add(first.World(), 0, [](const platform::PassTarget&) {});
    Input::Queue(platform::InputEvent::KeyDown(KeyCode::A));
    Input::Update(first.FrameTime());
    {
        testsupport::Harness second;
        const Seen fresh = SeenIn(second.World());
        EXPECT_FALSE(fresh.held);
        EXPECT_EQ(fresh.cameras, 0u);
        EXPECT_EQ(fresh.passes, 0u);
        EXPECT_EQ(fresh.animators, 0u);
        EXPECT_FALSE(fresh.mainCamera);
    }
    const Seen again = SeenIn(first.World());
    EXPECT_TRUE(again.held);
    EXPECT_EQ(again.cameras, 1u);
    EXPECT_EQ(again.passes, 1u);
    EXPECT_EQ(again.animators, 1u);
    EXPECT_TRUE(again.mainCamera);
    platform::RenderPasses::Remove(first.World(), pass);
    EXPECT_TRUE(platform::RenderPasses::All(first.World()).empty());
}

}  // namespace

#pragma once
// The headless room with its walkway, the waiter on it and the swipe
// detector, at 60 frames a second, driven by scripted touches and keys. Sounds
// go to a recording backend; the tutorial triggers the run raises are kept.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "run/BaseNode.h"
#include "run/PlayerController.h"
#include "run/PlayerModel.h"
#include "run/RunFixture.h"
#include "run/RunTutorial.h"
#include "run/SwipeManager.h"
#include "run/WalkwayBuilder.h"
#include "run/RoomLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace walkwaytest {

using Tamri::Enum;
using Direction = Tamri::Enum::SelectDirection;

class WalkwayFixture : public runtest::RunFixture {
protected:
    WalkwayFixture() : RunFixture(1.0f / 60.0f) {
        auto backend = std::make_unique<platform::audio::NullAudioBackend>();
        sounds = backend.get();
        platform::audio::AudioBackend::Install(std::move(backend));
        const std::string text = runtest::AssetText("scenes/Restaurant");
        walkway = Tamri::RoomLayout::FromJson(text);
        Tamri::BuildWalkway(*restaurant, walkway);
        player = Tamri::BuildPlayer(nullptr, *restaurant, walkway);
        screen->Player = player;
        swipes = platform::GameObject::Create("SwipeManager")->AddComponent<Tamri::SwipeManager>();
        tutorial = Tamri::RunTutorial::Triggered().Add([this](Tamri::RunTutorial::Triggers triggers) {
            tutorialCalls.emplace_back(triggers.begin(), triggers.end());
        });
        game.StepFrames(1);
    }
    ~WalkwayFixture() override {
        Tamri::RunTutorial::Triggered().Remove(tutorial);
        platform::audio::AudioBackend::Install(nullptr);
    }

    // A shift as the game screen starts one, with nobody arriving: only the waiter moves.
    void StartShift() {
        player->PrepareForRestaurant();
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        restaurant->OnFinishPrepareRestaurant();
    }

    // A finger drawn across the screen by delta pixels, +y up; seen over two frames.
    void SwipeBy(glm::vec2 delta) {
        const glm::vec2 from(640.0f, 360.0f);
        input.TouchDown(0, from);
        input.TouchMove(0, from + delta);
        input.TouchUp(0, from + delta);
        game.StepFrames(2);
    }
    void SwipeTowards(Direction direction) {
        constexpr float kLength = 120.0f;  // about 4 cm at the default density
        switch (direction) {
            case Direction::Up:
                return SwipeBy({0, kLength});
            case Direction::Down:
                return SwipeBy({0, -kLength});
            case Direction::Left:
                return SwipeBy({-kLength, 0});
            case Direction::Right:
                return SwipeBy({kLength, 0});
        }
    }

    Tamri::BaseNode* Node(size_t index) const { return restaurant->GetNode(index); }
    size_t IndexOf(const Tamri::BaseNode* node) const {
        const auto& nodes = restaurant->Nodes;
        return static_cast<size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
    }
    glm::vec3 NodePosition(size_t index) const { return Node(index)->GetTransform().Position(); }
    glm::vec3 Position() const { return player->GetTransform().Position(); }
    bool Inside(size_t index) const { return Node(index)->Player() == player; }

    // Steps until he is inside that node; false when maxSeconds ran out first.
    bool SkateInto(size_t index, double maxSeconds = 5.0) {
        return game.StepUntil([&] { return Inside(index); }, maxSeconds);
    }

    bool SkateOutOf(size_t index, double maxSeconds = 5.0) {
        return game.StepUntil([&] { return !Inside(index); }, maxSeconds);
    }

    std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> clips;
        for (const auto& start : sounds->Starts()) clips.push_back(start.clip);
        sounds->ClearStarts();
        return clips;
    }

    bool TutorialWasTold(Enum::TutorialTrigger trigger) const {
        return std::ranges::any_of(tutorialCalls,
                                   [&](const auto& call) { return std::ranges::count(call, trigger) > 0; });
    }

    platform::audio::NullAudioBackend* sounds = nullptr;
    Tamri::RoomLayout walkway;
    Tamri::PlayerController* player = nullptr;
    Tamri::SwipeManager* swipes = nullptr;
    platform::ScriptedInput input{game.World()};
    platform::EventHandle tutorial;
    std::vector<std::vector<Enum::TutorialTrigger>> tutorialCalls;
};

}  // namespace walkwaytest

#pragma once
// The headless room of the run tests with the run's HUD built over it, a main
// camera looking down on the room as the game's does, and sounds recorded by
// the null audio backend.
#include "app/RunHud.h"
#include "app/WorldMarkers.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/PowerUpBar.h"
#include "run/RunFixture.h"
#include "ui/SlidingNumber.h"

#include <algorithm>
#include <memory>
#include <string>

namespace hudtest {

class HudFixture : public runtest::RunFixture {
protected:
    explicit HudFixture(float frameTime = 1.0f / 60.0f) : RunFixture(frameTime) {
        auto backend = std::make_unique<platform::audio::NullAudioBackend>();
        audio = backend.get();
        platform::audio::AudioBackend::Install(std::move(backend));
        platform::GameObject* eye = platform::GameObject::Create("Main Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->GetTransform().SetPosition({0.0f, 15.0f, -12.0f});
        eye->GetTransform().SetEulerAngles({52.0f, 0.0f, 0.0f});
        camera = eye->AddComponent<platform::Camera>();
        hud = Tamri::BuildRunHud(game.World(), *screen);
        markers = hud->GetComponentInChildren<Tamri::WorldMarkers>();
    }

    // How often a sound has started since the fixture was made.
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(audio->Starts().begin(), audio->Starts().end(),
                                              [&](const auto& start) { return start.clip == clip; }));
    }

    bool PanelShown() const { return screen->PlayerPowerUp->GetGameObject().ActiveInHierarchy(); }

    platform::audio::NullAudioBackend* audio = nullptr;
    platform::Camera* camera = nullptr;
    platform::GameObject* hud = nullptr;
    Tamri::WorldMarkers* markers = nullptr;
};

}  // namespace hudtest

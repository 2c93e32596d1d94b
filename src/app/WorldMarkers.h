#pragma once
// The run's markers over the room, drawn on the screen's canvas where the
// main camera shows their world points: order balloons over waiting
// customers, patience bars over tables, faces of leaving customers, the floating
// score numbers and the dropped blueprints. The run's pooled components hold
// what each shows; every frame, after the run has moved on, each one shown
// gets a marker of its kind. Bars, balloons and faces are laid out so that
// none covers another or a food stand. Markers are made as the pools grow and
// are never destroyed, so a warm run makes none.
#include "app/MarkerLayout.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::ui {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform::ui

namespace Tamri {

class GameScreen;

class WorldMarkers : public platform::Component {
public:
    // Heights above the points the run gives (feet, table tops), where a marker reads best.
    static constexpr float kFaceHeight = 1.75f;
    static constexpr float kTableMarkHeight = 1.4f;
    // How far a score number and a blueprint rise over their transition, in canvas units.
    static constexpr float kScoreRise = 70.0f;
    static constexpr float kBlueprintRise = 110.0f;

    struct Marker {
        platform::ui::RectTransform* Rect = nullptr;
        platform::ui::Image* Picture = nullptr;  // the dish, the face, the blueprint, the bar's fill
        platform::ui::Image* Back = nullptr;     // the balloon behind the dish
        platform::ui::Text* Label = nullptr;
        platform::ui::Text* Shadow = nullptr;
        int Shown = -1;  // which picture Picture shows, as the value of its enumeration
        int Side = 1;    // which way a balloon leans: 1 to the right, -1 to the left
    };
    struct Layer {
        platform::GameObject* Root = nullptr;
        std::function<Marker(platform::GameObject& root)> Make;
        std::vector<Marker> Markers;
        size_t Used = 0;
        // The pictures the layer's markers have shown, by their key.
        std::vector<std::shared_ptr<platform::ui::Sprite>> Pictures;
    };

    explicit WorldMarkers(GameScreen& screen) : screen_(screen) {}

    const Layer& Bars() const { return bars_; }
    const Layer& Balloons() const { return balloons_; }
    const Layer& Faces() const { return faces_; }
    const Layer& Scores() const { return scores_; }
    const Layer& Blueprints() const { return blueprints_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Where a marker was moved to last frame, to try first in this one.
    struct Placed {
        const void* Owner = nullptr;
        glm::vec2 Wanted{0.0f};
        glm::vec2 Move{0.0f};
    };

    void BeginLayout();
    // Where a world point shows on the canvas, through the camera as it stood when this frame's layout began.
    glm::vec2 ToCanvas(const glm::vec3& worldPoint) const;
    // The next marker of the layer, shown; the caller places it. A layer that has no more makes
    // as many as the pool of what it shows holds.
    Marker& Take(Layer& layer, size_t poolSize);
    // Places the marker just taken for owner at the free spot nearest to where it wants to be.
    void Settle(Marker& marker, const void* owner, glm::vec2 wanted);
    void ShowBars();
    void ShowBalloons();
    void ShowFaces();
    void ShowScores();
    void ShowBlueprints();
    glm::vec2 NearestTableOnScreen(const glm::vec3& point) const;

    GameScreen& screen_;
    Layer bars_;
    Layer balloons_;
    Layer faces_;
    Layer scores_;
    Layer blueprints_;
    MarkerLayout layout_;
    bool hasCamera_ = false;
    platform::Camera::Projection projection_;
    glm::vec2 canvasSize_{0.0f};
    std::vector<Placed> placed_;
    std::vector<Placed> placedBefore_;
};

}  // namespace Tamri

#pragma once
// The waiter as he is seen: the figure the component sits on (its animator,
// the dish in each hand) and its blinking. It knows which dishes it shows,
// so a fall can hide them and the getting-up show them again. The figure
// rides on his body; a snap of the body onto a crossing is eased out on the
// figure instead of shown as a jump.
#include "data/Enum.h"
#include "run/CostumeMesh.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform::anim {
class Animator;
}

namespace Tamri {

class Flicker;
class TargetMesh;

class PlayerModel : public platform::Component {
public:
    // The waiter's animator (anim/Waiter): float "Speed", bool "IsIdle",
    // triggers "Falling", "Take_{hand}", "Serve_{hand}", "NotEat", "Throw".
    platform::anim::Animator* Animator = nullptr;
    Tamri::Flicker* Flicker = nullptr;
    // The shop's costume slots on the figure (FindCostumeMeshes).
    std::vector<CostumeMesh> CostumeMeshes;

    // The slots of a waiter figure built by WaiterModel; none on another figure.
    static std::vector<CostumeMesh> FindCostumeMeshes(platform::GameObject& figure);
    // Every slot of that category wears the look: its shape and material are
    // shared with the catalogue's, not copied.
    void SetCostume(Enum::CostumeCategory category, const TargetMesh& meshTarget);

    // Hides the dish of both hands and forgets a fall or a blink under way.
    void Initialize();
    void ShowFood(Enum::FoodDirection hand, Enum::Food food);
    void HideFood(Enum::FoodDirection hand);
    std::optional<Enum::Food> ShownFood(Enum::FoodDirection hand) const { return shown[Index(hand)]; }

    void SetSpeed(float speed);
    void SetIdle(bool isIdle);
    // The fall of a crash: the dishes shown are remembered and hidden. While
    // he is down, showing and hiding a dish changes what he will show on
    // getting up.
    void Fall();
    // Back on his skates: he shows the dishes his hands hold now.
    void GetUp();
    void StartFlicker(float seconds, std::function<void()> callback);
    bool IsFlickering() const;
    // The body jumped by offset (world, floor plane) and turned by yaw degrees:
    // the figure stays where it was and catches up at about his own pace.
    void CatchUp(const glm::vec3& offset, float yaw);
    // Puts the figure back on the body at once.
    void ResetCatchUp();

    // The animations of the plates; each ends after its fixed time with callback.
    void TakeFood(Enum::FoodDirection hand, Enum::Food food, std::function<void()> callback);
    void ServeFood(Enum::FoodDirection hand, bool isEat, std::function<void()> callback);
    void ThrowFood(std::function<void()> callback);

protected:
    void LateUpdate() override;

private:
    // About his own pace, so that easing onto a crossing reads as cutting its corner.
    static constexpr float kCatchUpSpeed = 6.0f;  // metres a second
    static constexpr float kTurnSpeed = 900.0f;   // degrees a second

    static size_t Index(Enum::FoodDirection hand) { return static_cast<size_t>(hand); }
    void PlaceOnBody();
    void SetTrigger(const std::string& name);
    platform::Routine AfterAnimation(float seconds, std::function<void()> done);
    platform::Routine AfterServe(Enum::FoodDirection hand, bool isEat, std::function<void()> callback);

    std::array<std::optional<Enum::Food>, 2> shown{};
    std::array<std::optional<Enum::Food>, 2> beforeFall{};  // what he will show on getting up
    bool isDown = false;
    glm::vec3 lag{0.0f};  // where the figure is, from the body, in the world
    float yawLag = 0;
};

}  // namespace Tamri

#pragma once
// One look of a food stand, the one of the dish it cooks: its animator
// ("IsCooking", "Serve_{place}", "Speed") and its two plate places. A place
// is full while its plate is shown; the places taken wait in the take order
// to be refilled, oldest first.
//
// The empty places and their order are the stand's, not the look's: when the
// stand shows another look, the new one takes them over (TakeOver) and the
// old one is left full and idle, so a hidden look never waits for a refill.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <array>
#include <optional>
#include <span>

namespace platform {
class GameObject;
namespace anim {
class Animator;
}
}  // namespace platform

namespace Tamri {

class FoodStandModel : public platform::Component {
public:
    static constexpr int kPlaces = 2;

    Enum::Food Type = Enum::Food::NasiGoreng;
    // Works without one where nothing is drawn.
    platform::anim::Animator* Animator = nullptr;
    // Place 0 is reached from the node with IsLeft, place 1 from the other.
    std::array<platform::GameObject*, kPlaces> Foods{};

    bool IsFull(int place) const;
    bool HasEmptyPlace() const { return queued > 0; }
    // The empty places, the one taken first at the front.
    std::span<const int> TakeOrder() const { return {takeOrder.data(), queued}; }
    bool IsCooking() const { return isCooking; }
    float CookingSpeed() const { return cookingSpeed; }

    // Hides the plate of a full place, queues the place and keeps the stand
    // cooking; false (and nothing changes) at an empty place.
    bool Take(int place);
    // Shows the plate of the place taken first; none when no place waits.
    std::optional<int> Refill();
    // The cooking stops once the last plate has landed.
    void StartCookingOff();
    void SetCookingSpeed(float speed);
    // This look, just shown, carries on where previous stopped: its empty
    // places, their order, its cooking and its speed. previous ends full and idle.
    void TakeOver(FoodStandModel& previous);

private:
    void SetCooking(bool cooking);
    platform::Routine CookingOffRoutine();

    std::array<int, kPlaces> takeOrder{};
    size_t queued = 0;
    bool isCooking = false;
    float cookingSpeed = 1;
    platform::RoutineHandle cookingOffRoutine;
};

}  // namespace Tamri

#pragma once
// One member of a customer group: orders a dish a second after sitting down,
// waits under its order balloon, eats when served, and shows a face when the
// group leaves.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

#include <functional>
#include <string_view>

namespace platform::anim {
class Animator;
}

namespace Tamri {

class CustomerEmoticon;
class FoodBalloon;
class Group;
class Plate;

class Customer : public platform::Component {
public:
    // The parameters of the customer's animation state machine (triggers
    // "CheckEat", "Wait", "Standing"; booleans "IsEat", "IsAngry",
    // "IsRotate"). Eating and anger are read back from here; an animator
    // attached for drawing follows them.
    struct AnimatorParameters {
        bool IsEat = false;
        bool IsAngry = false;
        bool IsRotate = false;
        std::string_view LastTrigger;
    };

    Tamri::Group* Group = nullptr;
    platform::Transform* BallonPosition = nullptr;
    Tamri::Plate* Plate = nullptr;
    std::function<void()> OnFinishOrderFood;
    Enum::Food Food = Enum::Food::NasiGoreng;
    FoodBalloon* FoodBallon = nullptr;
    CustomerEmoticon* Emoticon = nullptr;
    bool IsWaiting = false;
    bool IsRotate = false;
    AnimatorParameters Animator;
    // The drawn figure's animator, which follows Animator; none when headless tests build bare customers.
    platform::anim::Animator* Figure = nullptr;

    bool IsEating() const { return Animator.IsEat; }
    bool IsAngry() const { return Animator.IsAngry; }
    void SetAngry() { SetBools(Animator.IsEat, true); }

    // Sits down and orders after a second.
    void StartOrder();
    // Takes the ordered dish; only a waiting customer can be served.
    void EatFood();
    // Refuses a dish it did not order.
    void Shaking();
    // Stands up to leave: no longer waiting or ordering, its face shown.
    void Standing();
    void ReturnFoodBalloon();
    void ReturnCustomerEmoticon();

protected:
    // A customer taken from the pool starts with a clean state machine and no plate.
    void OnEnable() override;

private:
    platform::Routine OrderRoutine();
    platform::Routine EatingRoutine();
    void SetTrigger(std::string_view name);
    void SetBools(bool isEat, bool isAngry);

    platform::RoutineHandle orderRoutine_;
};

}  // namespace Tamri

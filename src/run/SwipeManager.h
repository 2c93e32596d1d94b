#pragma once
// The swipe detector: one component in the game scene that turns a press on
// the touch screen (or the mouse) into one swipe per press, or, on a TV, the
// remote's arrow keys into swipes, and raises OnSwipeDetected with the swipe
// and its velocity. Detection runs only while someone listens: adding the
// first handler switches it on, removing the last switches it off.
#include "data/Swipe.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <utility>

namespace Tamri {

class SwipeManager : public platform::Component {
public:
    // The swipe event. Handlers run in the order they were added.
    class SwipeEvent {
    public:
        using Handler = std::function<void(Swipe, glm::vec2)>;
        platform::EventHandle Add(Handler handler);
        void Remove(platform::EventHandle handle);
        void Raise(Swipe swipe, glm::vec2 velocity) { event.Raise(swipe, velocity); }
        size_t Count() const { return event.Count(); }

    private:
        platform::Event<Swipe, glm::vec2> event;
    };

    // Scene settings.
    float minSwipeLength = 0.5f;  // centimetres
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.0f;
    static constexpr float dpcmFactor = 2.54f;
    // In the order they are tried: the straight directions first.
    static const std::array<std::pair<Swipe, glm::vec2>, 8> cardinalDirections;
    // The remote's arrows, in the order they are tested.
    static const std::array<std::pair<platform::KeyCode, Swipe>, 4> keyDirections;

    static inline SwipeEvent OnSwipeDetected;
    static inline glm::vec2 swipeVelocity{0.0f};
    static inline Swipe swipeDirection = Swipe::None;
    static inline float dpcm = defaultDPI / dpcmFactor;
    static inline float swipeStartTime = 0;
    static inline float swipeEndTime = 0;
    static inline bool autoDetectSwipes = false;
    static inline bool swipeEnded = false;
    static inline glm::vec2 firstPressPos{0.0f};
    static inline glm::vec2 secondPressPos{0.0f};

    static SwipeManager* Instance() { return instance; }

    static void DetectSwipe();
    static void DetectRemote();
    // The swipe of a movement on the screen; None when no direction is near enough.
    static Swipe GetSwipeDirByTouchingAngle(glm::vec2 direction, bool eightDirections);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Whether a press is ready to be judged: touches first, then the mouse.
    static bool ReadPress();
    static bool GetTouchInput();
    static bool GetMouseInput();

    static inline SwipeManager* instance = nullptr;
    static inline void (*detect)() = &SwipeManager::DetectSwipe;
};

}  // namespace Tamri

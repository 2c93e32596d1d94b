#include "run/SwipeManager.h"

#include "data/Helper.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "run/CardinalDirection.h"

namespace Tamri {

using platform::Input;
using platform::KeyCode;

const std::array<std::pair<Swipe, glm::vec2>, 8> SwipeManager::cardinalDirections{{
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
}};

const std::array<std::pair<KeyCode, Swipe>, 4> SwipeManager::keyDirections{{
    {KeyCode::LeftArrow, Swipe::Left},
    {KeyCode::UpArrow, Swipe::Up},
    {KeyCode::RightArrow, Swipe::Right},
    {KeyCode::DownArrow, Swipe::Down},
}};

platform::EventHandle SwipeManager::SwipeEvent::Add(Handler handler) {
    autoDetectSwipes = true;
    return event.Add(std::move(handler));
}

void SwipeManager::SwipeEvent::Remove(platform::EventHandle handle) {
    event.Remove(handle);
    // Nothing is detected while no one listens.
    if (event.Empty()) autoDetectSwipes = false;
}

void SwipeManager::Awake() {
    instance = this;
    const float dpi = platform::Screen::Dpi() == 0 ? defaultDPI : platform::Screen::Dpi();
    dpcm = dpi / dpcmFactor;
    detect = Helper::IsAndroidTv() ? &SwipeManager::DetectRemote : &SwipeManager::DetectSwipe;
    // A new detector starts with no press under way.
    swipeEnded = false;
    swipeDirection = Swipe::None;
    firstPressPos = secondPressPos = swipeVelocity = glm::vec2(0.0f);
    swipeStartTime = swipeEndTime = 0;
}

void SwipeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SwipeManager::Update() {
    if (autoDetectSwipes) detect();
}

void SwipeManager::DetectSwipe() {
    if (!instance) return;
    if (!ReadPress()) {
        swipeDirection = Swipe::None;
        return;
    }
    if (swipeEnded) return;  // one swipe per press
    const glm::vec2 v = secondPressPos - firstPressPos;
    const float length = glm::length(v) / dpcm;
    if (length < instance->minSwipeLength) {
        if (!instance->triggerSwipeAtMinLength) swipeDirection = Swipe::None;
        return;
    }
    swipeEndTime = static_cast<float>(platform::Time::TimeSinceStart());
    swipeVelocity = v * (swipeEndTime - swipeStartTime);
    swipeDirection = GetSwipeDirByTouchingAngle(v, instance->useEightDirections);
    swipeEnded = true;
    OnSwipeDetected.Raise(swipeDirection, swipeVelocity);
}

void SwipeManager::DetectRemote() {
    for (const auto& [key, swipe] : keyDirections) {
        if (!Input::GetKeyDown(key)) continue;
        swipeDirection = swipe;
        for (const auto& [direction, vector] : cardinalDirections) {
            if (direction == swipe) swipeVelocity = vector;
        }
        OnSwipeDetected.Raise(swipeDirection, swipeVelocity);
        return;
    }
}

Swipe SwipeManager::GetSwipeDirByTouchingAngle(glm::vec2 direction, bool eightDirections) {
    const glm::vec2 unit = glm::normalize(direction);
    const float threshold = eightDirections ? eightDirAngle : fourDirAngle;
    for (const auto& [swipe, vector] : cardinalDirections) {
        if (glm::dot(unit, vector) > threshold) return swipe;
    }
    return Swipe::None;
}

// While a finger is down the mouse only echoes it, at the point the finger
// reached by the end of the frame: reading it as a press of its own would move
// the start of a quick swipe to where the finger already is.
bool SwipeManager::ReadPress() {
    if (Input::TouchCount() > 0) return GetTouchInput();
    return GetMouseInput();
}

// A press still under way is judged at its current point, so that a swipe can
// trigger at its minimum length before the finger lifts.
bool SwipeManager::GetTouchInput() {
    if (Input::TouchCount() == 0) return false;
    const platform::Touch& touch = Input::GetTouch(0);
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            firstPressPos = touch.position;
            swipeStartTime = static_cast<float>(platform::Time::TimeSinceStart());
            swipeEnded = false;
            return false;
        case platform::TouchPhase::Ended:
            secondPressPos = touch.position;
            return true;
        default:
            if (!instance->triggerSwipeAtMinLength) return false;
            secondPressPos = touch.position;
            return true;
    }
}

bool SwipeManager::GetMouseInput() {
    if (Input::GetMouseButtonDown(0)) {
        firstPressPos = Input::MousePosition();
        swipeStartTime = static_cast<float>(platform::Time::TimeSinceStart());
        swipeEnded = false;
        return false;
    }
    if (Input::GetMouseButtonUp(0)) {
        secondPressPos = Input::MousePosition();
        return true;
    }
    // Only a press that is still held can count before its release.
    if (!instance->triggerSwipeAtMinLength || !Input::GetMouseButton(0)) return false;
    secondPressPos = Input::MousePosition();
    return true;
}

}  // namespace Tamri

#pragma once
// An axis such as "Horizontal", made of a pair of keys and a stick. Raw is
// whichever of the two is pushed further: the keys give -1, 0 or 1, the
// stick its position past a dead zone. Smoothed follows the keys at
// kSensitivity per second, falls back to 0 at kGravity per second, and
// jumps to 0 first when the keys reverse; a pushed stick is taken as it is.
namespace platform {

class VirtualAxis {
public:
    static constexpr float kSensitivity = 3.0f;
    static constexpr float kGravity = 3.0f;
    static constexpr float kDeadZone = 0.19f;

    void Update(float keys, float stick, float deltaTime);
    void Reset() { raw_ = smoothed_ = 0; }

    float Raw() const { return raw_; }
    float Smoothed() const { return smoothed_; }

    // The stick's position with the dead zone cut out and the rest stretched to the full range.
    static float ApplyDeadZone(float stick);

private:
    float raw_ = 0;
    float smoothed_ = 0;
};

}  // namespace platform

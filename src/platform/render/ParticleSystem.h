#pragma once
// A simple emitter of camera-facing particles in world space: a burst at the
// start of each cycle and a steady rate while it emits. A looping system
// emits until stopped; another emits for its duration and then lets its
// particles die out. It runs on scaled time, so a paused game holds it, and
// draws its own random numbers, so effects never change the game's sequence.
#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <random>
#include <vector>

namespace platform {

struct ParticleSettings {
    float duration = 1.0f;   // seconds of one cycle
    bool looping = false;
    bool playOnAwake = false;
    float rate = 10.0f;      // particles per second while emitting
    int burst = 0;           // particles at the start of each cycle
    float lifetime = 1.0f;   // seconds
    float lifetimeJitter = 0.25f;  // part of the lifetime drawn at random
    float speed = 1.0f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // in the object's frame
    float spread = 30.0f;    // half-angle of the cone of directions, degrees
    float shapeRadius = 0.0f;  // particles start anywhere in this sphere of the object's frame (scaled with it)
    glm::vec3 gravity{0.0f};
    float startSize = 0.2f;
    float endSize = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 256;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float spin = 0.0f;  // radians
    float spinSpeed = 0.0f;
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, std::shared_ptr<platform::Material> material = nullptr);

    void Play();
    // Stops emitting; with clear the living particles vanish too.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    void SetDuration(float seconds) { settings_.duration = seconds; }
    const std::shared_ptr<platform::Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<platform::Material> material) { material_ = std::move(material); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Advances by seconds; Update calls it with the frame's scaled time.
    void Simulate(float seconds);

    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    float Uniform(float min, float max);

    ParticleSettings settings_;
    std::shared_ptr<platform::Material> material_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace platform

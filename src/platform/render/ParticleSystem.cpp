/*
 * Simulates particles on the CPU: Simulate ages and moves the living ones, drops the expired, then
 * emits new ones for the time that passed. Play and each new cycle of a looping system add a burst
 * through the same Emit, which stops at maxParticles. Enabled systems are listed in the registry,
 * where the renderer finds them.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderRegistry.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {
namespace {

// Seeds lie 7919 apart, so systems made one after another start from different seeds; the atomic
// keeps that true across threads.
std::uint32_t NextSeed() {
    static std::atomic<std::uint32_t> seed{0x5EED};
    return seed.fetch_add(7919);
}

// One material is shared by the systems given none, so a change made through one of them shows in
// the others.
std::shared_ptr<Material> DefaultParticleMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particle");
        m->SetTexture(Texture::SoftDisc());
        m->SetBlend(BlendMode::Additive);
        m->SetLit(false);
        return m;
    }();
    return material;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::shared_ptr<platform::Material> material)
    : settings_(settings), material_(material ? std::move(material) : DefaultParticleMaterial()), random_(NextSeed()) {}

void ParticleSystem::Awake() {
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(settings_.burst);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += settings_.gravity * seconds;
        p.position += p.velocity * seconds;
        p.spin += p.spinSpeed * seconds;
    }
    // Expired particles go before emission, so that their places count as free against
    // maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    float remaining = seconds;
    // A long step is cut at cycle ends: with a duration of 1, cycleTime_ at 0.9 and 0.3 seconds to
    // go, 0.1 finishes the cycle, a burst follows, and 0.2 runs in the next.
    while (emitting_ && remaining > 0.0f) {
        const float step = std::min(remaining, std::max(settings_.duration - cycleTime_, 0.0f));
        // The fraction is carried over: at rate 10 and steps of 0.016 the debt grows by 0.16, so
        // the seventh step emits one and keeps 0.12.
        emitDebt_ += settings_.rate * step;
        const int count = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(count);
        Emit(count);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ < settings_.duration) break;
        if (!settings_.looping) {
            emitting_ = false;
            break;
        }
        cycleTime_ = 0.0f;
        Emit(settings_.burst);
        // With a duration of 0 the step is 0 and remaining would never shrink, so the loop would
        // not end.
        if (step <= 0.0f) break;
    }
}

float ParticleSystem::Uniform(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random_);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 axis = glm::length(settings_.direction) > 0.0f ? glm::normalize(settings_.direction)
                                                                   : glm::vec3(0, 1, 0);
    // The cross product with up shrinks to nothing for a vertical axis, hence the fixed side.
    const glm::vec3 side = std::abs(axis.y) < 0.99f ? glm::normalize(glm::cross(axis, glm::vec3(0, 1, 0)))
                                                    : glm::vec3(1, 0, 0);
    const glm::vec3 other = glm::cross(axis, side);
    const float spread = glm::radians(std::clamp(settings_.spread, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        // Drawing the cosine evenly spreads directions evenly over the cone's cap; drawing the
        // angle evenly would crowd them at the axis.
        const float cosTheta = Uniform(std::cos(spread), 1.0f);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = Uniform(0.0f, glm::two_pi<float>());
        const glm::vec3 dir = axis * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
        glm::vec3 offset(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
        if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
        Particle p;
        p.position = t.TransformPoint(offset * settings_.shapeRadius);
        p.velocity = rotation * dir * settings_.speed;
        // The floor of 0.01 keeps ColorOf and SizeOf from dividing by zero.
        p.lifetime = std::max(0.01f, settings_.lifetime * (1.0f - Uniform(0.0f, settings_.lifetimeJitter)));
        p.spin = Uniform(0.0f, glm::two_pi<float>());
        p.spinSpeed = Uniform(-2.0f, 2.0f);
        particles_.push_back(p);
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return glm::mix(settings_.startColor, settings_.endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return glm::mix(settings_.startSize, settings_.endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::OnEnable() { RenderRegistry<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { RenderRegistry<ParticleSystem>::Remove(this); }

}  // namespace platform

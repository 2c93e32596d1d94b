#include "autoplay/AutoplayDangers.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "run/MoveObstacle.h"
#include "run/ObstacleBanana.h"
#include "run/ObstaclePooler.h"
#include "run/ObstaclePunk.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"

#include <algorithm>
#include <limits>

namespace Tamri {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Room kept between his body and a danger's.
constexpr float kClearance = 0.12f;
// The route keeps a wider berth than the last-moment check.
constexpr float kRouteBerth = 0.3f;
constexpr float kObstaclePenalty = 8.0f;
// A peel lies for seconds: a way past it is worth a long way round.
constexpr float kPeelPenalty = 30.0f;
constexpr float kSampleSeconds = 0.04f;
// Once at a way-point an obstacle sets out for the next, which the bot does
// not know: it may then be anywhere within this share of its speed.
constexpr float kUnknownLegShare = 0.5f;
// How long he must stay clear after an action, when he skates on.
constexpr float kClearAfterStanding = 0.5f;

// Only a body that can be touched trips him: a frozen obstacle's collider is off.
bool Touchable(const BaseObstacle& obstacle) {
    return obstacle.GetGameObject().ActiveInHierarchy() && obstacle.Collider && obstacle.Collider->Enabled();
}

float RadiusOf(const BaseObstacle& obstacle) {
    const auto* circle = dynamic_cast<const platform::CircleCollider*>(obstacle.Collider);
    return circle ? circle->Radius() : 0.35f;
}

glm::vec2 Floor(const glm::vec3& position) { return {position.x, position.z}; }

// Where he is after skating distance along the points.
glm::vec2 AlongPoints(std::span<const glm::vec2> points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = glm::length(points[i] - points[i - 1]);
        if (distance <= leg && leg > 0) return points[i - 1] + (points[i] - points[i - 1]) * (distance / leg);
        distance -= leg;
    }
    return points.back();
}

}  // namespace

void AutoplayDangers::Gather(const Restaurant& restaurant) {
    dangerCount = 0;
    hazardCount = 0;
    if (!restaurant.ObstaclePooler) return;
    if (MoveObstacle* obstacle = restaurant.ObstaclePooler->GetUsedObstacle(); obstacle && Touchable(*obstacle)) {
        Danger walker;
        walker.Position = Floor(obstacle->GetTransform().Position());
        const glm::vec2 ahead = Floor(obstacle->Destination()) - walker.Position;
        const float distance = glm::length(ahead);
        if (distance > 0 && obstacle->Speed() > 0) {
            walker.Velocity = ahead / distance * obstacle->Speed();
            walker.StopsIn = distance / obstacle->Speed();
        }
        walker.Speed = obstacle->Speed();
        walker.Radius = RadiusOf(*obstacle);
        Add(walker, kObstaclePenalty, 4);
    }
    const ObstacleBanana* peel = restaurant.ObstaclePooler->Punk ? restaurant.ObstaclePooler->Punk->Banana : nullptr;
    if (peel && peel->IsShown() && Touchable(*peel)) {
        Danger lying;
        lying.Position = Floor(peel->GetTransform().Position());
        lying.Radius = RadiusOf(*peel);
        Add(lying, kPeelPenalty, 1);
    }
}

// The route sees a moving danger where it will be over the next second or so.
void AutoplayDangers::Add(const Danger& danger, float penalty, int samples) {
    dangers[dangerCount++] = danger;
    const float reach = PlayerController::kRadius + danger.Radius + kRouteBerth;
    for (int i = 0; i < samples && hazardCount < hazards.size(); ++i) {
        const float t = std::min(kHorizon * 1.2f * static_cast<float>(i) / 3.0f, danger.StopsIn);
        hazards[hazardCount++] = {danger.Position + danger.Velocity * t, reach, penalty};
    }
}

float AutoplayDangers::TimeToHit(std::span<const glm::vec2> points, float speed, float wait) const {
    if (points.empty() || dangerCount == 0) return kInfinity;
    const float horizon = std::max(kHorizon, wait + kClearAfterStanding);
    for (float t = 0; t <= horizon; t += kSampleSeconds) {
        const glm::vec2 waiter = AlongPoints(points, std::max(0.0f, t - wait) * speed);
        for (size_t i = 0; i < dangerCount; ++i) {
            const Danger& danger = dangers[i];
            const glm::vec2 there = danger.Position + danger.Velocity * std::min(t, danger.StopsIn);
            const float unknown = std::max(0.0f, t - danger.StopsIn) * danger.Speed * kUnknownLegShare;
            const float apart = PlayerController::kRadius + danger.Radius + kClearance + unknown;
            if (glm::dot(waiter - there, waiter - there) < apart * apart) return t;
        }
    }
    return kInfinity;
}

}  // namespace Tamri

#include "autoplay/AutoplayBot.h"

#include "app/GameScreen.h"
#include "app/ScriptPlayer.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "player/DataSelf.h"
#include "run/Customer.h"
#include "run/Group.h"
#include "run/MoveObstacle.h"
#include "run/ObstaclePooler.h"
#include "run/PlayerController.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/Restaurant.h"
#include "app/RunScene.h"
#include "run/Table.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using AtFirst = AutoplayRoute::AtFirst;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A take, serve or throw holds him this long.
constexpr float kActionSeconds = 1.0f;
// Room kept from a node's edge on top of the slack of a landing swipe.
constexpr float kEdgeMargin = 0.03f;
// One press of OK per shown panel; the panel goes as the power-up fires.
constexpr float kOkPauseSeconds = 1.0f;

bool AnyWaiting(const Restaurant& restaurant) {
    return std::ranges::any_of(restaurant.Tables,
                               [](const Table* table) { return table->Group && table->Group->AnyWaiting(); });
}

}  // namespace

AutoplayBot* AutoplayBot::Attach(const RunScene& run, bool remote, bool fromMenu) {
    auto* bot = run.Restaurant->GetGameObject().AddComponent<AutoplayBot>(remote);
    bot->fromMenu = fromMenu;
    bot->Restaurant = run.Restaurant;
    bot->Waiter = run.Player;
    bot->Screen = run.Screen;
    return bot;
}

void AutoplayBot::LateUpdate() {
    input.NextFrame();
    if (fromMenu) Navigate();
    if (!Playing()) return;
    if (!walkway) Build();
    FirePowerUp();
    if (input.Ready() && !Waiter->IsBusy && !Waiter->IsFrozen()) Steer();
}

// Between shifts: the popups answered, play tapped in the main menu. The
// same taps a player (or a script) makes, on the controls as they are drawn.
void AutoplayBot::Navigate() {
    // A new player's first shift and rooms are the guide's: its box sits on the popup stack.
    if (Screen && guide.Follow(GetWorld(), *Screen, input)) return;
    if (Screen && menu.Visit(GetWorld(), popups, *Screen, Playing())) return;
    if (popups.Answer(GetWorld()) || Playing()) return;
    if (ScriptPlayer::IsShown("MainMenu")) popups.Press(GetWorld(), "MainMenu/PlayButton");
}

bool AutoplayBot::Playing() const {
    return Restaurant && Waiter && Restaurant->IsSwipe && Restaurant->PlayerHealth > 0;
}

// The walkway is read once, when the first shift is under way and its nodes are laid.
void AutoplayBot::Build() {
    walkway = std::make_unique<AutoplayWalkway>(*Restaurant, Waiter->PlayLocation, Waiter->CurrentDirection());
    route = std::make_unique<AutoplayRoute>(*walkway);
    errands = std::make_unique<AutoplayErrands>(*walkway, *Restaurant);
}

void AutoplayBot::FirePowerUp() {
    okWait = std::max(0.0f, okWait - platform::Time::DeltaTime());
    const PlayerSinglePowerUp* button = Screen ? Screen->PlayerPowerUp : nullptr;
    if (!button || !button->GetGameObject().ActiveInHierarchy() || okWait > 0 || !PowerUpHelps()) return;
    input.PressOk();
    ++okPresses;
    okWait = kOkPauseSeconds;
}

// Each power-up is kept for when it does something.
bool AutoplayBot::PowerUpHelps() const {
    switch (DataSelf::Instance()->User->PowerUp) {
        case BlueprintType::Freeze: {
            const MoveObstacle* obstacle =
                Restaurant->ObstaclePooler ? Restaurant->ObstaclePooler->GetUsedObstacle() : nullptr;
            return obstacle && !obstacle->IsFrozen() && obstacle->Collider && obstacle->Collider->Enabled();
        }
        case BlueprintType::PatientCustomer:
        case BlueprintType::LuckyDay:
            return AnyWaiting(*Restaurant);
        default:
            return false;
    }
}

std::optional<AutoplayBot::Situation> AutoplayBot::Read() const {
    const Direction course = Waiter->CurrentDirection();
    const glm::vec2 position = AutoplayWalkway::Floor(Waiter->GetTransform().Position());
    Situation now;
    now.Lane = walkway->LaneAt(position, course);
    if (now.Lane < 0) return std::nullopt;
    now.Sign = AutoplayWalkway::SignOf(course);
    now.Moving = Waiter->IsMoving();
    now.Speed = Waiter->Speed();
    // Where he will be when the game reads a swipe sent now.
    const float latency = static_cast<float>(input.LatencyFrames()) * platform::Time::DeltaTime();
    const auto& lane = walkway->Lanes()[static_cast<size_t>(now.Lane)];
    now.Along = walkway->Along(lane, position) + (now.Moving ? static_cast<float>(now.Sign) * now.Speed * latency : 0);
    return now;
}

void AutoplayBot::Steer() {
    const std::optional<Situation> now = Read();
    if (!now) return;
    dangers.Gather(*Restaurant);
    route->SetHazards(dangers.Hazards());
    route->Search({now->Lane, now->Along, now->Sign, now->Moving});
    AutoplayErrand errand = errands->Choose(*route, *Waiter, now->Speed);
    const int inside = walkway->IndexOf(Waiter->CurrentNode());
    if (errand.Type == AutoplayErrand::Kind::Wait && inside >= 0 && inside == errand.Node) {
        errands->ReachedWaitNode(inside);
        errand = errands->Choose(*route, *Waiter, now->Speed);
    }
    const AutoplayRoute::Plan plan = route->PlanTo(errand.Node);
    float holds = 0;
    std::optional<Direction> swipe;
    if (plan.Found) swipe = SwipeFor(*now, plan, errand, holds);
    swipe = AvoidDanger(*now, plan, swipe, holds);
    if (swipe) Send(*swipe);
}

std::optional<Direction> AutoplayBot::SwipeFor(const Situation& now, const AutoplayRoute::Plan& plan,
                                               const AutoplayErrand& errand, float& holds) const {
    const bool horizontal = walkway->Lanes()[static_cast<size_t>(now.Lane)].Horizontal;
    const Direction course = AutoplayWalkway::DirectionOf(horizontal, now.Sign);
    const Direction back = AutoplayWalkway::Opposite(course);
    // Standing, any swipe along his lane sets him off.
    if (!now.Moving) return plan.TurnBackFirst ? back : course;
    if (plan.TurnBackFirst) return Misfires(now, back, -1) ? std::nullopt : std::optional(back);
    const AutoplayWalkway::Slot& first = walkway->Slots()[static_cast<size_t>(plan.FirstSlot)];
    const AutoplayWalkway::Node& node = walkway->Nodes()[static_cast<size_t>(first.Node)];
    std::optional<Direction> wanted;
    switch (plan.First) {
        case AtFirst::Goal:
            if (WellInside(now, plan.FirstSlot) && errands->CanAct(errand, *Waiter)) {
                wanted = node.ActionDirection();
                holds = kActionSeconds;
            }
            break;
        case AtFirst::Turn:
            // Saved, it waits for the crossing ahead, the next node he enters.
            if (Waiter->SavedSwipe() == Helper::DirectionToSwipe(plan.TurnTo)) return std::nullopt;
            wanted = plan.TurnTo;
            break;
        case AtFirst::TurnBack:
            if (WellInside(now, plan.FirstSlot)) wanted = back;
            break;
        case AtFirst::Pass:
            break;
    }
    // A saved turn the way does not want would turn him at the next crossing:
    // skating on in his own direction forgets it.
    if (!wanted && Waiter->SavedSwipe()) return Misfires(now, course, -1) ? std::nullopt : std::optional(course);
    if (wanted && Misfires(now, *wanted, first.Node)) return std::nullopt;
    return wanted;
}

std::optional<Direction> AutoplayBot::AvoidDanger(const Situation& now, const AutoplayRoute::Plan& plan,
                                                  std::optional<Direction> swipe, float holds) const {
    // While he blinks nothing can trip him.
    if (!Waiter->CanCrash()) return swipe;
    const auto& lane = walkway->Lanes()[static_cast<size_t>(now.Lane)];
    const Direction course = AutoplayWalkway::DirectionOf(lane.Horizontal, now.Sign);
    const float reach = now.Speed * AutoplayDangers::kHorizon;
    const std::array<glm::vec2, 2> ahead{walkway->PointOn(lane, now.Along),
                                         walkway->PointOn(lane, now.Along + static_cast<float>(now.Sign) * reach)};
    const std::array<glm::vec2, 2> behind{ahead[0],
                                          walkway->PointOn(lane, now.Along - static_cast<float>(now.Sign) * reach)};
    // A dead end ahead is trouble only once it is too near to turn back in time.
    const float react = static_cast<float>(input.LatencyFrames() + 1) * platform::Time::DeltaTime();
    const auto deadEnd = [&](int sign) {
        const float seconds = SecondsToDeadEnd(now, sign);
        return seconds > react ? kInfinity : seconds;
    };
    const float onwards = std::min(dangers.TimeToHit(ahead, now.Speed, 0), deadEnd(now.Sign));
    const float planned =
        plan.Found ? dangers.TimeToHit({plan.Points.data(), static_cast<size_t>(plan.PointCount)}, now.Speed, holds)
                   : onwards;
    if (planned == kInfinity) return swipe;
    const float backwards = std::min(dangers.TimeToHit(behind, now.Speed, 0), deadEnd(-now.Sign));
    if (planned >= onwards && planned >= backwards) return swipe;
    if (onwards >= backwards) return now.Moving ? std::nullopt : std::optional(course);
    return AutoplayWalkway::Opposite(course);
}

// How far off the game may see him from where a swipe was aimed: the
// physics steps of the frames until it lands need not add up to their frame
// times (one step either way), and the trigger volumes tell of an entry or an
// exit one step late.
float AutoplayBot::Slack(const Situation& now) const {
    return 2.0f * now.Speed * platform::Time::FixedDeltaTime() + kEdgeMargin;
}

bool AutoplayBot::Misfires(const Situation& now, Direction direction, int intended) const {
    const auto& lane = walkway->Lanes()[static_cast<size_t>(now.Lane)];
    const bool acrossLane = AutoplayWalkway::IsHorizontal(direction) != lane.Horizontal;
    for (int i = 0; i < lane.Count; ++i) {
        const AutoplayWalkway::Slot& slot = walkway->Slots()[static_cast<size_t>(lane.First + i)];
        const AutoplayWalkway::Node& node = walkway->Nodes()[static_cast<size_t>(slot.Node)];
        if (slot.Node == intended || !node.Lists(direction)) continue;
        if (std::abs(slot.Along - now.Along) >= walkway->Reach(lane, node) + Slack(now)) continue;
        // A crossing acts on a swipe along the lane only by sending him on as he goes.
        if (node.Kind != AutoplayWalkway::NodeKind::Crossing || acrossLane) return true;
    }
    return false;
}

bool AutoplayBot::WellInside(const Situation& now, int slot) const {
    const auto& lane = walkway->Lanes()[static_cast<size_t>(now.Lane)];
    const AutoplayWalkway::Slot& s = walkway->Slots()[static_cast<size_t>(slot)];
    const float reach = walkway->Reach(lane, walkway->Nodes()[static_cast<size_t>(s.Node)]);
    const float past = (now.Along - s.Along) * static_cast<float>(now.Sign);
    return past >= -reach + Slack(now) && past <= reach - kEdgeMargin;
}

float AutoplayBot::SecondsToDeadEnd(const Situation& now, int sign) const {
    if (now.Speed <= 0) return kInfinity;
    const auto& lane = walkway->Lanes()[static_cast<size_t>(now.Lane)];
    float best = kInfinity;
    for (int i = 0; i < lane.Count; ++i) {
        const AutoplayWalkway::Slot& slot = walkway->Slots()[static_cast<size_t>(lane.First + i)];
        const AutoplayWalkway::Node& node = walkway->Nodes()[static_cast<size_t>(slot.Node)];
        const float ahead = (slot.Along - now.Along) * static_cast<float>(sign);
        const float reach = walkway->Reach(lane, node);
        if (node.Kind != AutoplayWalkway::NodeKind::DeadEnd || ahead + reach <= 0) continue;
        best = std::min(best, std::max(0.0f, ahead - reach) / now.Speed);
    }
    return best;
}

void AutoplayBot::Send(Direction direction) {
    input.Swipe(direction);
    ++swipes;
}

}  // namespace Tamri

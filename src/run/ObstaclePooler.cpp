/*
 * Builds the four obstacles and the peel once, hands them out by kind and hides them on return.
 * Awake calls Make for each kind, which instantiates the prefab, links it to the room and this
 * pooler, then loads, checks and validates its route before hiding it. A bad route thus throws
 * while the pooler is being built, not in the middle of a walk. Until Awake has run, the obstacle
 * pointers are null, so the lookups must wait for it.
 */
#include "run/ObstaclePooler.h"

#include "data/DesignDataError.h"
#include "platform/ai/BehaviorScript.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "run/ObstacleBanana.h"
#include "run/ObstacleChild.h"
#include "run/ObstacleGranma.h"
#include "run/ObstacleGranpa.h"
#include "run/ObstaclePunk.h"
#include "run/Restaurant.h"
#include "run/RunPrefabs.h"

namespace Tamri {
namespace {

using platform::ai::BehaviorScript;
using platform::ai::NodeKind;

platform::GameObject* Instantiate(platform::GameObject& parent, const std::string& address) {
    auto prefab = platform::Prefab::Load(platform::AssetSource::Default(), address);
    if (!prefab) throw std::logic_error("no prefab is registered under '" + address + "'");
    return prefab->Instantiate(&parent, address);
}

std::shared_ptr<BehaviorScript> LoadScript(const std::string& address) {
    auto text = platform::TextAsset::Load(platform::AssetSource::Default(), address);
    if (!text) throw DesignDataError("Obstacle route " + address + " is missing");
    // A parse error is rethrown with the address in front, so that the message tells which route
    // to mend; a missing text is reported above, outside the try, and so is not wrapped twice.
    try {
        auto script = BehaviorScript::Parse(nlohmann::json::parse(text->Text()), address);
        // CheckRoute reads this address back for its messages.
        script->SetAddress(address);
        return script;
    } catch (const std::exception& e) {
        throw DesignDataError("Obstacle route " + address + ": " + e.what());
    }
}

const char* DespawnTask(ObstaclePooler::Route route) {
    return route == ObstaclePooler::Route::Run ? "Despawn" : "DespawnInMainMenu";
}

}  // namespace

std::string ObstaclePooler::ScriptAddress(Enum::Obstacle kind, Route route) {
    return "behaviours/" + EnumName(kind) + (route == Route::Run ? "Run" : "MainMenu");
}

void ObstaclePooler::Awake() {
    Granma = Make<ObstacleGranma>(Enum::Obstacle::Granma);
    Granpa = Make<ObstacleGranpa>(Enum::Obstacle::Granpa);
    Child = Make<ObstacleChild>(Enum::Obstacle::Child);
    Punk = Make<ObstaclePunk>(Enum::Obstacle::Punk);
    // The peel hangs under the pooler, not under the punk, so hiding the punk does not hide it
    // too.
    platform::GameObject* peel = Instantiate(GetGameObject(), RunPrefabs::kObstacleBanana);
    peel->SetActive(false);
    Punk->Banana = peel->GetComponent<ObstacleBanana>();
}

template <class T>
T* ObstaclePooler::Make(Enum::Obstacle kind) {
    platform::GameObject* object = Instantiate(GetGameObject(), RunPrefabs::ObstacleAddress(kind));
    T* obstacle = object->GetComponent<T>();
    // A faulty prefab is a logic_error; a faulty route is a DesignDataError.
    if (!obstacle) throw std::logic_error("the prefab of " + EnumName(kind) + " lacks its obstacle");
    obstacle->Restaurant = &restaurant_;
    obstacle->Pooler = this;
    const std::string address = ScriptAddress(kind, route_);
    auto script = LoadScript(address);
    // Shape and way-points come first; Validate below then checks the task names against those the
    // obstacle has.
    CheckRoute(*script, route_, restaurant_.ObstaclePoints.size());
    obstacle->Tree->SetScript(std::move(script));
    if (!obstacle->Tree->Validate()) {
        throw DesignDataError("Obstacle route " + address + " names tasks that the " + EnumName(kind) +
                              " does not have (the log lists them)");
    }
    object->SetActive(false);
    return obstacle;
}

// Without its despawn task last, a route would end with its obstacle standing
// in the room, and no other obstacle would ever follow it.
void ObstaclePooler::CheckRoute(const BehaviorScript& script, Route route, size_t points) {
    const std::string where = "Obstacle route " + script.Address();
    const auto& nodes = script.Nodes();
    const auto& root = nodes[static_cast<size_t>(script.Root())];
    const char* despawn = DespawnTask(route);
    const char* otherDespawn = DespawnTask(route == Route::Run ? Route::MainMenu : Route::Run);
    const auto endsWith = [&](const char* task) {
        // Only the root's own last child counts; a despawn task nested in a last sub-sequence is
        // refused.
        const auto& last = nodes[static_cast<size_t>(root.children.back())];
        return last.kind == NodeKind::Task && last.task == task;
    };
    const bool endsWithDespawn = root.kind == NodeKind::Sequence && endsWith(despawn);
    if (!endsWithDespawn) throw DesignDataError(where + ": the root must be a sequence that ends with " + despawn);
    // Looks at each node of the script, however deeply nested, not just at the root's children.
    for (const auto& node : nodes) {
        if (node.kind != NodeKind::Task) continue;
        if (node.task == otherDespawn) {
            throw DesignDataError(where + ": " + otherDespawn + " belongs to the other scene");
        }
        if (node.task != "SetObstaclePoint") continue;
        // The argument count is tested before args[0] is read, and the sign before the conversion
        // to size_t. With 5 points, [0] and [4] pass, while [], [5], [-1], [1.5] and [1, 2] throw.
        const bool valid = node.args.size() == 1 && node.args[0].is_number_integer() && node.args[0].get<int>() >= 0 &&
                           node.args[0].get<size_t>() < points;
        if (!valid) {
            throw DesignDataError(platform::Format("{0}: SetObstaclePoint takes one way-point from 0 to {1}, not {2}",
                                                   where, points - 1, node.args.dump()));
        }
    }
}

MoveObstacle* ObstaclePooler::GetObject(Enum::Obstacle kind) const {
    switch (kind) {
        case Enum::Obstacle::Granma:
            return Granma;
        case Enum::Obstacle::Granpa:
            return Granpa;
        case Enum::Obstacle::Child:
            return Child;
        case Enum::Obstacle::Punk:
            return Punk;
    }
    throw std::out_of_range("no obstacle of kind " + EnumNameOrNumber(kind));
}

void ObstaclePooler::ReturnObject(MoveObstacle* obstacle) { obstacle->GetGameObject().SetActive(false); }

MoveObstacle* ObstaclePooler::GetUsedObstacle() const {
    // The list type is spelled out because the four pointers have different types and share only
    // this base.
    for (MoveObstacle* obstacle : std::initializer_list<MoveObstacle*>{Granma, Granpa, Child, Punk}) {
        if (obstacle->IsWalking()) return obstacle;
    }
    return nullptr;
}

void ObstaclePooler::VanishBanana() {
    // A hidden peel is left alone, so its animation is not triggered for nothing.
    if (Punk->Banana->IsShown()) Punk->Banana->Vanish();
}

}  // namespace Tamri

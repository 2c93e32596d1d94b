/*
 * Checks the obstacles' routes in three ways: by walking them in the stepped game, by measuring
 * their legs as plain geometry, and by feeding broken routes and layouts to the code that refuses
 * them. Pools pairs each scene with its obstacles, so one loop covers the run and the main menu.
 * The geometric tests move nobody: Legs turns a script's way-point keys into floor segments, which
 * SegmentDistance measures against rectangles for tables, walkway areas or the waiter's place. On
 * the floor, a vec2 holds world x and z.
 */
#include "ObstacleFixture.h"
#include "data/DesignDataError.h"
#include "run/Door.h"
#include "run/PlayerController.h"
#include "run/RoomLayout.h"

#include <algorithm>

namespace {

using obstacletest::ObstacleFixture;
using Tamri::Enum;
using Tamri::EnumValues;
using Tamri::MoveObstacle;
using Tamri::ObstaclePooler;
using Route = Tamri::ObstaclePooler::Route;

struct Routes : ObstacleFixture {
    std::vector<std::pair<Route, ObstaclePooler*>> Pools() const {
        return {{Route::Run, &RunPool()}, {Route::MainMenu, &MenuPool()}};
    }
};

TEST_F(Routes, EveryKindHasItsOwnScriptForEachSceneAndKnowsAllItsTasks) {
    for (const auto& [route, pool] : Pools()) {
        for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
            MoveObstacle* obstacle = pool->GetObject(kind);
            ASSERT_NE(obstacle->Tree->Script(), nullptr);
            EXPECT_EQ(obstacle->Tree->Script()->Address(), ObstaclePooler::ScriptAddress(kind, route));
            EXPECT_TRUE(obstacle->Tree->Validate()) << obstacle->Tree->Script()->Address();
            EXPECT_EQ(obstacle->Type, kind);
            EXPECT_FALSE(obstacle->IsWalking());
        }
    }
    EXPECT_EQ(ObstaclePooler::ScriptAddress(Enum::Obstacle::Punk, Route::Run), "behaviours/PunkRun");
    EXPECT_EQ(ObstaclePooler::ScriptAddress(Enum::Obstacle::Granpa, Route::MainMenu), "behaviours/GranpaMainMenu");
}

// Each walk, in the run and behind the main menu, goes through its way-points
// in script order and ends at the door, closed behind it, back in its pool.
TEST_F(Routes, EveryRouteWalksItsWayPointsAndLeavesByTheDoor) {
    data->SynchronizeMeta(2);
    for (const auto& [route, pool] : Pools()) {
        for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
            MoveObstacle* obstacle = pool->GetObject(kind);
            const std::string address = obstacle->Tree->Script()->Address();
            // Spawn leaves the door as the destination, so it heads the list. WalkToTheEnd notes a
            // destination only when it differs from the one before, so a script naming one
            // way-point twice running would not match the list built here.
            std::vector<glm::vec3> expected{Point(MoveObstacle::kSpawnPoint)};
            for (int key : obstacletest::Keys(*obstacle->Tree->Script())) expected.push_back(Point(key));
            obstacle->Spawn();
            EXPECT_EQ(WalkToTheEnd(*obstacle, 120), expected) << address;
            EXPECT_LT(FloorDistance(obstacle->GetTransform().Position(), Point(MoveObstacle::kSpawnPoint)), 1e-4f)
                << address;
            EXPECT_FALSE(restaurant->Door->IsOpen()) << address;
            EXPECT_EQ(pool->GetUsedObstacle(), nullptr) << address;
            // Leaving sends the next one of its own scene.
            EXPECT_EQ(route == Route::Run ? restaurant->IsObstacleSpawning() : restaurant->IsMainMenuObstacleSpawning(),
                      true)
                << address;
            // The next obstacle is now due; it must not come into the room during the following
            // case.
            restaurant->CheckStopRoutine();
        }
    }
}

// A table's footprint on the floor: its top and its chairs.
struct Footprint {
    // Corners of an axis-aligned rectangle. Equal corners make it a single point, which is how the
    // waiter's place is measured.
    glm::vec2 min, max;

    // Distance from p to the rectangle, 0 on or inside it. On each axis only the amount p lies
    // beyond the nearer side counts: for corners (-1, -1) and (1, 1) and p (4, 5) that is (3, 4),
    // so the distance is 5.
    float Distance(glm::vec2 p) const {
        const glm::vec2 outside = glm::max(glm::max(min - p, p - max), glm::vec2(0.0f));
        return glm::length(outside);
    }
};

// One rectangle round the table top, widened to take in every chair; chair positions are offsets
// from the table's centre. For a small table at (0, 0) with a chair 0.7 to the right, max.x grows
// from 0.46 to 0.7 + 0.25 = 0.95. The rectangle also covers empty floor at its corners, so the
// clearance measured errs on the strict side.
Footprint FootprintOf(const Tamri::RoomLayout::TableLayout& table) {
    constexpr float kChairHalf = 0.25f;
    const glm::vec2 top = table.Type == Enum::Table::Big ? glm::vec2(0.5f, 1.1f) : glm::vec2(0.46f, 0.46f);
    const glm::vec2 centre(table.Position.x, table.Position.z);
    Footprint footprint{centre - top, centre + top};
    for (const glm::vec3& chair : table.Chairs) {
        const glm::vec2 at = centre + glm::vec2(chair.x, chair.z);
        footprint.min = glm::min(footprint.min, at - kChairHalf);
        footprint.max = glm::max(footprint.max, at + kChairHalf);
    }
    return footprint;
}

float SegmentDistance(const Footprint& footprint, glm::vec2 a, glm::vec2 b) {
    float nearest = 1e9f;
    constexpr int kSamples = 200;
    for (int i = 0; i <= kSamples; ++i) {
        nearest = std::min(nearest, footprint.Distance(glm::mix(a, b, static_cast<float>(i) / kSamples)));
    }
    return nearest;
}

// The legs of a route as floor segments, from the door through its way-points.
std::vector<std::pair<glm::vec2, glm::vec2>> Legs(const platform::ai::BehaviorScript& script,
                                                  const std::vector<glm::vec3>& points) {
    std::vector<std::pair<glm::vec2, glm::vec2>> legs;
    // The keys index points directly, so the layout must hold the door's entry and every way-point
    // the script names. A script without way-points yields no legs.
    glm::vec2 from(points[MoveObstacle::kSpawnPoint].x, points[MoveObstacle::kSpawnPoint].z);
    for (int key : obstacletest::Keys(script)) {
        const glm::vec2 to(points[static_cast<size_t>(key)].x, points[static_cast<size_t>(key)].z);
        legs.emplace_back(from, to);
        from = to;
    }
    return legs;
}

// Obstacles walk between the tables: a figure (its collider is at most 0.35 m
// across the middle) passes every table with room to spare.
TEST_F(Routes, RoutesKeepClearOfEveryTable) {
    const auto layout = Tamri::RoomLayout::FromJson(runtest::AssetText("scenes/Restaurant"));
    // Legs are the path of the figure's middle, so its 0.35 m and the 0.2 m to spare add up to
    // 0.55 m from the line walked.
    constexpr float kClearance = 0.35f + 0.2f;
    for (const auto& [route, pool] : Pools()) {
        for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
            const auto* script = pool->GetObject(kind)->Tree->Script();
            for (const auto& [a, b] : Legs(*script, layout.Waypoints)) {
                for (size_t t = 0; t < layout.Tables.size(); ++t) {
                    EXPECT_GE(SegmentDistance(FootprintOf(layout.Tables[t]), a, b), kClearance)
                        << script->Address() << ": the leg from (" << a.x << ", " << a.y << ") to (" << b.x << ", "
                        << b.y << ") passes table " << t;
                }
            }
        }
    }
}

// In a run the obstacles matter: every route crosses or follows the
// waiter's lanes through several walkway nodes. Behind the main menu the
// waiter stands at his place, where he could still crash: no route comes
// near him there.
TEST_F(Routes, RunRoutesCrossTheWaitersLanesAndMenuRoutesPassWideOfHim) {
    const std::string text = runtest::AssetText("scenes/Restaurant");
    const auto room = Tamri::RoomLayout::FromJson(text);
    const auto& walkway = room;
    constexpr float kObstacleRadius = 0.35f;
    for (const auto& [route, pool] : Pools()) {
        for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
            const auto* script = pool->GetObject(kind)->Tree->Script();
            const auto legs = Legs(*script, room.Waypoints);
            if (route == Route::MainMenu) {
                const Footprint waiter{glm::vec2(walkway.PlayLocation.x, walkway.PlayLocation.z),
                                       glm::vec2(walkway.PlayLocation.x, walkway.PlayLocation.z)};
                for (const auto& [a, b] : legs) {
                    // Two bodies touch once their middles are as close as both radii together; 0.3
                    // m is kept on top of that.
                    EXPECT_GE(SegmentDistance(waiter, a, b), kObstacleRadius + Tamri::PlayerController::kRadius + 0.3f)
                        << script->Address();
                }
                continue;
            }
            int crossed = 0;
            for (const auto& node : walkway.Nodes) {
                const glm::vec2 centre(node.Area.Position.x, node.Area.Position.z);
                const Footprint volume{centre - node.Area.Size / 2.0f, centre + node.Area.Size / 2.0f};
                // A node counts once however many legs pass it. A leg passes when the figure's
                // edge reaches the area, even if its middle stays outside.
                const bool passes = std::any_of(legs.begin(), legs.end(), [&](const auto& leg) {
                    return SegmentDistance(volume, leg.first, leg.second) < kObstacleRadius;
                });
                crossed += passes;
            }
            EXPECT_GE(crossed, 4) << script->Address();
        }
    }
}

TEST(RoutesChecks, ABrokenRouteIsRefusedWithWhatIsWrong) {
    struct Case {
        Route route;
        const char* script;
        const char* error;
    };
    // The second script shows that a bare Despawn is not enough: it has to be the end of a
    // sequence. The way-point cases try one step beyond each end of the range, a missing argument
    // and one of the wrong type.
    const Case cases[] = {
        {Route::Run, R"({"root": {"sequence": [{"task": "OpenDoor"}]}})", "ends with Despawn"},
        {Route::Run, R"({"root": {"task": "Despawn"}})", "ends with Despawn"},
        {Route::MainMenu, R"({"root": {"sequence": [{"task": "Despawn"}]}})", "ends with DespawnInMainMenu"},
        {Route::Run, R"({"root": {"sequence": [{"task": "DespawnInMainMenu"}, {"task": "Despawn"}]}})",
         "DespawnInMainMenu belongs to the other scene"},
        {Route::Run, R"({"root": {"sequence": [{"task": "SetObstaclePoint", "args": [15]}, {"task": "Despawn"}]}})",
         "SetObstaclePoint takes one way-point from 0 to 14, not [15]"},
        {Route::Run, R"({"root": {"sequence": [{"task": "SetObstaclePoint", "args": [-1]}, {"task": "Despawn"}]}})",
         "not [-1]"},
        {Route::Run, R"({"root": {"sequence": [{"task": "SetObstaclePoint"}, {"task": "Despawn"}]}})", "not []"},
        {Route::Run, R"({"root": {"sequence": [{"task": "SetObstaclePoint", "args": ["door"]}, {"task": "Despawn"}]}})",
         "not [\"door\"]"},
    };
    for (const Case& c : cases) {
        auto script = platform::ai::BehaviorScript::Parse(nlohmann::json::parse(c.script), "test");
        script->SetAddress("behaviours/Test");
        try {
            ObstaclePooler::CheckRoute(*script, c.route, 15);
            ADD_FAILURE() << c.script << " was taken";
        } catch (const Tamri::DesignDataError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Obstacle route behaviours/Test: ")) << c.script;
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.error)) << c.script;
        }
    }
}

TEST(RoutesChecks, TheLayoutNeedsItsWayPointsWithTheDoorAtFourteen) {
    testsupport::Harness game;  // the build's assets
    auto room = nlohmann::json::parse(runtest::AssetText("scenes/Restaurant"));
    // The untouched layout has to load first; otherwise a case below could fail for a reason other
    // than its own change.
    ASSERT_GE(Tamri::RoomLayout::FromJson(room.dump()).Waypoints.size(), 15u);
    struct Case {
        nlohmann::json waypoints;
        const char* error;
    };
    // Well-formed points with keys 0 to 13, so only the count is wrong and the door's key 14 is
    // missing.
    auto fourteen = nlohmann::json::array();
    for (int i = 0; i < 14; ++i) fourteen.push_back({0.0, 0.0, 1.0 * i});
    auto broken = room.at("waypoints");
    broken[3] = {1.0, 2.0};
    const Case cases[] = {
        {nullptr, "field 'waypoints' is missing"},
        {fourteen, "the room has 14 way-points; obstacles need at least 15 (way-point 14 is the door)"},
        {broken, "way-point 3 must be a point [x, y, z]"},
        {"here", "field 'waypoints' must be an array"},
    };
    for (const Case& c : cases) {
        auto changed = room;
        // A null case drops the field altogether, which tests its absence and not a field holding
        // null.
        if (c.waypoints.is_null()) {
            changed.erase("waypoints");
        } else {
            changed["waypoints"] = c.waypoints;
        }
        try {
            Tamri::RoomLayout::FromJson(changed.dump());
            ADD_FAILURE() << c.error << " was not reported";
        } catch (const Tamri::DesignDataError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.error));
        }
    }
}

}  // namespace

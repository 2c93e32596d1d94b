// The walkway of the room's layout: what the tutorial relies on, that every
// table, plate place and the bin can be reached, and the checks that refuse a
// broken walkway with the entry that is wrong.
#include "WalkwayFixture.h"

#include "data/DesignDataError.h"
#include "platform/physics/BoxCollider.h"
#include "run/NodeIntersection.h"
#include "run/RoomLayout.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace walkwaytest {
namespace {

using nlohmann::json;
using NodeKind = Tamri::RoomLayout::NodeKind;
using NodeLayout = Tamri::RoomLayout::NodeLayout;
using Trigger = Enum::TutorialTrigger;

// Reads the restaurant's layout and tests its walkway, first as plain data and then with a moving
// waiter. The data tests check the order of nodes on lanes, their kinds and directions, and spread
// from the start place to see what can be reached. The TutorialWalk fixture skates the real waiter
// along the tutorial's route through the same nodes. The last test damages copies of the file and
// expects each to be refused with a fitting message. Node numbers are positions in the file's
// nodes list, so reordering that list breaks them.
Tamri::RoomLayout ReadWalkway(const std::string& text) {
    return Tamri::RoomLayout::FromJson(text);
}

// The layout as data, with no waiter or restaurant built from it. The file must stay the first
// member, since the two layouts below are read from it in their initialisers.
struct Room {
    json file = json::parse(runtest::AssetText("scenes/Restaurant"));
    Tamri::RoomLayout walkway = ReadWalkway(file.dump());
    Tamri::RoomLayout tables = Tamri::RoomLayout::FromJson(file.dump());

    const NodeLayout& Node(size_t i) const { return walkway.Nodes.at(i); }
    glm::vec3 At(size_t i) const { return Node(i).Area.Position; }
    bool IsOpenIntersection(size_t i) const { return Node(i).Kind == NodeKind::Intersection && Node(i).CanIntersect; }
    // Crossings and lane ends share the kind Intersection; CanIntersect alone tells them apart.
    bool IsDeadEnd(size_t i) const { return Node(i).Kind == NodeKind::Intersection && !Node(i).CanIntersect; }
    // The nodes on the lane through node i along x (or z), in order.
    std::vector<size_t> Lane(const glm::vec3& through, bool alongX) const {
        std::vector<size_t> lane;
        for (size_t n = 0; n < walkway.Nodes.size(); ++n) {
            // A lane along x is the set of nodes with the same z, so the distance across the lane
            // decides. The small tolerance absorbs rounding in the positions. Where the given
            // point lies along the lane makes no difference.
            const float off = alongX ? At(n).z - through.z : At(n).x - through.x;
            if (std::abs(off) < 1e-3f) lane.push_back(n);
        }
        // Sorts by the coordinate along the lane: left to right for x, from low z to high z
        // otherwise.
        std::ranges::sort(lane, {}, [&](size_t n) { return alongX ? At(n).x : At(n).z; });
        return lane;
    }
};

// Measures in the floor plane from the circle's centre to the nearest point of the volume; the y
// of Size is its extent in z. For a 1 by 1 volume at the origin and a centre at x 0.8, the clamp
// gives 0.5, so a radius of 0.3 is about where they touch. A radius of 0 asks whether the point
// itself lies inside, edges included.
bool Touches(const glm::vec3& centre, float radius, const Tamri::RoomLayout::Volume& volume) {
    const glm::vec2 half = volume.Size * 0.5f;
    const glm::vec2 p(centre.x, centre.z), c(volume.Position.x, volume.Position.z);
    return glm::length(p - glm::clamp(p, c - half, c + half)) <= radius;
}

TEST(RoomLayout, TheTopLaneAndTheMiddleLaneAreLaidOutAsTheTutorialWalksThem) {
    testsupport::Harness game;
    const Room room;
    for (size_t i : {6, 7, 10, 11, 15, 16}) EXPECT_TRUE(room.IsOpenIntersection(i)) << i;
    // Each pair is a crossing on the top lane with the one straight below it: the same x and a
    // smaller z, since up in the room is +z.
    for (auto [above, below] : {std::pair{6, 7}, {10, 11}, {15, 16}}) {
        EXPECT_EQ(room.At(above).x, room.At(below).x);
        EXPECT_GT(room.At(above).z, room.At(below).z);
    }
    // Left to right under the stands: 6, the bin, 10, table 1, stand 1's two places, 15, a dead end.
    const std::vector<size_t> top = room.Lane(room.At(6), true);
    // The lane may begin further left, so the comparison starts at node 6. It runs to the lane's
    // end, which also proves that nothing lies beyond the dead end 13.
    const auto from6 = std::ranges::find(top, 6u);
    ASSERT_NE(from6, top.end());
    EXPECT_EQ(std::vector<size_t>(from6, top.end()), (std::vector<size_t>{6, 31, 10, 26, 21, 12, 15, 13}));
    EXPECT_TRUE(room.IsDeadEnd(13));
    EXPECT_EQ(room.Node(31).Kind, NodeKind::TrashBin);
    EXPECT_EQ(room.Node(26).Kind, NodeKind::Customer);
    EXPECT_EQ(room.Node(26).Table, 1);
    EXPECT_EQ(room.Node(21).Kind, NodeKind::FoodStand);
    EXPECT_EQ(room.Node(21).Stand, 1);
    EXPECT_EQ(room.Node(12).Stand, 1);
    // Only the difference is checked: the two places must be on opposite sides of the stand.
    EXPECT_NE(room.Node(12).IsLeft, room.Node(21).IsLeft);
    // On the middle lane table 2's node lies between 11 and 16.
    const std::vector<size_t> middle = room.Lane(room.At(11), true);
    const auto at11 = std::ranges::find(middle, 11u);
    // This has to stop the test, because the next line steps on from the iterator and reads it.
    ASSERT_NE(at11, middle.end());
    EXPECT_EQ(*std::next(at11), 29u);
    EXPECT_EQ(room.Node(29).Table, 2);
    for (size_t t : {1, 2}) EXPECT_EQ(room.tables.Tables[t].Type, Enum::Table::Small) << t;
    // Down is the only direction listed, so the tables are served from these nodes by a downward
    // swipe.
    for (size_t n : {26, 29}) EXPECT_EQ(room.Node(n).Directions, std::vector<Direction>{Direction::Down}) << n;
    // Moved to stand 1's x on that lane he stands in no node.
    const float standX = room.file["stands"][1]["position"][0].get<float>();
    // The test uses his whole radius, so a volume he would merely brush counts as standing in it.
    for (const NodeLayout& node : room.walkway.Nodes) {
        EXPECT_FALSE(Touches({standX, 0, room.At(21).z}, Tamri::PlayerController::kRadius, node.Area));
    }
    // Each stop of the tutorial lies inside the approach edge of the node it stops him at.
    for (auto [trigger, node] : {std::pair{Trigger::StopToServeTeenBoy, 26},
                                 {Trigger::StopToTakePlateCouple, 21},
                                 {Trigger::StopToServeCouple, 29},
                                 {Trigger::StopToThrowFood, 31}}) {
        ASSERT_TRUE(room.walkway.TutorialTriggers.contains(trigger)) << EnumName(trigger);
        const auto& stop = room.walkway.TutorialTriggers.at(trigger);
        EXPECT_TRUE(Touches(stop.Position, 0.0f, room.Node(size_t(node)).Area)) << EnumName(trigger);
    }
}

// Straight lanes join at the open intersections; he can turn back anywhere,
// so a lane he is on is his whole. From his place, every lane an open
// intersection turns into is his too.
TEST(RoomLayout, EveryTablePlatePlaceAndTheBinCanBeReachedAndEveryLaneEndsInADeadEndByAWall) {
    testsupport::Harness game;
    const Room room;
    std::set<size_t> reached;
    std::set<std::pair<float, bool>> lanes;
    // The lambda calls itself, which it can do only through a named std::function captured by
    // reference.
    std::function<void(const glm::vec3&, bool)> walk = [&](const glm::vec3& through, bool alongX) {
        // A lane is known by its fixed coordinate and its axis. Crossings lead back to lanes
        // already walked, so a failed insert is what ends the recursion.
        if (!lanes.insert({alongX ? through.z : through.x, alongX}).second) return;
        for (size_t n : room.Lane(through, alongX)) {
            // The node is recorded before the crossing check, so tables, stands, the bin and dead
            // ends count as reached even though no new lane starts from them.
            reached.insert(n);
            if (!room.IsOpenIntersection(n)) continue;
            for (Direction d : room.Node(n).Directions) {
                const bool turnsAlongX = d == Direction::Left || d == Direction::Right;
                // Only a turn across the lane leads to a new one. At a crossing on a lane along x,
                // Up or Down starts a walk along z, while Left and Right stay on the lane already
                // being listed.
                if (turnsAlongX != alongX) walk(room.At(n), turnsAlongX);
            }
        }
    };
    // The waiter starts on a lane along x, so the walk does too.
    walk(room.walkway.PlayLocation, true);
    std::set<size_t> tables;
    std::set<std::pair<int, bool>> places;
    bool bin = false;
    for (size_t n : reached) {
        const NodeLayout& node = room.Node(n);
        if (node.Kind == NodeKind::Customer) tables.insert(size_t(node.Table));
        // Stand and side are kept together, so two nodes for one place would count once. Two
        // stands with two sides each make the 4 expected below.
        if (node.Kind == NodeKind::FoodStand) places.insert({node.Stand, node.IsLeft});
        bin = bin || node.Kind == NodeKind::TrashBin;
    }
    EXPECT_EQ(tables.size(), room.tables.Tables.size());
    EXPECT_EQ(places.size(), 4u);
    EXPECT_TRUE(bin);
    EXPECT_EQ(reached.size(), room.walkway.Nodes.size()) << "no node lies off the walkway";
    const auto nearWall = [&](const glm::vec3& p) {
        const Tamri::RoomLayout& w = room.walkway;
        // The distance to the nearest of the four walls; the y of RoomMin and RoomMax is a z. A
        // node 0.5 from one wall and 3 from the others gives 0.5 and passes.
        return std::min({p.x - w.RoomMin.x, w.RoomMax.x - p.x, p.z - w.RoomMin.y, w.RoomMax.y - p.z}) <= 0.55f;
    };
    for (const auto& [offset, alongX] : lanes) {
        // Lane looks only at the coordinate across the lane, so the other one can be left at 0.
        const std::vector<size_t> lane = room.Lane(alongX ? glm::vec3(0, 0, offset) : glm::vec3(offset, 0, 0), alongX);
        for (size_t end : {lane.front(), lane.back()}) {
            EXPECT_TRUE(room.IsDeadEnd(end) && nearWall(room.At(end))) << "lane end " << end;
        }
    }
}

// Replays the tutorial's moves with the real waiter and real trigger volumes. Move only sets him
// going; NextIntersection or SkateToStop then steps the game until he has arrived.
class TutorialWalk : public WalkwayFixture {
protected:
    // The tutorial's Move: from node n's position (or where he is) in that direction.
    void Move(Direction direction, std::optional<size_t> node = std::nullopt) {
        // SkateToStop leaves him stopped, so the stop is lifted before each new move.
        player->SetStop(false);
        player->Move(direction, node ? NodePosition(*node) : Position());
    }
    // The intersection whose entry the tutorial hears next.
    size_t NextIntersection() {
        // Old calls are dropped first; an earlier PlayerMoveAuto would otherwise end the wait at
        // once, at the node he has just left.
        tutorialCalls.clear();
        EXPECT_TRUE(game.StepUntil([&] { return TutorialWasTold(Trigger::PlayerMoveAuto); }, 5.0));
        // The call does not say which node raised it, so the node is found by asking which
        // intersection he is inside.
        for (size_t i = 0; i < restaurant->Nodes.size(); ++i) {
            if (Inside(i) && dynamic_cast<Tamri::NodeIntersection*>(Node(i))) return i;
        }
        // When none matches, the number of nodes is returned. It is no node's index, so the
        // caller's comparison fails.
        return restaurant->Nodes.size();
    }
    // Skates until the tutorial's trigger volume stops him, as its scene trigger will.
    void SkateToStop(Trigger trigger) {
        const auto& stop = walkway.TutorialTriggers.at(trigger);
        platform::GameObject* object = platform::GameObject::Create(EnumName(trigger));
        object->GetTransform().SetPosition(stop.Position);
        auto* volume = object->AddComponent<platform::BoxCollider>();
        // The layout gives the extent in x and z only, so the volume gets a height of 1.
        volume->SetSize({stop.Size.x, 1.0f, stop.Size.y});
        volume->SetIsTrigger(true);
        auto* stopper = object->AddComponent<Stopper>();
        ASSERT_TRUE(game.StepUntil([&] { return stopper->stopped; }, 5.0));
        platform::GameObject::Destroy(object);
    }

    // Stops the waiter when he enters its volume.
    struct Stopper : platform::Component {
        bool stopped = false;
        void OnTriggerEnter(platform::Collider& other) override {
            auto* waiter = other.GetGameObject().GetComponent<Tamri::PlayerController>();
            // Colliders without a PlayerController are ignored, and so is another entry after the
            // first, so one volume stops him only once.
            if (!waiter || stopped) return;
            waiter->SetStop(true);
            stopped = true;
        }
    };
};

TEST_F(TutorialWalk, TheFirstRunsMovesLeadWhereItsStepsExpect) {
    StartShift();
    player->GetTransform().SetPosition(NodePosition(6));
    player->RotateToDirection(Direction::Right);
    // He was put on node 6 by hand, so the physics needs a moment to notice. What this raises is
    // cleared by the next call of NextIntersection.
    game.StepFrames(2);
    Move(Direction::Right);  // 2006
    EXPECT_EQ(NextIntersection(), 10u);
    Move(Direction::Down, 10);  // 2007
    EXPECT_EQ(NextIntersection(), 11u);
    Move(Direction::Left, 11);  // 2008
    EXPECT_EQ(NextIntersection(), 7u);
    Move(Direction::Up, 7);  // 2009
    EXPECT_EQ(NextIntersection(), 6u);
    Move(Direction::Right, 6);  // 2010
    EXPECT_EQ(NextIntersection(), 10u);
    Move(Direction::Right);  // 2011: past an open crossing into the dead end
    EXPECT_EQ(NextIntersection(), 15u);
    EXPECT_EQ(NextIntersection(), 13u);
    // The last NextIntersection cleared the list before he reached node 13, so this crash can only
    // come from the dead end.
    ASSERT_TRUE(game.StepUntil([&] { return TutorialWasTold(Trigger::PlayerCrash); }, 2.0));
    // 2012: to stand 1's x, where he stands in no node.
    player->GetTransform().SetPosition({walkway.Nodes[21].Area.Position.x + 0.6f, 0, Position().z});
    player->SetStop(true);
    // Setting his position does not update the nodes at once; the steps let the one he left
    // release him before CurrentNode is read.
    game.StepFrames(2);
    EXPECT_EQ(player->CurrentNode(), nullptr);
    // He passes through node 21 on the way to 26. Only the volume for the teen's stop exists at
    // this point, so nothing halts him there.
    Move(Direction::Left);  // 2014, 2015: served from node 26
    SkateToStop(Trigger::StopToServeTeenBoy);
    EXPECT_TRUE(Inside(26));
    Move(Direction::Right);  // 2018, 2019: plates at node 21
    SkateToStop(Trigger::StopToTakePlateCouple);
    EXPECT_TRUE(Inside(21));
    Move(Direction::Right);  // 2021: on after the take
    EXPECT_EQ(NextIntersection(), 15u);
    Move(Direction::Down, 15);  // 2022
    EXPECT_EQ(NextIntersection(), 16u);
    Move(Direction::Left, 16);  // 2023, 2024: served from node 29
    SkateToStop(Trigger::StopToServeCouple);
    EXPECT_TRUE(Inside(29));
    player->GetTransform().SetPosition(NodePosition(6));  // 2037, 2038: the bin at node 31
    Move(Direction::Right);
    SkateToStop(Trigger::StopToThrowFood);
    EXPECT_TRUE(Inside(31));
}

TEST(RoomLayout, ABrokenWalkwayIsRefusedNamingWhatIsWrong) {
    testsupport::Harness game;
    const json room = json::parse(runtest::AssetText("scenes/Restaurant"));
    // Each edit is paired with a part of the message it must bring. Tables and stands count from
    // 0, so 7 is the first number past 7 tables and 2 the first past 2 stands. Giving node 26 to
    // table 2 is valid for the node itself, but it leaves table 1 with none.
    const std::pair<std::function<void(json&)>, std::string> cases[] = {
        {[](json& j) { j["nodes"][26]["table"] = 7; }, "node 26: table 7 is not one of the room's 7 tables"},
        {[](json& j) { j["nodes"][26]["table"] = 2; }, "Restaurant layout: table 1 has no node"},
        {[](json& j) { j["nodes"].erase(21); }, "place 0 of stand 1 has no node"},
        {[](json& j) { j["nodes"][21]["stand"] = 2; }, "node 21: stand 2 is not one of the room's 2 stands"},
        {[](json& j) { j["nodes"][31]["kind"] = "Crash"; }, "the bin has no node"},
        {[](json& j) { j["nodes"][26]["Directions"] = {"Up"}; },
         "node 26: its table 1 lies Down of it, which its Directions do not list"},
        {[](json& j) { j["nodes"][31]["position"][0] = -1.1; }, "nodes 6 and 31: their volumes lie 0.05 m apart"},
        {[](json& j) { j["nodes"][9]["kind"] = "Sofa"; }, "node 9: field 'kind' has the unknown name 'Sofa'"},
        {[](json& j) { j["nodes"][9]["Directions"] = {"North"}; }, "node 9: Directions holds \"North\""},
        {[](json& j) { j["nodes"][9]["Directions"] = json::array(); }, "node 9: a Customer node needs its Directions"},
        {[](json& j) {
             // Only the second number is negative, so both have to be checked.
             j["nodes"][9]["size"] = {1.0, -0.5};
         },
         "node 9: field 'size' must hold two positive numbers"},
        {[](json& j) {
             j["nodes"][9]["position"] = {20.0, 0.0, 0.7};
         },
         "node 9: it lies outside the room"},
        {[](json& j) {
             // The JSON library turns a list of pairs that each begin with a string into an
             // object, so this entry is well formed and only its name is unknown.
             j["tutorialTriggers"]["StopHere"] = {{"position", {0, 0, 0}}, {"size", {1, 1}}};
         },
         "'StopHere' is not a tutorial trigger"},
        {[](json& j) { j.erase("playLocation"); }, "field 'playLocation' must be a point"},
        {[](json& j) { j["nodes"] = json::array(); }, "the room has no walkway nodes"},
    };
    for (const auto& [edit, expected] : cases) {
        // Every case edits a fresh copy, so a message can only come from its own edit.
        json broken = room;
        edit(broken);
        try {
            ReadWalkway(broken.dump());
            // Reached only when the reading did not throw, which means the broken layout was
            // accepted.
            ADD_FAILURE() << "taken: " << expected;
        } catch (const Tamri::DesignDataError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(expected));
        }
    }
}

}  // namespace
}  // namespace walkwaytest

/*
 * Reads the walkway from the room's JSON text and checks it against the things its nodes serve.
 * FromJson parses the bounds, the play location, the nodes and the optional tutorial triggers,
 * then runs the three checks. Table positions come from the RestaurantLayout passed in, while
 * stands and bin are read from the same text into a temporary Served. Wrong shapes are reported
 * while reading; rules that span several entries wait until the nodes are complete. The first
 * fault ends the load, so no half-filled walkway is returned.
 */
#include "run/WalkwayLayout.h"

#include "data/DesignReader.h"
#include "platform/core/Format.h"
#include "run/PlayerController.h"
#include "run/RestaurantLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using NodeKind = WalkwayLayout::NodeKind;
using nlohmann::json;

// Opens the context of messages from the readers and the checks alike, so both name their source
// in the same way.
constexpr const char* kAsset = "Restaurant layout";

// What the walkway's nodes serve, from the rest of the file.
struct Served {
    // Kept in the order of the RestaurantLayout's tables, since a node's Table is an index into
    // this list.
    std::vector<glm::vec3> Tables;
    std::vector<std::array<glm::vec3, 2>> StandPlaces;  // place 0, place 1
    glm::vec3 Bin{0.0f};
};

glm::vec3 Point(const DesignReader& record, std::string_view field) {
    const std::vector<float> values = record.Floats(field);
    if (values.size() != 3) record.Fail("field '" + std::string(field) + "' must be a point [x, y, z]");
    return {values[0], values[1], values[2]};
}

// The second number is a z distance although it is stored in y; code that uses such a pair must
// match its y with a position's z.
glm::vec2 FloorPair(const DesignReader& record, std::string_view field) {
    const std::vector<float> values = record.Floats(field);
    if (values.size() != 2) record.Fail("field '" + std::string(field) + "' must be a pair [x, z]");
    return {values[0], values[1]};
}

// The caller passes the JSON object that record reads, since the presence test goes through record
// and the value is taken from object. Testing first gives a message with context instead of the
// library's own exception from at(). The new reader's context grows by the field name, for example
// "Restaurant layout room".
DesignReader Member(const DesignReader& record, const json& object, const std::string& field) {
    if (!record.Has(field)) record.Fail("field '" + field + "' is missing");
    return DesignReader(record.Context() + " " + field, object.at(field));
}

bool Flag(const DesignReader& record, const json& object, const char* field, bool fallback) {
    // The fallback applies when the field is absent. A field that is present but null, 0 or "true"
    // in quotes fails instead of being converted.
    if (!object.contains(field)) return fallback;
    if (!object.at(field).is_boolean()) record.Fail(std::string("field '") + field + "' must be true or false");
    return object.at(field).get<bool>();
}

WalkwayLayout::Volume ReadVolume(const DesignReader& entry) {
    WalkwayLayout::Volume volume{Point(entry, "position"), FloorPair(entry, "size")};
    // A size of zero is refused as well as a negative one, because such a volume would have no
    // floor area.
    if (volume.Size.x <= 0 || volume.Size.y <= 0) entry.Fail("field 'size' must hold two positive numbers [x, z]");
    return volume;
}

// Reads the fields common to all kinds first, then those of the node's own kind. Numbers for stand
// and table are taken as they come; CheckServed tests their range later, when the lists they index
// are known.
WalkwayLayout::NodeLayout ReadNode(const DesignReader& entry, const json& object) {
    WalkwayLayout::NodeLayout node;
    node.Kind = entry.Enumeration<NodeKind>("kind");
    node.Area = ReadVolume(entry);
    for (const json& direction : entry.Array("Directions")) {
        // The type is tested before get, which would throw the library's own exception for an
        // entry such as 3. Both a non-string and an unknown name end up as nullopt and share one
        // message, where dump() shows the entry as written.
        const auto parsed =
            direction.is_string() ? TryEnumParse<Direction>(direction.get<std::string>()) : std::nullopt;
        if (!parsed) entry.Fail("Directions holds " + direction.dump() + ", not one of Left, Right, Up, Down");
        node.Directions.push_back(*parsed);
    }
    // A field that belongs to another kind, such as "table" on a trash bin, is not looked at here.
    switch (node.Kind) {
        case NodeKind::Intersection:
            node.CanIntersect = Flag(entry, object, "CanIntersect", true);
            break;
        case NodeKind::FoodStand:
            node.Stand = entry.Int("stand");
            node.IsLeft = Flag(entry, object, "IsLeft", false);
            break;
        case NodeKind::Customer:
            node.Table = entry.Int("table");
            break;
        case NodeKind::TrashBin:
        case NodeKind::Crash:
            break;
    }
    // Only a dead end does nothing on a swipe.
    const bool deadEnd = node.Kind == NodeKind::Intersection && !node.CanIntersect;
    // An intersection with CanIntersect false may leave Directions empty; a node of another kind
    // with none could not be acted on by a swipe.
    if (!deadEnd && node.Directions.empty()) entry.Fail("a " + EnumName(node.Kind) + " node needs its Directions");
    return node;
}

// Collects target positions so that the facing checks can work from plain lists. The index of a
// table or stand here is the number that nodes use for it, so the order of the entries must be
// kept.
Served ReadServed(const DesignReader& room, const json& file, const RestaurantLayout& layout) {
    Served served;
    for (const auto& table : layout.Tables) served.Tables.push_back(table.Position);
    const auto& stands = room.Array("stands");
    for (size_t i = 0; i < stands.size(); ++i) {
        const DesignReader stand(std::string(kAsset) + " stand " + std::to_string(i), stands[i]);
        const auto& places = stand.Array("places");
        // placeServed and the IsLeft mapping rely on exactly two places per stand.
        if (places.size() != 2) stand.Fail("a stand needs exactly two plate places");
        std::array<glm::vec3, 2> at{};
        for (size_t p = 0; p < 2; ++p) {
            const json& v = places[p];
            const bool point =
                v.is_array() && v.size() == 3 && std::ranges::all_of(v, [](const json& c) { return c.is_number(); });
            if (!point) stand.Fail("place " + std::to_string(p) + " must be a point [x, y, z]");
            at[p] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        }
        served.StandPlaces.push_back(at);
    }
    served.Bin = Point(Member(room, file, "bin"), "position");
    return served;
}

// The way from a node to what it serves, by the larger of the two floor distances.
Direction DirectionTowards(const glm::vec3& from, const glm::vec3& to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    // For a node at x 2, z 4 and a target at x 1.5, z 0, dx is -0.5 and dz is -4, so the way is
    // Down. On a tie the z axis wins.
    if (std::abs(dx) > std::abs(dz)) return dx > 0 ? Direction::Right : Direction::Left;
    return dz > 0 ? Direction::Up : Direction::Down;
}

std::string NodeContext(size_t index) { return std::string(kAsset) + " node " + std::to_string(index); }

void CheckFaces(const WalkwayLayout::NodeLayout& node, size_t index, const glm::vec3& target, const std::string& what) {
    const Direction towards = DirectionTowards(node.Area.Position, target);
    // The direction is worked out from positions and then looked up in the node's list, so moving
    // a table or a node in the data can call for a change of its Directions too.
    if (std::ranges::find(node.Directions, towards) != node.Directions.end()) return;
    throw DesignDataError(NodeContext(index) + ": " + what + " lies " + EnumName(towards) +
                          " of it, which its Directions do not list");
}

// Works in two steps: each serving node is checked and marks its target, then whatever is still
// unmarked is reported. The second step must follow the whole loop, because the last node may be
// the one that serves a given table.
void CheckServed(const WalkwayLayout& walkway, const Served& served) {
    std::vector<bool> tableServed(served.Tables.size(), false);
    std::vector<std::array<bool, 2>> placeServed(served.StandPlaces.size(), {false, false});
    bool binServed = false;
    for (size_t i = 0; i < walkway.Nodes.size(); ++i) {
        const auto& node = walkway.Nodes[i];
        if (node.Kind == NodeKind::Customer) {
            // Valid numbers run from 0 to one less than the number of tables: with four tables, 3
            // passes and 4 fails. This must precede the indexing below, which does no check of its
            // own.
            if (node.Table < 0 || node.Table >= static_cast<int>(served.Tables.size())) {
                throw DesignDataError(platform::Format("{0}: table {1} is not one of the room's {2} tables",
                                                       NodeContext(i), node.Table, served.Tables.size()));
            }
            CheckFaces(node, i, served.Tables[static_cast<size_t>(node.Table)],
                       "its table " + std::to_string(node.Table));
            tableServed[static_cast<size_t>(node.Table)] = true;
        } else if (node.Kind == NodeKind::FoodStand) {
            if (node.Stand < 0 || node.Stand >= static_cast<int>(served.StandPlaces.size())) {
                throw DesignDataError(platform::Format("{0}: stand {1} is not one of the room's {2} stands",
                                                       NodeContext(i), node.Stand, served.StandPlaces.size()));
            }
            // IsLeft selects place 0; without it the node stands for place 1, which is what a
            // stand node gets when the field is left out.
            const size_t place = node.IsLeft ? 0 : 1;
            CheckFaces(node, i, served.StandPlaces[static_cast<size_t>(node.Stand)][place],
                       platform::Format("place {0} of stand {1}", place, node.Stand));
            // The two places are marked separately, so a stand with a node at one place still
            // fails below.
            placeServed[static_cast<size_t>(node.Stand)][place] = true;
        } else if (node.Kind == NodeKind::TrashBin) {
            CheckFaces(node, i, served.Bin, "the bin");
            binServed = true;
        }
    }
    for (size_t t = 0; t < tableServed.size(); ++t) {
        if (!tableServed[t]) throw DesignDataError(platform::Format("{0}: table {1} has no node", kAsset, t));
    }
    for (size_t s = 0; s < placeServed.size(); ++s) {
        for (size_t p = 0; p < 2; ++p) {
            if (!placeServed[s][p]) {
                throw DesignDataError(platform::Format("{0}: place {1} of stand {2} has no node", kAsset, p, s));
            }
        }
    }
    if (!binServed) throw DesignDataError(std::string(kAsset) + ": the bin has no node");
}

// The waiter is inside a volume while his circle touches it; two volumes
// closer than his width could both hold him, and one swipe would act twice.
void CheckSpacing(const WalkwayLayout& walkway) {
    constexpr float kWidth = 2 * PlayerController::kRadius;
    const auto& nodes = walkway.Nodes;
    for (size_t a = 0; a < nodes.size(); ++a) {
        // Starting b after a compares each pair once and keeps a node from being measured against
        // itself.
        for (size_t b = a + 1; b < nodes.size(); ++b) {
            const glm::vec2 distance = glm::abs(glm::vec2(nodes[a].Area.Position.x - nodes[b].Area.Position.x,
                                                          nodes[a].Area.Position.z - nodes[b].Area.Position.z));
            // Two volumes 2 wide and 1 deep with centres 1.5 apart in x and 4 in z have gaps of
            // -0.5 and 3. They overlap in x, yet the larger gap of 3 is what separates them.
            const glm::vec2 gaps = distance - (nodes[a].Area.Size + nodes[b].Area.Size) * 0.5f;
            const float gap = std::max(gaps.x, gaps.y);
            // Without the small allowance, rounding could reject volumes placed exactly one
            // waiter's width apart.
            if (gap >= kWidth - 1e-4f) continue;
            throw DesignDataError(platform::Format(
                "{0} nodes {1} and {2}: their volumes lie {3:F2} m apart; the waiter ({4:F2} m across) would be "
                "inside both at once",
                kAsset, a, b, gap, kWidth));
        }
    }
}

void CheckInRoom(const WalkwayLayout& walkway) {
    for (size_t i = 0; i < walkway.Nodes.size(); ++i) {
        const glm::vec3& at = walkway.Nodes[i].Area.Position;
        // Tests centres and not whole volumes, so a volume may reach over the edge; min and max
        // themselves count as inside.
        if (at.x < walkway.RoomMin.x || at.x > walkway.RoomMax.x || at.z < walkway.RoomMin.y ||
            at.z > walkway.RoomMax.y) {
            throw DesignDataError(NodeContext(i) + ": it lies outside the room");
        }
    }
}

}  // namespace

WalkwayLayout WalkwayLayout::FromJson(std::string_view text, const RestaurantLayout& room) {
    const json file = DesignReader::Parse(text, kAsset);
    const DesignReader reader(kAsset, file);
    WalkwayLayout walkway;
    const DesignReader bounds = Member(reader, file, "room");
    walkway.RoomMin = FloorPair(bounds, "min");
    walkway.RoomMax = FloorPair(bounds, "max");
    walkway.PlayLocation = Point(reader, "playLocation");
    const json& nodes = reader.Array("nodes");
    for (size_t i = 0; i < nodes.size(); ++i)
        walkway.Nodes.push_back(ReadNode(DesignReader(NodeContext(i), nodes[i]), nodes[i]));
    // Gives an empty list its own message; otherwise CheckServed would complain about the first
    // table without a node.
    if (walkway.Nodes.empty()) reader.Fail("the room has no walkway nodes");
    // The triggers are optional, but once the field is there each name in it must be known.
    if (reader.Has("tutorialTriggers")) {
        const DesignReader triggers = Member(reader, file, "tutorialTriggers");
        for (const auto& [name, volume] : file.at("tutorialTriggers").items()) {
            const auto trigger = TryEnumParse<Enum::TutorialTrigger>(name);
            if (!trigger) triggers.Fail("'" + name + "' is not a tutorial trigger");
            // Trigger volumes go through ReadVolume like node areas, but the checks below look at
            // Nodes alone, so a trigger may overlap a node.
            walkway.TutorialTriggers[*trigger] = ReadVolume(DesignReader(triggers.Context() + " " + name, volume));
        }
    }
    CheckInRoom(walkway);
    // ReadServed runs before CheckServed starts, so a malformed stand or bin is reported ahead of
    // any node that serves it wrongly.
    CheckServed(walkway, ReadServed(reader, file, room));
    CheckSpacing(walkway);
    return walkway;
}

}  // namespace Tamri

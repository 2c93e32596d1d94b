/*
 * Reads the whole room from JSON: what the run builds, the bounds, the look and the walkway.
 * FromJson parses the text once and lets ReadRun, ReadBounds, ReadLook and ReadWalkway fill one
 * RoomLayout in turn, then has CheckWalkway examine the finished whole. Load fetches the text from
 * the game's assets and passes it to FromJson. Records travel as DesignReaders that carry a name
 * for error messages, and the helpers go on after a check as if Fail never returns.
 */
#include "run/RoomLayout.h"

#include "data/DesignReader.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "run/WalkwayChecks.h"

#include <atomic>

namespace Tamri {
namespace {

constexpr const char* kAsset = "Restaurant layout";
constexpr const char* kAddress = "scenes/Restaurant";

// Atomic, so Loads() may be asked on one thread while another is in Load().
std::atomic<int> loads{0};

using nlohmann::json;

// The i-th record of an array, named "Restaurant layout table 2".
DesignReader Entry(const json& entries, size_t i, const std::string& what) {
    return DesignReader(std::string(kAsset) + " " + what + " " + std::to_string(i), entries[i]);
}

std::vector<glm::vec3> ReadWaypoints(const DesignReader& room) {
    if (!room.Has("waypoints")) room.Fail("field 'waypoints' is missing");
    std::vector<glm::vec3> points;
    for (const json& point : room.Array("waypoints")) {
        // The size before the push is the index of this point, so the message names the entry as
        // routes address it.
        points.push_back(room.PointOf(point, "way-point " + std::to_string(points.size())));
    }
    // Index 14 has to exist, so 14 points are refused and 15 are enough.
    if (points.size() < RoomLayout::kMinimumWaypoints) {
        room.Fail("the room has " + std::to_string(points.size()) + " way-points; obstacles need at least " +
                  std::to_string(RoomLayout::kMinimumWaypoints) + " (way-point 14 is the door)");
    }
    return points;
}

RoomLayout::TableLayout ReadTable(const DesignReader& entry) {
    RoomLayout::TableLayout table;
    table.Type = entry.Enumeration<Enum::Table>("type");
    table.Position = entry.Point("position");
    table.Yaw = entry.Float("yaw", 0);
    for (const json& chair : entry.Array("chairs")) table.Chairs.push_back(entry.PointOf(chair, "every chair"));
    if (table.Chairs.empty()) entry.Fail("a table needs its chairs");
    table.GroupBar = entry.Point("groupBar");
    return table;
}

RoomLayout::StandLayout ReadStand(const DesignReader& entry) {
    RoomLayout::StandLayout stand;
    stand.Side = entry.Enumeration<Enum::FoodDirection>("side");
    stand.Position = entry.Point("position");
    stand.Yaw = entry.Float("yaw", 0);
    const json& places = entry.Array("places");
    // Places has two fixed slots that the loop below fills by index, so a list of one or three is
    // refused before it is read.
    if (places.size() != 2) entry.Fail("a stand needs exactly two plate places");
    for (size_t i = 0; i < 2; ++i) stand.Places[i] = entry.PointOf(places[i], "place " + std::to_string(i));
    return stand;
}

RoomLayout::Volume ReadVolume(const DesignReader& entry) {
    RoomLayout::Volume volume{entry.Point("position"), entry.FloorPair("size")};
    // Size is a pair on the floor: its y holds the extent along z. A size of [2, 0] is refused, as
    // it would cover no area.
    if (volume.Size.x <= 0 || volume.Size.y <= 0) entry.Fail("field 'size' must hold two positive numbers [x, z]");
    return volume;
}

// The kind decides which further fields are read; fields of another kind are ignored and keep
// their defaults in the node. The stand and table numbers are taken as they are, without comparing
// them to the lists read by ReadRun.
RoomLayout::NodeLayout ReadNode(const DesignReader& entry) {
    using NodeKind = RoomLayout::NodeKind;
    RoomLayout::NodeLayout node;
    node.Kind = entry.Enumeration<NodeKind>("kind");
    node.Area = ReadVolume(entry);
    for (const json& direction : entry.Array("Directions")) {
        // Anything but a string becomes nullopt without a conversion attempt, so a 3 in the list
        // is reported as "Directions holds 3" just like a misspelt name.
        const auto parsed = direction.is_string() ? TryEnumParse<Enum::SelectDirection>(direction.get<std::string>())
                                                  : std::nullopt;
        if (!parsed) entry.Fail("Directions holds " + direction.dump() + ", not one of Left, Right, Up, Down");
        node.Directions.push_back(*parsed);
    }
    switch (node.Kind) {
        case NodeKind::Intersection:
            node.CanIntersect = entry.Flag("CanIntersect", true);
            break;
        case NodeKind::FoodStand:
            node.Stand = entry.Int("stand");
            node.IsLeft = entry.Flag("IsLeft", false);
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
    // An intersection with CanIntersect false may have an empty list; a Customer node with an
    // empty one fails.
    if (!deadEnd && node.Directions.empty()) entry.Fail("a " + EnumName(node.Kind) + " node needs its Directions");
    return node;
}

glm::vec3 Triple(const DesignReader& record, std::string_view field, const glm::vec3& fallback) {
    return record.Has(field) ? record.Point(field) : fallback;
}

// Each fallback is the value the Lighting struct starts with, so a block that gives only
// "intensity" changes that and leaves the rest at the defaults.
RoomLayout::Lighting ReadLighting(const DesignReader& light) {
    RoomLayout::Lighting l;
    l.Rotation = Triple(light, "rotation", l.Rotation);
    l.Color = Triple(light, "color", l.Color);
    l.Intensity = light.Float("intensity", l.Intensity);
    l.Sky = Triple(light, "sky", l.Sky);
    l.Ground = Triple(light, "ground", l.Ground);
    l.Background = Triple(light, "background", l.Background);
    return l;
}

CameraView ReadCamera(const DesignReader& entry) {
    CameraView view{entry.Point("position"), entry.Point("lookAt"), entry.Float("fieldOfView")};
    // Both limits are excluded: 1 and 170 fail, 60 passes.
    if (view.FieldOfView <= 1.0f || view.FieldOfView >= 170.0f) entry.Fail("fieldOfView must lie between 1 and 170");
    // Two points less than a millimetre apart give no usable viewing direction.
    if (glm::length(view.LookAt - view.Position) < 1e-3f) entry.Fail("lookAt must differ from position");
    return view;
}

// The run's part: what it builds and plays on.
void ReadRun(const DesignReader& room, RoomLayout& layout) {
    const DesignReader door = room.Member("door");
    layout.Door = {door.Point("position"), door.Float("yaw", 0), door.Float("width")};
    layout.Entrance = room.Point("entrance");
    const json& tables = room.Array("tables");
    for (size_t i = 0; i < tables.size(); ++i) layout.Tables.push_back(ReadTable(Entry(tables, i, "table")));
    if (layout.Tables.empty()) room.Fail("the room has no tables");
    layout.Waypoints = ReadWaypoints(room);
    const json& stands = room.Array("stands");
    for (size_t i = 0; i < stands.size(); ++i) layout.Stands.push_back(ReadStand(Entry(stands, i, "stand")));
    layout.Bin = room.Member("bin").Point("position");
}

void ReadBounds(const DesignReader& room, RoomLayout& layout) {
    const DesignReader bounds = room.Member("room");
    layout.RoomMin = bounds.FloorPair("min");
    layout.RoomMax = bounds.FloorPair("max");
    // The y of a floor pair is the room's z. Both axes must have an extent: min [0, 0] with max
    // [5, 0] fails.
    if (layout.RoomMin.x >= layout.RoomMax.x || layout.RoomMin.y >= layout.RoomMax.y)
        bounds.Fail("min must lie below max");
    layout.WallHeight = bounds.Float("wallHeight", 3.0f);
}

void ReadWalkway(const DesignReader& room, RoomLayout& layout) {
    layout.PlayLocation = room.Point("playLocation");
    const json& nodes = room.Array("nodes");
    // The order of the file is kept, because nodes are addressed by index.
    for (size_t i = 0; i < nodes.size(); ++i) layout.Nodes.push_back(ReadNode(Entry(nodes, i, "node")));
    if (layout.Nodes.empty()) room.Fail("the room has no walkway nodes");
    // The triggers are optional and this return ends the function, so anything every room needs
    // must be read above it.
    if (!room.Has("tutorialTriggers")) return;
    const DesignReader triggers = room.Member("tutorialTriggers");
    for (const auto& [name, volume] : triggers.Object().items()) {
        const auto trigger = TryEnumParse<Enum::TutorialTrigger>(name);
        // An unknown name fails instead of being skipped, so a typing error cannot silently drop a
        // trigger.
        if (!trigger) triggers.Fail("'" + name + "' is not a tutorial trigger");
        layout.TutorialTriggers[*trigger] = ReadVolume(DesignReader(triggers.Context() + " " + name, volume));
    }
}

// The view's part: how the room looks.
void ReadLook(const DesignReader& room, RoomLayout& layout) {
    const json& decor = room.Array("decor");
    for (size_t i = 0; i < decor.size(); ++i) {
        const DesignReader entry = Entry(decor, i, "decor");
        layout.Decorations.push_back(
            {entry.Text("kind", ""), entry.Point("position"), entry.Float("yaw", 0), entry.Float("scale", 1)});
        // The empty fallback makes a missing kind and an empty one fail alike. The entry is
        // already in the list by then, but a failure gives up the whole layout.
        if (layout.Decorations.back().Kind.empty()) entry.Fail("field 'kind' is missing");
    }
    if (room.Has("lighting")) layout.Light = ReadLighting(room.Member("lighting"));
    const DesignReader cameras = room.Member("cameras");
    // Goes by the enum, not by the file: every CameraPosition needs a member of its name under
    // "cameras", and its number is the slot in Cameras. A new position therefore needs a slot
    // there and an entry in the layout file.
    for (const auto& [position, name] : EnumValues<Enum::CameraPosition>()) {
        layout.Cameras[static_cast<size_t>(position)] = ReadCamera(cameras.Member(name));
    }
}

}  // namespace

RoomLayout RoomLayout::FromJson(std::string_view text) {
    const json file = DesignReader::Parse(text, kAsset);
    const DesignReader room(kAsset, file);
    RoomLayout layout;
    ReadRun(room, layout);
    ReadBounds(room, layout);
    ReadLook(room, layout);
    ReadWalkway(room, layout);
    // Comes last because it takes the complete layout. Until it has passed, the result is only a
    // local, so a failure hands out no half-read room.
    CheckWalkway(layout);
    return layout;
}

// Nothing is cached: each call reads and parses the asset again and returns a new layout.
RoomLayout RoomLayout::Load() {
    auto asset = platform::TextAsset::Load(platform::AssetSource::Default(), kAddress);
    if (!asset) throw DesignDataError(std::string("the asset ") + kAddress + " is missing");
    // Counted once the asset is found and before it is parsed, so a layout that is then refused
    // counts too, while a missing asset does not.
    ++loads;
    return FromJson(asset->Text());
}

int RoomLayout::Loads() { return loads; }

}  // namespace Tamri

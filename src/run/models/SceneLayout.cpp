/*
 * Turns the layout's JSON text into a SceneLayout, checking shapes and ranges as it reads.
 * FromJson parses the text once and then walks its sections in turn; nested sections and list
 * entries get a DesignReader of their own, whose context string grows with the path, so an error
 * can name the entry at fault. Small helpers turn checked lists of numbers into glm vectors. The
 * first bad value ends the read through Fail, so a caller gets a whole layout or none.
 */
#include "run/models/SceneLayout.h"

#include "data/DesignReader.h"

#include <algorithm>

namespace Tamri {
namespace {

constexpr const char* kAsset = "Restaurant layout";

bool IsPoint(const nlohmann::json& value, size_t size) {
    return value.is_array() && value.size() == size &&
           std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
}

// The indexing below has no check of its own: it relies on Fail throwing, so that a value without
// exactly three numbers never reaches it.
glm::vec3 Point(const DesignReader& record, const nlohmann::json& value, std::string_view what) {
    if (!IsPoint(value, 3)) record.Fail(std::string(what) + " must be a point [x, y, z], not " + value.dump());
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

glm::vec3 Point(const DesignReader& record, std::string_view field) {
    const std::vector<float> values = record.Floats(field);
    if (values.size() != 3) record.Fail("field '" + std::string(field) + "' must be a point [x, y, z]");
    return {values[0], values[1], values[2]};
}

// Only an absent field takes the fallback; one that is present but malformed still fails in Point.
glm::vec3 Triple(const DesignReader& record, std::string_view field, const glm::vec3& fallback) {
    return record.Has(field) ? Point(record, field) : fallback;
}

// Steps into a nested object. json must be the same object that record reads, since Has asks the
// one and at() the other. Asking first lets a missing field fail with the record's context instead
// of the JSON library's own exception.
DesignReader Member(const DesignReader& record, const nlohmann::json& json, const std::string& field) {
    if (!record.Has(field)) record.Fail("field '" + field + "' is missing");
    return DesignReader(record.Context() + " " + field, json.at(field));
}

// Nodes and way-points are points, or records whose "position" is one.
std::vector<glm::vec3> Points(const DesignReader& room, std::string_view field) {
    std::vector<glm::vec3> points;
    const auto& entries = room.Array(field);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string what = std::string(field) + " " + std::to_string(i);
        if (entries[i].is_object()) {
            points.push_back(Point(DesignReader(room.Context() + " " + what, entries[i]), "position"));
        } else {
            points.push_back(Point(room, entries[i], what));
        }
    }
    return points;
}

SceneLayout::StandLayout ReadStand(const DesignReader& entry) {
    SceneLayout::StandLayout stand;
    stand.Side = entry.Enumeration<Enum::FoodDirection>("side");
    stand.Position = Point(entry, "position");
    stand.Yaw = entry.Float("yaw", 0);
    const auto& places = entry.Array("places");
    // Places is a fixed array of two, so the count is settled before the loop indexes it.
    if (places.size() != 2) entry.Fail("a stand needs exactly two plate places");
    for (size_t i = 0; i < 2; ++i) stand.Places[i] = Point(entry, places[i], "place " + std::to_string(i));
    return stand;
}

SceneLayout::Lighting ReadLighting(const DesignReader& light) {
    // The fresh struct's own defaults serve as the fallbacks, so a file may set just the intensity
    // and keep the rest.
    SceneLayout::Lighting l;
    l.Rotation = Triple(light, "rotation", l.Rotation);
    l.Color = Triple(light, "color", l.Color);
    l.Intensity = light.Float("intensity", l.Intensity);
    l.Sky = Triple(light, "sky", l.Sky);
    l.Ground = Triple(light, "ground", l.Ground);
    l.Background = Triple(light, "background", l.Background);
    return l;
}

CameraView ReadCamera(const DesignReader& entry) {
    CameraView view{Point(entry, "position"), Point(entry, "lookAt"), entry.Float("fieldOfView")};
    if (view.FieldOfView <= 1.0f || view.FieldOfView >= 170.0f) entry.Fail("fieldOfView must lie between 1 and 170");
    // Closer than a millimetre, the two points give no usable viewing direction.
    if (glm::length(view.LookAt - view.Position) < 1e-3f) entry.Fail("lookAt must differ from position");
    return view;
}

}  // namespace

SceneLayout SceneLayout::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, kAsset);
    const DesignReader room(kAsset, json);
    SceneLayout layout;
    const DesignReader bounds = Member(room, json, "room");
    const std::vector<float> min = bounds.Floats("min"), max = bounds.Floats("max");
    if (min.size() != 2 || max.size() != 2) bounds.Fail("min and max must be points [x, z]");
    layout.RoomMin = {min[0], min[1]};
    layout.RoomMax = {max[0], max[1]};
    // The vec2 keeps z in its y. Equal sides fail too: min [0, 0] with max [4, 0] has no depth.
    if (layout.RoomMin.x >= layout.RoomMax.x || layout.RoomMin.y >= layout.RoomMax.y)
        bounds.Fail("min must lie below max");
    layout.WallHeight = bounds.Float("wallHeight", 3.0f);
    const auto& stands = room.Array("stands");
    for (size_t i = 0; i < stands.size(); ++i) {
        layout.Stands.push_back(
            ReadStand(DesignReader(std::string(kAsset) + " stand " + std::to_string(i), stands[i])));
    }
    layout.Bin = Point(Member(room, json, "bin"), "position");
    layout.Nodes = Points(room, "nodes");
    layout.WayPoints = Points(room, "waypoints");
    const auto& decor = room.Array("decor");
    for (size_t i = 0; i < decor.size(); ++i) {
        const DesignReader entry(std::string(kAsset) + " decor " + std::to_string(i), decor[i]);
        layout.Decorations.push_back(
            {entry.Text("kind", ""), Point(entry, "position"), entry.Float("yaw", 0), entry.Float("scale", 1)});
        if (layout.Decorations.back().Kind.empty()) entry.Fail("field 'kind' is missing");
    }
    if (room.Has("lighting")) layout.Light = ReadLighting(Member(room, json, "lighting"));
    const DesignReader cameras = Member(room, json, "cameras");
    // The enum decides which views must exist, and its numeric value is the slot in the array of
    // five, so another position needs a larger array as well.
    for (const auto& [position, name] : EnumValues<Enum::CameraPosition>()) {
        layout.Cameras[static_cast<size_t>(position)] =
            ReadCamera(Member(cameras, json.at("cameras"), std::string(name)));
    }
    return layout;
}

}  // namespace Tamri

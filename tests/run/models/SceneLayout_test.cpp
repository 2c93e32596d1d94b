/*
 * Checks how SceneLayout reads a scene from JSON. The shipped restaurant file shows that real data
 * loads, while a small layout built in code serves for optional lists and for broken entries. Each
 * broken case changes one entry of that layout and looks for its name in the DesignDataError, so
 * the small layout itself has to stay valid.
 */
#include "run/models/SceneLayout.h"
#include "data/DesignDataError.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Tamri::SceneLayout;

// Holds the required entries and leaves out nodes, waypoints and decor, which may be absent.
nlohmann::json Minimal() {
    // One camera record does for all five positions, because each position must be present but
    // their values may be the same.
    nlohmann::json camera = {{"position", {0, 10, -10}}, {"lookAt", {0, 0, 0}}, {"fieldOfView", 40}};
    // The single stand is wrapped with json::array so that it surely becomes a list of one and not
    // the bare object.
    return {{"room", {{"min", {-8, -6}}, {"max", {8, 6}}, {"wallHeight", 3}}},
            {"stands", nlohmann::json::array({{{"side", "Left"},
                                               {"position", {-3, 0, 5}},
                                               {"yaw", 180},
                                               {"places", {{-3.5, 1, 4.5}, {-2.5, 1, 4.5}}}}})},
            {"bin", {{"position", {6, 0, 4}}}},
            {"cameras",
             {{"MainMenu", camera},
              {"Restaurant", camera},
              {"ShopFirstPerson", camera},
              {"ShopIsometric", camera},
              {"Upgrade", camera}}}};
}

TEST(SceneLayout, ReadsTheRestaurantFile) {
    testsupport::Harness game;
    const auto text = platform::TextAsset::Load(platform::AssetSource::Default(), "scenes/Restaurant");
    ASSERT_TRUE(text);
    const SceneLayout layout = SceneLayout::FromJson(text->Text());
    // An ASSERT, because the lines below index both stands.
    ASSERT_EQ(layout.Stands.size(), 2u);
    EXPECT_EQ(layout.Stands[0].Side, Tamri::Enum::FoodDirection::Left);
    EXPECT_EQ(layout.Stands[1].Side, Tamri::Enum::FoodDirection::Right);
    EXPECT_GT(layout.RoomMax.x, layout.RoomMin.x);
    EXPECT_FALSE(layout.Decorations.empty());
    const auto& restaurant = layout.Cameras[static_cast<size_t>(Tamri::Enum::CameraPosition::Restaurant)];
    EXPECT_GT(restaurant.Position.y, 5.0f) << "the restaurant is seen from above";
}

TEST(SceneLayout, ReadsNodesAndWayPointsAsPointsOrRecordsWhenPresent) {
    nlohmann::json json = Minimal();
    // A missing list reads as empty, whereas a missing bin is refused below.
    EXPECT_TRUE(SceneLayout::FromJson(json.dump()).Nodes.empty());
    // Both forms may stand in one list: a bare point, and a record whose position counts. The
    // layout keeps only the point, so the directions do not show up in Nodes.
    json["nodes"] = {{1, 0, 2}, {{"position", {3, 0, 2}}, {"directions", {"Left"}}}};
    json["waypoints"] = {{0, 0, 0}};
    const SceneLayout layout = SceneLayout::FromJson(json.dump());
    ASSERT_EQ(layout.Nodes.size(), 2u);
    EXPECT_EQ(layout.Nodes[1], glm::vec3(3, 0, 2));
    EXPECT_EQ(layout.WayPoints.size(), 1u);
}

TEST(SceneLayout, NamesWhatIsWrong) {
    const std::vector<std::pair<std::function<void(nlohmann::json&)>, std::string>> cases = {
        {[](nlohmann::json& j) { j["cameras"].erase("Upgrade"); }, "Upgrade"},
        {[](nlohmann::json& j) { j["cameras"]["Restaurant"]["fieldOfView"] = 0; }, "fieldOfView"},
        {[](nlohmann::json& j) {
             j["stands"][0]["places"] = {{0, 0, 0}};
         },
         "two plate places"},
        {[](nlohmann::json& j) { j["stands"][0]["side"] = "Middle"; }, "Middle"},
        {[](nlohmann::json& j) {
             // The small layout's room ends at (8, 6), so a minimum of (9, 9) lies past it on both
             // axes.
             j["room"]["min"] = {9, 9};
         },
         "below"},
        {[](nlohmann::json& j) {
             // Two numbers do not make a point; the message gives the list's name and the index
             // from 0.
             j["nodes"] = {{1, 2}};
         },
         "nodes 0"},
        {[](nlohmann::json& j) { j.erase("bin"); }, "bin"},
        {[](nlohmann::json& j) {
             // A position alone is not enough for a decoration, which also has to say its kind.
             j["decor"] = {{{"position", {0, 0, 0}}}};
         },
         "kind"},
    };
    for (const auto& [breakIt, expected] : cases) {
        // Built anew for each case, so an earlier break cannot cause a later error.
        nlohmann::json json = Minimal();
        breakIt(json);
        try {
            SceneLayout::FromJson(json.dump());
            ADD_FAILURE() << "accepted a layout without " << expected;
        } catch (const Tamri::DesignDataError& e) {
            // The message need only contain the expected word. An exception of another type is not
            // caught and fails the test.
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace

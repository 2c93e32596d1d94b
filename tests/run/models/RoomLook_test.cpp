/*
 * Reads the shipped restaurant file through RoomLayout and checks the parts that a view and a run
 * both depend on. One test compares the layout with the raw JSON it came from. Another breaks one
 * entry at a time and expects a DesignDataError whose message names the culprit.
 */
#include "run/RoomLayout.h"
#include "data/DesignDataError.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Tamri::RoomLayout;

// The room file as the build ships it, to be broken one entry at a time.
nlohmann::json Shipped() {
    // The harness is needed only for the load; the parsed JSON that is returned does not depend on
    // it.
    testsupport::Harness game;
    const auto text = platform::TextAsset::Load(platform::AssetSource::Default(), "scenes/Restaurant");
    return nlohmann::json::parse(text->Text());
}

TEST(RoomLook, ReadsTheRestaurantFile) {
    testsupport::Harness game;
    const auto text = platform::TextAsset::Load(platform::AssetSource::Default(), "scenes/Restaurant");
    // An ASSERT, because the text is dereferenced next.
    ASSERT_TRUE(text);
    const RoomLayout layout = RoomLayout::FromJson(text->Text());
    ASSERT_EQ(layout.Stands.size(), 2u);
    EXPECT_EQ(layout.Stands[0].Side, Tamri::Enum::FoodDirection::Left);
    EXPECT_EQ(layout.Stands[1].Side, Tamri::Enum::FoodDirection::Right);
    EXPECT_GT(layout.RoomMax.x, layout.RoomMin.x);
    EXPECT_FALSE(layout.Decorations.empty());
    // Cameras is an array indexed by the value of the enum.
    const auto& restaurant = layout.Cameras[static_cast<size_t>(Tamri::Enum::CameraPosition::Restaurant)];
    EXPECT_GT(restaurant.Position.y, 5.0f) << "the restaurant is seen from above";
}

// The view marks the walkway and the way-points the run plays on: both come
// from the one reading of the file, in the file's order.
TEST(RoomLook, MarksTheSameNodesAndWaypointsTheRunUses) {
    const nlohmann::json file = Shipped();
    const RoomLayout layout = RoomLayout::FromJson(file.dump());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(layout.Nodes.size(), file["nodes"].size());
    for (size_t i = 0; i < layout.Nodes.size(); ++i) {
        const auto& at = file["nodes"][i]["position"];
        // Exact equality is fine here, since both sides turn the same JSON numbers into floats.
        EXPECT_EQ(layout.Nodes[i].Area.Position, glm::vec3(at[0], at[1], at[2])) << "node " << i;
    }
    EXPECT_EQ(layout.Waypoints.size(), file["waypoints"].size());
}

TEST(RoomLook, NamesWhatIsWrong) {
    const std::vector<std::pair<std::function<void(nlohmann::json&)>, std::string>> cases = {
        {[](nlohmann::json& j) { j["cameras"].erase("Upgrade"); }, "Upgrade"},
        {[](nlohmann::json& j) { j["cameras"]["Restaurant"]["fieldOfView"] = 0; }, "fieldOfView"},
        {[](nlohmann::json& j) {
             // One place where a stand needs two.
             j["stands"][0]["places"] = {{0, 0, 0}};
         },
         "two plate places"},
        {[](nlohmann::json& j) { j["stands"][0]["side"] = "Middle"; }, "Middle"},
        {[](nlohmann::json& j) {
             j["room"]["min"] = {9, 9};
         },
         "below"},
        {[](nlohmann::json& j) {
             // A point with two numbers instead of three. Nodes are counted from 0 in this
             // message.
             j["nodes"] = {{1, 2}};
         },
         "node 0"},
        {[](nlohmann::json& j) { j.erase("bin"); }, "bin"},
        {[](nlohmann::json& j) {
             j["decor"] = {{{"position", {0, 0, 0}}}};
         },
         "kind"},
    };
    for (const auto& [breakIt, expected] : cases) {
        // A fresh copy, so each case carries one break only.
        nlohmann::json json = Shipped();
        breakIt(json);
        try {
            RoomLayout::FromJson(json.dump());
            // Reached only when the broken layout was accepted. It records the failure without
            // throwing, so the next case still runs.
            ADD_FAILURE() << "accepted a layout without " << expected;
        } catch (const Tamri::DesignDataError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace

// Markers laid out over a busy room: no two cover each other or a food
// stand, each stays near the point it hangs over; and the layout's own rule
// on a few boxes.
#include "app/MarkerLayout.h"
#include "HudFixture.h"
#include "data/Helper.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "run/FoodBalloon.h"
#include "run/FoodStandBuilder.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/Poolers.h"
#include "run/RoomLayout.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Box = Tamri::MarkerLayout::Box;

// The pivot is taken off to reach the lower left corner: position (10, 20), pivot (0.5, 0) and
// size (40, 20) give (-10, 20) to (30, 40). SizeDelta is the true size only while the anchors meet
// in one point, and the boxes compare with those of Stands() only if that point is the canvas
// centre.
Box BoxOf(const platform::ui::RectTransform& rect) {
    const glm::vec2 min = rect.AnchoredPosition() - rect.Pivot() * rect.SizeDelta();
    return {min, min + rect.SizeDelta()};
}

struct MarkersLaidOut : hudtest::HudFixture {
    MarkersLaidOut() {
        // The stands come from the restaurant's own scene data, so the markers have to avoid them
        // where they really are.
        Tamri::BuildFoodStands(nullptr, *restaurant,
                               Tamri::RoomLayout::FromJson(runtest::AssetText("scenes/Restaurant")));
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        // Emptied so that the groups at the tables are just those the test seats; later rounds do
        // the same after PlayGame().
        restaurant->Queue.clear();
    }

    // Every table full: a family at each big one, a couple at each small one.
    void FillTheRoom() {
        for (Tamri::Table* table : restaurant->Tables) {
            table->SetGroup(table->Type == Tamri::Enum::Table::Big ? GroupType::Family : GroupType::Couple);
        }
        game.StepSeconds(1.1);
    }

    std::vector<std::pair<std::string, Box>> Shown(const Tamri::WorldMarkers::Layer& layer, const char* kind) const {
        std::vector<std::pair<std::string, Box>> boxes;
        // Only the first Used markers are on show; the rest of the list is spare and would give
        // false overlaps.
        for (size_t i = 0; i < layer.Used; ++i)
            boxes.emplace_back(kind + std::to_string(i), BoxOf(*layer.Markers[i].Rect));
        return boxes;
    }

    std::vector<Box> Stands() const {
        std::vector<Box> boxes;
        for (const Tamri::FoodStandController* stand : restaurant->FoodStands) {
            const platform::GameObject& look = stand->Model->GetGameObject();
            const platform::Mesh& mesh = *look.GetComponent<platform::MeshRenderer>()->GetMesh();
            // Starts inside out, the minimum at the largest float and the maximum at the lowest,
            // so the first corner sets both.
            Box box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
            // The three bits of c pick the larger or smaller bound on x, y and z: c = 5 takes the
            // largest x and z and the smallest y. All eight corners are projected, because under a
            // tilted camera with perspective any of them may be the outermost.
            for (int c = 0; c < 8; ++c) {
                const glm::vec3 local((c & 1) ? mesh.BoundsMax().x : mesh.BoundsMin().x,
                                      (c & 2) ? mesh.BoundsMax().y : mesh.BoundsMin().y,
                                      (c & 4) ? mesh.BoundsMax().z : mesh.BoundsMin().z);
                const glm::vec2 p = Tamri::Helper::WorldToScreenSpace(look.GetTransform().TransformPoint(local));
                box.Min = glm::min(box.Min, p);
                box.Max = glm::max(box.Max, p);
            }
            boxes.push_back(box);
        }
        return boxes;
    }

    void ExpectApart() {
        auto shown = Shown(markers->Bars(), "bar ");
        for (auto& entry : Shown(markers->Balloons(), "balloon ")) shown.push_back(entry);
        for (auto& entry : Shown(markers->Faces(), "face ")) shown.push_back(entry);
        // Without this check a room that showed no markers would pass.
        ASSERT_FALSE(shown.empty());
        const std::vector<Box> stands = Stands();
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a marker with itself. Bars,
            // balloons and faces are in one list, so different kinds are checked against each
            // other too.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " and " << shown[j].first;
            }
            for (const Box& stand : stands) EXPECT_FALSE(shown[i].second.Overlaps(stand)) << shown[i].first;
        }
    }
};

TEST_F(MarkersLaidOut, AFullRoomsBalloonsAndBarsCoverNeitherEachOtherNorAStand) {
    for (int seating = 0; seating < 4; ++seating) {
        SCOPED_TRACE("seating " + std::to_string(seating));
        FillTheRoom();
        // Three families of four and four couples of two, one balloon for each customer: 20.
        ASSERT_EQ(markers->Balloons().Used, 4u * 3 + 2u * 4);
        ExpectApart();
        // Each balloon near the customer it hangs over, and still there a frame later.
        std::vector<glm::vec2> first;
        for (size_t i = 0; i < markers->Balloons().Used; ++i) {
            const Tamri::FoodBalloon& balloon = *restaurant->BallonPooler->GetAllUsedObjects()[i];
            const glm::vec2 at = markers->Balloons().Markers[i].Rect->AnchoredPosition();
            EXPECT_LE(glm::distance(at, Tamri::Helper::WorldToScreenSpace(balloon.WorldPosition())),
                      Tamri::MarkerLayout::kReach);
            first.push_back(at);
        }
        // The positions must be exactly equal after three more frames, or the balloons would
        // jitter while nothing in the room has changed.
        game.StepFrames(3);
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(markers->Balloons().Markers[i].Rect->AnchoredPosition(), first[i]) << "balloon " << i;
        }
        // Served, the balloons go and the faces take their place when the groups stand up.
        ServeAllWaiting();
        ASSERT_TRUE(game.StepUntil([&] { return markers->Faces().Used > 0; }, 30));
        ExpectApart();
        // Leaving and starting again frees the tables, so that the next round can seat them all
        // anew.
        restaurant->ExitRestaurant();
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        restaurant->Queue.clear();
        game.StepFrames(1);
    }
}

TEST(MarkerLayout, EachMarkerTakesTheNearestFreeSpotItsLastSpotFirst) {
    Tamri::MarkerLayout layout;
    const Box bounds{{-200, -200}, {200, 200}};
    const Box square{{0, 0}, {40, 40}};
    layout.Begin(bounds);
    // The strip begins at y = 40, just where the square ends. Touching edges do not count as
    // covering, so the first marker may stay where it wants to be.
    layout.KeepClear({{-100, 40}, {100, 60}});
    EXPECT_EQ(layout.Place(square, {}), glm::vec2(0, 0)) << "free where it wants to be";
    // The first square is now taken. A shift of 40 to either side clears it, while going up would
    // need 60 to pass the strip. Going down 40 is just as near, but the side comes first.
    EXPECT_EQ(std::abs(layout.Place(square, {}).x), 40.0f) << "beside the first, not below it";
    // One side is still free at the same distance of 40, so only the last spot passed in can make
    // it choose the place below.
    EXPECT_EQ(layout.Place(square, {0, -40}), glm::vec2(0, -40)) << "its last spot, though another is as near";
    // Against the edge of the canvas it stays on it, covering least.
    layout.Begin({{0, 0}, {50, 50}});
    // The whole area is to be kept clear, so no free spot exists and the layout must still answer
    // with one inside the bounds.
    layout.KeepClear({{0, 0}, {50, 50}});
    // Place() returns a shift from the wanted box, not a position, so the (30, 30) is added again.
    // The box wanted, (30, 30) to (70, 70), sticks out by 20 and has to move back at least that
    // far on both axes.
    const Box placed = square.Moved(layout.Place(square.Moved({30, 30}), {}) + glm::vec2(30, 30));
    EXPECT_GE(placed.Min.x, 0.0f);
    EXPECT_GE(placed.Min.y, 0.0f);
    EXPECT_LE(placed.Max.x, 50.0f);
    EXPECT_LE(placed.Max.y, 50.0f);
}

}  // namespace

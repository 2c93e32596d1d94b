// The result popup as it is built for the game: the row of what a run earned
// shows only the kinds found, side by side in the kinds' order, and on a TV
// the remote's focus follows the double-coin offer's place when it ends.
#include "app/AdsManager.h"
#include "app/PopupGameOver.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "data/DataStatic.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "ui/MenuSelector.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Blueprints = std::map<BlueprintType, std::int32_t>;

class ResultPopup : public ::testing::Test {
protected:
    explicit ResultPopup(bool television = false) {
        platform::AndroidBridge::SetTelevision(television);
        platform::GameObject* manager = platform::GameObject::Create("Manager");
        auto* assets = manager->AddComponent<platform::AssetManager>();
        popups = manager->AddComponent<Tamri::PopupManager>();
        popups->StartRoutine(popups->LoadAssetAsync(*assets));
        game.StepUntil([&] { return popups->IsLoaded(); }, 1.0);
        auto instance = assets->InstantiateAsync<Tamri::PopupGameOver>(Tamri::PopupPrefabs::kGameOver, popups->Canvas());
        game.StepUntil([&] { return instance.IsDone(); }, 1.0);
        popup = instance.Result();
        popup->Ads = manager->AddComponent<Tamri::AdsManager>();
        testsupport::NewPlayer();
        Tamri::DataStatic::Instance()->IsDeviceHasPlayServices = true;
    }
    ~ResultPopup() override {
        Tamri::DataStatic::Instance()->IsDeviceHasPlayServices = false;
        platform::AndroidBridge::SetTelevision(false);
    }

    // The shown lines' amounts and left edges, left to right.
    std::vector<std::pair<std::string, float>> ShownLines() const {
        std::vector<std::pair<std::string, float>> lines;
        for (const auto& line : popup->BlueprintTexts) {
            if (!line.Object->ActiveSelf()) continue;
            lines.emplace_back(line.Amount->GetText(),
                               platform::ui::RectTransformOf(*line.Object).AnchoredPosition().x);
        }
        return lines;
    }

    std::string Focused() const {
        std::string focused;
        for (platform::ui::Button* button : popup->ButtonList) {
            const auto* selector = button->GetGameObject().GetComponent<Tamri::MenuSelector>();
            if (selector && selector->IsSelectActive()) focused += button->GetGameObject().Name();
        }
        return focused;
    }

    testsupport::Harness game;
    Tamri::PopupManager* popups = nullptr;
    Tamri::PopupGameOver* popup = nullptr;
};

struct RowCase {
    const char* name;
    Blueprints found;
    std::vector<std::string> amounts;  // the lines shown, left to right
};

TEST_F(ResultPopup, OnlyTheKindsFoundTakeRoomSideBySideInTheKindsOrder) {
    const RowCase cases[] = {
        {"a kind found none between two found",
         {{BlueprintType::Life, 2}, {BlueprintType::PatientCustomer, 0}, {BlueprintType::LuckyDay, 3},
          {BlueprintType::Food, 4}},
         {"+3", "+4", "+2"}},
        {"the first found none", {{BlueprintType::LuckyDay, 0}, {BlueprintType::Life, 1}}, {"+1"}},
        {"none found", {{BlueprintType::LuckyDay, 0}, {BlueprintType::Food, 0}}, {}},
    };
    const float coinWidth = popup->CoinContainer->SizeDelta().x;
    const float lineWidth = platform::ui::RectTransformOf(*popup->BlueprintTexts[0].Object).SizeDelta().x;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fuller result before must leave nothing behind.
        popup->Show(10, 1, {{BlueprintType::LuckyDay, 1}, {BlueprintType::PatientCustomer, 1},
                            {BlueprintType::Food, 1}, {BlueprintType::Life, 1}});
        popup->Show(100, 10, c.found);
        const auto lines = ShownLines();
        ASSERT_EQ(lines.size(), c.amounts.size());
        float edge = coinWidth;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].first, c.amounts[i]) << "line " << i;
            EXPECT_EQ(lines[i].second, edge) << "line " << i << " leaves a gap";
            edge += lineWidth;
        }
        EXPECT_EQ(popup->VisibleBlueprintLines(), static_cast<int>(c.amounts.size()));
        // The row is as wide as what it shows, so its parent centres exactly that.
        EXPECT_EQ(popup->ResourceRect->SizeDelta().x, edge);
    }
}

class ResultPopupOnTv : public ResultPopup {
protected:
    ResultPopupOnTv() : ResultPopup(true) {}

    void ShowWithOffer() {
        popup->Show(500, 50, {});
        game.StepSeconds(0.5);
        ASSERT_TRUE(popup->IsDoubleCoinOffered());
    }
};

TEST_F(ResultPopupOnTv, WhenTheOfferEndsTheFocusMovesToPlayAgainUnlessThePlayerMovedItAway) {
    ASSERT_NO_FATAL_FAILURE(ShowWithOffer());
    EXPECT_EQ(Focused(), "DoubleCoinButton");
    game.StepSeconds(6.0);
    EXPECT_FALSE(popup->IsDoubleCoinOffered());
    EXPECT_EQ(Focused(), "RetryButton");
    popup->DeactivatePopup();
    game.StepSeconds(1.0);

    // The next result with an offer opens on it; moved to "Main menu", the focus stays there.
    ASSERT_NO_FATAL_FAILURE(ShowWithOffer());
    EXPECT_EQ(Focused(), "DoubleCoinButton");
    popup->MainMenuButton->GetGameObject().GetComponent<Tamri::MenuSelector>()->SetSelect(true, true);
    popup->Buttons[0]->GetGameObject().GetComponent<Tamri::MenuSelector>()->SetSelect(false, true);
    game.StepSeconds(6.0);
    EXPECT_EQ(Focused(), "MainMenuButton");
    popup->DeactivatePopup();
    game.StepSeconds(1.0);

    // A result without an offer opens on play again.
    popup->Show(0, 0, {});
    game.StepSeconds(0.5);
    EXPECT_EQ(Focused(), "RetryButton");
}

}  // namespace

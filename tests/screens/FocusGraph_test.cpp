// Every view's focus graph, walked as the remote walks it: from the view's
// first focus, along the arrows' links (passing over hidden selectors), every
// enabled button must be reached, and from every selector reached the way
// back to the first focus must exist (no trap).
#include "app/GameScreen.h"
#include "app/MainMenu.h"
#include "app/PopupBase.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "screens/AchievementBoxSpecial.h"
#include "screens/AchievementScreen.h"
#include "screens/AchievementUI.h"
#include "screens/UpgradeRoomBuilder.h"
#include "screens/UpgradeRoomUI.h"
#include "support/Harness.h"
#include "ui/DefaultSelector.h"
#include "ui/MenuSelector.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::ui::Button;
using Tamri::MenuSelector;
using Direction = Tamri::Enum::SelectDirection;

constexpr Direction kArrows[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

std::string Name(const MenuSelector& selector) { return selector.GetGameObject().Name(); }

// What the arrows reach from start, as the focus moves: hidden selectors are passed over.
std::set<const MenuSelector*> Reach(const MenuSelector& start) {
    std::set<const MenuSelector*> reached{&start};
    std::deque<const MenuSelector*> open{&start};
    while (!open.empty()) {
        const MenuSelector* at = open.front();
        open.pop_front();
        for (Direction arrow : kArrows) {
            const MenuSelector* next = at->Next(arrow);
            if (next && reached.insert(next).second) open.push_back(next);
        }
    }
    return reached;
}

// The problems of the view's graph; empty when every enabled button can be
// reached and left again.
std::vector<std::string> Walk(GameObject& view) {
    auto* focus = view.GetComponent<Tamri::DefaultSelector>();
    if (!focus) return {view.Name() + " gives no first focus"};
    focus->Prepare();
    if (!focus->Default || !focus->Default->CanHoldFocus()) return {view.Name() + " opens on no usable selector"};
    std::vector<std::string> problems;
    const auto reached = Reach(*focus->Default);
    std::set<const Button*> pressable;
    for (const MenuSelector* selector : reached) {
        if (!Reach(*selector).contains(focus->Default)) problems.push_back("no way back from " + Name(*selector));
        pressable.insert(selector->GetClickButton());
    }
    std::vector<Button*> buttons;
    view.GetComponentsInChildren(buttons);
    for (const Button* button : buttons) {
        if (!button->IsInteractable()) continue;
        if (!pressable.contains(button)) problems.push_back(button->GetGameObject().Name() + " cannot be reached");
    }
    return problems;
}

class FocusGraphs : public ::testing::Test {
protected:
    FocusGraphs() {
        platform::AndroidBridge::SetTelevision(true);
        screen = GameObject::Create("Screen")->AddComponent<Tamri::GameScreen>();
        screen->ScreenOpeners["AchievementButton"] = [] {};
    }
    ~FocusGraphs() override { platform::AndroidBridge::SetTelevision(false); }

    testsupport::Harness game;
    Tamri::GameScreen* screen = nullptr;
};

TEST_F(FocusGraphs, TheMainMenuReachesEveryButtonWithAndWithoutTheRewardBox) {
    GameObject& menu = *Tamri::BuildMainMenu(game.World(), *screen)->Find(Tamri::kMainMenu);
    menu.SetActive(true);
    for (bool rewardWaits : {false, true}) {
        SCOPED_TRACE(rewardWaits ? "a reward box waits" : "no reward box");
        menu.Find("RewardButton")->SetActive(rewardWaits);
        EXPECT_EQ(Walk(menu), std::vector<std::string>{});
    }
}

TEST_F(FocusGraphs, TheAchievementScreenReachesEveryBoxAndItsClose) {
    Tamri::BuildAchievement(game.World(), *screen);
    GameObject& panel = *game.World().Find(std::string("AchievementCanvas/") + Tamri::kAchievementPanel);
    panel.SetActive(true);
    auto& ui = *panel.GetComponent<Tamri::AchievementUI>();
    static_cast<Tamri::AchievementBoxSpecial*>(ui.Boxes.back())->SetEmpty();
    platform::Settings::Default().Set("play_services_available", "true");
    ui.LinkSpecialBox();
    EXPECT_EQ(Walk(panel), std::vector<std::string>{});
    // Without the video there is no reveal: the remote leaves the special box out.
    platform::Settings::Default().Set("play_services_available", "false");
    ui.LinkSpecialBox();
    EXPECT_EQ(Walk(panel), std::vector<std::string>{"RevealButton cannot be reached"});
    platform::Settings::Default().Set("play_services_available", "true");
}

TEST_F(FocusGraphs, TheUpgradeRoomReachesItsTabsBoxesPowerUpRowAndClose) {
    Tamri::BuildUpgradeRoom(game.World(), *screen);
    GameObject& panel = *screen->Interfaces.back().Object;
    panel.SetActive(true);
    // A box's buy and equip buttons are a finger's; the remote presses the
    // box itself, which does what its shown button does.
    std::vector<std::string> fingersOnly;
    for (int box = 0; box < 3; ++box)
        fingersOnly.insert(fingersOnly.end(), {"BuyButton cannot be reached", "EquipButton cannot be reached"});
    EXPECT_EQ(Walk(panel), fingersOnly);
}

TEST_F(FocusGraphs, EverySharedPopupReachesEachOfItsButtons) {
    GameObject* manager = GameObject::Create("Manager");
    auto* assets = manager->AddComponent<platform::AssetManager>();
    auto* popups = manager->AddComponent<Tamri::PopupManager>();
    popups->StartRoutine(popups->LoadAssetAsync(*assets));
    ASSERT_TRUE(game.StepUntil([&] { return popups->IsLoaded(); }, 1.0));
    game.StepFrames(2);
    std::vector<Tamri::PopupBase*> all;
    popups->Canvas()->GetComponentsInChildren(all);
    ASSERT_GE(all.size(), 5u);
    for (Tamri::PopupBase* popup : all) {
        SCOPED_TRACE(popup->GetGameObject().Name());
        popup->ActivatePopup();
        ASSERT_TRUE(game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0));
        EXPECT_EQ(Walk(popup->GetGameObject()), std::vector<std::string>{});
        popup->DeactivatePopup();
        ASSERT_TRUE(game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0));
    }
}

}  // namespace

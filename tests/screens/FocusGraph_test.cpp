// Every view's focus graph, walked as the remote walks it: from the view's
// first focus, along the arrows' links (passing over hidden selectors), every
// enabled button must be reached, and from every selector reached the way
// back to the first focus must exist (no trap). The popups are also left with
// the back key: a page of the options goes back to the options first.
#include "app/GameScreen.h"
#include "app/MainMenu.h"
#include "app/Manager.h"
#include "app/PopupBase.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "screens/AchievementBoxSpecial.h"
#include "screens/AchievementScreen.h"
#include "screens/AchievementUI.h"
#include "screens/OptionsBuilder.h"
#include "screens/PauseBuilder.h"
#include "screens/PolicyUI.h"
#include "screens/PopupOption.h"
#include "screens/RateUsBuilder.h"
#include "screens/RewardBoxBuilder.h"
#include "screens/ShopBuilder.h"
#include "screens/UpgradeRoomBuilder.h"
#include "screens/UpgradeRoomUI.h"
#include "run/Restaurant.h"
#include "run/RestaurantBuilder.h"
#include "run/RoomLayout.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "ui/DefaultSelector.h"
#include "ui/FocusGroup.h"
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

// The order decides which selector is visited first, not which ones are found.
constexpr Direction kArrows[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

std::string Name(const MenuSelector& selector) { return selector.GetGameObject().Name(); }

// What the arrows reach from start, as the focus moves: hidden selectors are passed over.
std::set<const MenuSelector*> Reach(const MenuSelector& start) {
    // A breadth-first walk. The start counts as reached, so the first focus trivially finds its
    // way back to itself.
    std::set<const MenuSelector*> reached{&start};
    std::deque<const MenuSelector*> open{&start};
    while (!open.empty()) {
        const MenuSelector* at = open.front();
        open.pop_front();
        for (Direction arrow : kArrows) {
            const MenuSelector* next = at->Next(arrow);
            // A selector is marked when it is queued, not when it is taken out, so it enters the
            // queue once and links that run in circles still come to an end.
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
    // Has to run before Default is read. It is repeated on each walk, so a view can be changed and
    // walked again.
    focus->Prepare();
    if (!focus->Default || !focus->Default->CanHoldFocus()) return {view.Name() + " opens on no usable selector"};
    std::vector<std::string> problems;
    const auto reached = Reach(*focus->Default);
    std::set<const Button*> pressable;
    for (const MenuSelector* selector : reached) {
        // Links need not be mutual, so the way back is a walk of its own from each selector: if A
        // leads to B but B leads nowhere, B is reached and still reported as a trap.
        if (!Reach(*selector).contains(focus->Default)) problems.push_back("no way back from " + Name(*selector));
        // Pressing is judged by the button a selector clicks, which may sit on another object than
        // the selector itself.
        pressable.insert(selector->GetClickButton());
    }
    // Taken from the view's tree and not from the links, so that a button no selector knows about
    // is noticed. The problems follow the order of the tree, which matters to tests that compare
    // the whole list.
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
        // Set before the screen and the views are built, so that they are built for the remote.
        platform::AndroidBridge::SetTelevision(true);
        screen = GameObject::Create("Screen")->AddComponent<Tamri::GameScreen>();
        // An opener that does nothing: these tests walk the links and need no achievement screen
        // behind the button.
        screen->ScreenOpeners["AchievementButton"] = [] {};
    }
    // Shared by the whole process, so it is put back for the tests that follow.
    ~FocusGraphs() override { platform::AndroidBridge::SetTelevision(false); }

    // As a member it exists before the constructor's body runs, which already creates objects.
    testsupport::Harness game;
    Tamri::GameScreen* screen = nullptr;
};

TEST_F(FocusGraphs, TheMainMenuReachesEveryButtonWithAndWithoutTheRewardBox) {
    GameObject& menu = *Tamri::BuildMainMenu(game.World(), *screen)->Find(Tamri::kMainMenu);
    menu.SetActive(true);
    for (bool rewardWaits : {false, true}) {
        SCOPED_TRACE(rewardWaits ? "a reward box waits" : "no reward box");
        // The same menu is walked in both states, so its links must pass over the reward button
        // when it is hidden and lead to it when it is shown.
        menu.Find("RewardButton")->SetActive(rewardWaits);
        EXPECT_EQ(Walk(menu), std::vector<std::string>{});
    }
}

TEST_F(FocusGraphs, TheAchievementScreenReachesEveryBoxAndItsClose) {
    Tamri::BuildAchievement(game.World(), *screen);
    GameObject& panel = *game.World().Find(std::string("AchievementCanvas/") + Tamri::kAchievementPanel);
    panel.SetActive(true);
    auto& ui = *panel.GetComponent<Tamri::AchievementUI>();
    // The cast relies on the special box being the last in Boxes; another order would make it
    // invalid without any error here.
    static_cast<Tamri::AchievementBoxSpecial*>(ui.Boxes.back())->SetEmpty();
    // Set before LinkSpecialBox, whose linking depends on it. The second half changes the setting
    // and has to link again for the same reason.
    platform::Settings::Default().Set("play_services_available", "true");
    ui.LinkSpecialBox();
    EXPECT_EQ(Walk(panel), std::vector<std::string>{});
    // Without the video there is no reveal: the remote leaves the special box out.
    platform::Settings::Default().Set("play_services_available", "false");
    ui.LinkSpecialBox();
    // The button is still enabled, so the walk reports it. Expecting exactly this one entry also
    // proves that leaving the box out cuts off nothing else.
    EXPECT_EQ(Walk(panel), std::vector<std::string>{"RevealButton cannot be reached"});
    // Restored so that the changed setting does not reach later tests.
    platform::Settings::Default().Set("play_services_available", "true");
}

TEST_F(FocusGraphs, TheUpgradeRoomReachesItsTabsBoxesPowerUpRowAndClose) {
    Tamri::BuildUpgradeRoom(game.World(), *screen);
    // The last entry is the one the builder has just added.
    GameObject& panel = *screen->Interfaces.back().Object;
    panel.SetActive(true);
    // A box's buy and equip buttons are a finger's; the remote presses the
    // box itself, which does what its shown button does.
    std::vector<std::string> fingersOnly;
    // Three boxes with two entries each give six expected problems. The comparison minds order and
    // number, so another box or a changed order of the buttons fails the test.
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
    // Guards the loop below, which would pass without checking anything if no popups were found.
    ASSERT_GE(all.size(), 5u);
    for (Tamri::PopupBase* popup : all) {
        SCOPED_TRACE(popup->GetGameObject().Name());
        popup->ActivatePopup();
        // The flag stays up while a popup opens or closes. It is static and shared by all popups,
        // so each one has to finish before it is walked and again before the next is shown.
        ASSERT_TRUE(game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0));
        EXPECT_EQ(Walk(popup->GetGameObject()), std::vector<std::string>{});
        popup->DeactivatePopup();
        ASSERT_TRUE(game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0));
    }
}


TEST_F(FocusGraphs, TheShopReachesItsTabsSlotsAndClose) {
    testsupport::LoadPlayerTables();
    testsupport::NewPlayer();
    // BuildShop returns the opener, and the second pair of brackets calls it. The tables and the
    // player have to be there by then.
    Tamri::BuildShop(game.World(), *screen)();
    GameObject& panel = *screen->Interfaces.back().Object;
    // A slot's card and buy button are a finger's; the remote presses the
    // slot itself, which does what they do.
    const std::set<std::string> fingersOnly{"ClickButton cannot be reached", "BuyButton cannot be reached"};
    // Compared by name and not as a list, so the number of slots may change; any problem with
    // another name still fails.
    for (const std::string& problem : Walk(panel)) EXPECT_TRUE(fingersOnly.contains(problem)) << problem;
}

// The popups over a loaded root manager, as the game builds them, and the
// remote's keys.
class PopupGraphs : public FocusGraphs {
protected:
    // A constructor cannot use the ASSERT macros, so a load that does not finish in time is not
    // reported here but shows up in the tests themselves.
    PopupGraphs() {
        testsupport::LoadPlayerTables();
        testsupport::NewPlayer();
        manager.StartRoutine(manager.LoadAssetsAsync());
        game.StepUntil([&] { return manager.IsLoaded(); }, 2.0);
    }
    // Cleared after each test, whether or not it set the value, so that the tuning button does not
    // appear in the next one's options.
    ~PopupGraphs() override { platform::Settings::Default().Set("developer_tuning", ""); }

    // Shown, its opening animation done and its first focus given.
    void Settle() {
        // These frames let the opening or closing begin. Without them the flag could still be down
        // from before, and the wait would end at once.
        game.StepFrames(2);
        ASSERT_TRUE(game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0));
        // The first focus is given after the animation, so a few more frames pass before anyone
        // asks for it. A failed ASSERT leaves just this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        game.StepFrames(2);
    }
    void Back() {
        keys.TapKey(platform::KeyCode::Escape);
        Settle();
    }
    // The remote's way to a button: the focus on it, then OK.
    void PressWithRemote(Tamri::FocusGroup& group, Button& button) {
        // The focus is set directly instead of being walked there, since Walk covers the way. The
        // frame in between lets it take hold before OK is pressed.
        group.Focus(&button);
        game.StepFrames(1);
        keys.TapKey(platform::KeyCode::JoystickButton0);
        Settle();
    }
    // The name must belong to an object under the popup canvas, as the result of Find is
    // dereferenced unchecked.
    GameObject& Popup(const char* name) { return *manager.Popup->Canvas()->Find(name); }
    std::string TopPopup() const {
        const auto& stack = Tamri::PopupBase::PopupStack();
        // The popup opened last is at the back of the stack; an empty name means that none is
        // open.
        return stack.empty() ? "" : stack.back()->GetGameObject().Name();
    }
    std::string FocusedName() {
        const MenuSelector* focused = MenuSelector::Focused(game.World());
        return focused ? Name(*focused) : "";
    }

    // Initialised after the base class has been constructed, so the harness is already running
    // when the manager is asked for.
    Tamri::Manager& manager = *Tamri::Manager::Instance();
    platform::ScriptedInput keys{game.World()};
};

TEST_F(PopupGraphs, EachPageOfTheOptionsHoldsTheFocusAndTheBackKeyLeavesThePageFirst) {
    Tamri::BuildOptions(game.World(), *screen)();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_EQ(TopPopup(), "PopupOption");
    auto& options = *Popup("PopupOption").GetComponent<Tamri::PopupOption>();
    EXPECT_EQ(FocusedName(), "MusicSelector");
    EXPECT_EQ(Walk(options.GetGameObject()), std::vector<std::string>{});
    EXPECT_EQ(options.TuningButton, nullptr) << "only a developer setting shows the tuning panel";
    // The policy as the content server would answer it, at once.
    options.PolicyUI->Fetch = [](Tamri::PolicyUI::Answer answer) {
        Tamri::PolicyReturnData policy;
        policy.content = "We keep what the game needs.";
        answer(policy);
    };
    struct Page {
        Button* entry;
        const char* focus;
    };
    // The pages that merely show something open on their back button, the consent page on its
    // toggle.
    for (const Page& page : {Page{options.CreditsButton, "CreditBackButton"},
                             Page{options.PrivacyButton, "PolicyBackButton"},
                             Page{options.ConsentButton, "ConsentToggle"}}) {
        const std::string entry = page.entry->GetGameObject().Name();
        SCOPED_TRACE(entry);
        ASSERT_NO_FATAL_FAILURE(PressWithRemote(*options.DefaultSelector, *page.entry));
        // The options' own content is hidden behind the page, so the walk below covers the page
        // and would report a link leading nowhere usable.
        EXPECT_FALSE(options.OptionObject->ActiveSelf());
        EXPECT_EQ(FocusedName(), page.focus) << "the page takes the remote's focus";
        EXPECT_EQ(Walk(options.GetGameObject()), std::vector<std::string>{});
        // Pressed once it leaves the page and keeps the popup open; the press after the loop is
        // the one that closes the options.
        Back();
        EXPECT_EQ(TopPopup(), "PopupOption");
        EXPECT_TRUE(options.OptionObject->ActiveSelf());
        EXPECT_EQ(FocusedName(), entry) << "the focus comes back where it left";
    }
    Back();
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(PopupGraphs, WithTheDeveloperSettingTheTuningPanelJoinsTheOptionsAndIsWalkedToo) {
    // Has to be set before the options are built, because the button exists only with it.
    platform::Settings::Default().Set("developer_tuning", "true");
    Tamri::BuildOptions(game.World(), *screen)();
    ASSERT_NO_FATAL_FAILURE(Settle());
    auto& options = *Popup("PopupOption").GetComponent<Tamri::PopupOption>();
    ASSERT_NE(options.TuningButton, nullptr);
    EXPECT_EQ(Walk(options.GetGameObject()), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(PressWithRemote(*options.DefaultSelector, *options.TuningButton));
    // Unlike the pages above, the tuning panel is a popup of its own on top of the stack, so the
    // back key closes it and uncovers the options with their focus.
    ASSERT_EQ(TopPopup(), "PopupTuning");
    EXPECT_EQ(Walk(Popup("PopupTuning")), std::vector<std::string>{});
    Back();
    EXPECT_EQ(TopPopup(), "PopupOption");
    EXPECT_EQ(FocusedName(), "TuningButton");
}

TEST_F(PopupGraphs, ThePauseReachesItsVolumesAndButtonsAndTheBackKeyResumes) {
    // The room the game builds, so that leaving for the menu has a shift to end.
    auto layout = platform::TextAsset::Load(platform::AssetSource::Default(), "scenes/Restaurant");
    // Built from the same layout asset as the scene and handed to the screen before the pause is
    // built.
    screen->Restaurant = Tamri::BuildRestaurant(nullptr, Tamri::RoomLayout::FromJson(layout->Text()));
    screen->Restaurant->Screen = screen;
    // The opener is kept because it is called twice: once to resume with the back key, once to
    // leave for the menu.
    auto open = Tamri::BuildPause(game.World(), *screen);
    open();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The pause stops the clock by a time scale of 0. Both ways out have to set it back to 1, or
    // the game would stay frozen behind a closed popup.
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_EQ(FocusedName(), "ResumeButton");
    EXPECT_EQ(Walk(Popup("PopupPause")), std::vector<std::string>{});
    Back();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    // Leaving for the menu ends the shift that the pause held.
    open();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // Pressed directly and not with the remote; what matters here is what the button does.
    Popup("PopupPause").Find("Content/MainMenuButton")->GetComponent<Button>()->Press();
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(PopupGraphs, TheRateUsQuestionReachesBothAnswersAndTheBackKeySaysLater) {
    Tamri::DataSelf::Instance()->User->PlayGameCount = 5;
    Tamri::BuildRateUs(game.World(), *screen)();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_EQ(TopPopup(), "PopupRateUs");
    EXPECT_EQ(FocusedName(), "RateButton");
    EXPECT_EQ(Walk(Popup("PopupRateUs")), std::vector<std::string>{});
    Back();
    EXPECT_EQ(TopPopup(), "");
    // Answering later must not mark the player as having rated.
    EXPECT_FALSE(Tamri::DataSelf::Instance()->User->IsAlreadyRate);
}

TEST_F(PopupGraphs, TheGameOverTheCrossPromotionAndTheRewardBoxReachEachOfTheirButtons) {
    auto gameOver = manager.Assets->InstantiateAsync<Tamri::PopupBase>(Tamri::PopupPrefabs::kGameOver,
                                                                       manager.Popup->Canvas());
    auto promotion = manager.Assets->InstantiateAsync<Tamri::PopupBase>(Tamri::PopupPrefabs::kCrossPromotion,
                                                                        manager.Popup->Canvas());
    // Both loads are started before the wait, and their results are read only once both are done.
    ASSERT_TRUE(game.StepUntil([&] { return gameOver.IsDone() && promotion.IsDone(); }, 1.0));
    Tamri::BuildRewardBox(game.World(), *screen);
    // The reward box has a canvas of its own, so it is looked up in the world and not under the
    // popup manager's canvas.
    GameObject& box = *game.World().Find("RewardBoxCanvas/PopupRewardBox");
    for (Tamri::PopupBase* popup : {gameOver.Result(), promotion.Result(), box.GetComponent<Tamri::PopupBase>()}) {
        SCOPED_TRACE(popup->GetGameObject().Name());
        popup->ActivatePopup();
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_EQ(Walk(popup->GetGameObject()), std::vector<std::string>{});
        // Closed and settled before the next one opens, so that each is walked alone.
        popup->DeactivatePopup();
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
}

}  // namespace

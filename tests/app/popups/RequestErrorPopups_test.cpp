// The request channel's error popups drawn by the game's own information popup.
#include "app/RequestErrorPopups.h"
#include "app/PopupBase.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class RequestPopupsTest : public ::testing::Test {
protected:
    RequestPopupsTest() {
        platform::GameObject* manager = platform::GameObject::Create("Manager");
        auto* assets = manager->AddComponent<platform::AssetManager>();
        popups = manager->AddComponent<Tamri::PopupManager>();
        popups->StartRoutine(popups->LoadAssetAsync(*assets));
        game.StepUntil([&] { return popups->IsLoaded(); }, 1.0);
        game.StepFrames(2);
    }

    // Presses the popup's button once its show animation has ended.
    void Press(Tamri::PopupInfo& info) {
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
        info.PressClose();
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
    }

    testsupport::Harness game;
    Tamri::PopupManager* popups = nullptr;
};

TEST_F(RequestPopupsTest, TheChannelsPopupsAreInformationPopupsWhoseButtonHandsOn) {
    ASSERT_TRUE(popups->IsLoaded());
    // Info() hands out a clean popup: keep the one object, read it after each show.
    Tamri::PopupInfo& info = popups->Info();
    Tamri::RequestErrorPopups shown(*popups);
    int pressed = 0;
    shown.ShowInformation("NoConnection", [&] { ++pressed; });
    EXPECT_EQ(info.InfoKey(), "NoConnection");
    EXPECT_TRUE(info.GetGameObject().ActiveSelf());
    Press(info);
    EXPECT_EQ(pressed, 1);

    shown.ShowRequestError(1004, [&] { ++pressed; });
    EXPECT_TRUE(info.GetGameObject().ActiveSelf());
    EXPECT_NE(info.InfoText->GetText().find("1004"), std::string::npos) << info.InfoText->GetText();
    Press(info);
    EXPECT_EQ(pressed, 2);
}

}  // namespace

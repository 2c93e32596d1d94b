#pragma once
// The game scene's one screen (to the run, its RunScreen). It drives the
// start-up from the managers' assets to the open main menu with the loading
// bar as its progress; it switches the panels (main menu, restaurant HUD, and the meta-game screens
// as they join) in step with the camera's moves; it shows the run's HUD
// (lives, the sliding score, the level label, the power-up bar and its fire
// panel, the combo counter); it takes a finished run through the game-over
// flow; and in the main menu it answers the back key with the exit question.
//
// The widgets are set when the scene is built (BuildRunHud, BuildMainMenu); a
// screen without them keeps the same figures and shows nothing. A screen
// whose start-up is never begun (a shift started at once) only records the
// finished runs.
#include "app/GameOverFlow.h"
#include "app/ScreenBase.h"
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "platform/core/Routine.h"
#include "run/RunOverlays.h"
#include "run/RunScreen.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class Text;
class Toggle;
}  // namespace platform::ui

namespace platform {
class GameObject;
}

namespace Tamri {

class CameraRig;
class DynamicContainer;
class DefaultSelector;
class MenuSelector;
class LoadingUI;
class NotificationUI;
class PopupGameOver;
class Localization;
class PlayerCombo;
class PlayerController;
class PlayerSinglePowerUp;
class PowerUpBar;
class Restaurant;
class SlidingNumber;
class TutorialDriver;

class GameScreen : public ScreenBase, public RunScreen, public RunOverlays {
public:
    struct GameOver {
        std::int32_t Score = 0;
        std::int32_t Coin = 0;
        std::map<BlueprintType, std::int32_t> Blueprints;
    };

    struct Interface {
        Enum::Interface Type = Enum::Interface::Empty;
        platform::GameObject* Object = nullptr;
    };

    static GameScreen* GetInstance() { return dynamic_cast<GameScreen*>(ScreenBase::GetInstance()); }

    Tamri::LoadingUI* LoadingUI = nullptr;
    std::vector<Interface> Interfaces;
    // The main camera's mover; its "position" is the camera's CameraPosition.
    CameraRig* MainCameraAnimator = nullptr;
    SlidingNumber* MainMenuCoin = nullptr;
    SlidingNumber* MainMenuScore = nullptr;
    std::vector<platform::GameObject*> DisabledObjectInMainMenu;
    platform::GameObject* PauseButton = nullptr;
    // The main menu's first focus, given as the loading screen goes: the play button.
    Tamri::DefaultSelector* DefaultSelector = nullptr;
    MenuSelector* PlaySelector = nullptr;
    // The main menu's markers of what can be done.
    NotificationUI* Notification = nullptr;
    bool IsAndroidTv = false;
    // What the meta-game screens registered (MenuScreens), by the button that opens each.
    std::map<std::string, std::function<void()>> ScreenOpeners;
    Tamri::PopupGameOver* PopupGameOver = nullptr;
    // The guide, when one is built into the scene (TutorialDriver::Build).
    TutorialDriver* Tutorial = nullptr;
    // The result's way through the server to the game-over popup.
    Tamri::GameOverFlow GameOverFlow;

    // Creation and the start sequence: the managers and data containers, the
    // loading screen, the managers' assets, the texts, the catalogue and the
    // sign-in, then the main menu.
    void BeginStartUp();
    bool IsStartUpBegun() const { return startUpBegun_; }

    void SetActiveUI(Enum::Interface type);
    // The first panel, in the order of Interfaces, that is shown; null for none.
    const Interface* GetActiveInterface() const;
    bool IsActiveInterface(Enum::Interface type) const;
    void SetCameraPosition(Enum::CameraPosition position, Enum::Interface type, std::function<void()> callback);
    void OnCameraFinishAnimating();
    void SetMainMenu();
    void GoToMainMenu();
    void GoToRestaurant();
    void SetActiveObjectInMainMenu(bool isActive);
    void ShowGoogleLeaderboard();

    Tamri::Restaurant* Restaurant = nullptr;
    Tamri::PlayerCombo* PlayerCombo = nullptr;
    Tamri::PlayerController* Player = nullptr;
    // Written by the run ("LEVEL 3"); the level label follows it.
    std::string RestaurantLevelText;
    platform::ui::Text* RestaurantLevelLabel = nullptr;
    Tamri::PlayerSinglePowerUp* PlayerPowerUp = nullptr;
    std::vector<platform::ui::Toggle*> LifeToggle;
    DynamicContainer* LifeContainer = nullptr;
    SlidingNumber* ScoreSliding = nullptr;
    Tamri::PowerUpBar* PowerUpBar = nullptr;

    // Enters the restaurant: the score and the bar start from 0, the waiter
    // takes his place, a run begins and the fire button shows the chosen power-up.
    void SetRestaurant();

    // Shows number lives; with isSetWidth the row is sized to number slots.
    void SetLife(std::int32_t number, bool isSetWidth) override;
    std::int32_t LivesShown() const { return livesShown_; }
    std::int32_t LifeSlots() const { return lifeSlots_; }

    void SetScore(std::int32_t score);
    // Adds to the score and charges the power-up bar.
    void AddScore(std::int32_t score) override;
    // The whole score, even while the display is still counting up to it.
    std::int32_t GetScore() const override { return score_; }
    // Sets the bar's charge for a score; the fire panel is shown exactly while the bar is full.
    void SetPowerUpBar(std::int32_t score) override;
    void SetLevelText(const std::string& text) override { RestaurantLevelText = text; }

    // Hands a finished run to the game-over flow.
    void ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                           const std::map<BlueprintType, std::int32_t>& blueprints) override;
    const std::vector<GameOver>& GameOvers() const { return gameOvers_; }

    // What the run's back key and the remote's OK look at: the popup stack,
    // the loading screen, the panels as they are and the guide's step.
    // ShowPause opens the pause popup registered as "PauseButton" (the HUD's
    // pause button does the same); a shift started without the frame pauses
    // with the run's stand-in, counted as an open popup while it holds the run.
    bool IsPopupOpen() const override;
    bool IsPopupClosing() const override;
    bool IsLoadingShown() const override;
    Enum::Interface ActiveInterface() const override;
    int TutorialStep() const override;
    void ShowPause() override;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    platform::Routine StartSequence();
    platform::Routine AfterSignIn();
    Localization& LoadLocalization();
    platform::Routine LoadGameOverPopup();
    void OnLoadingDone();
    void ShowPowerUpPanel();
    bool ShouldAskExit() const;
    void AskExit();
    void RecordShownPanel();

    bool startUpBegun_ = false;
    std::function<void()> onCameraFinishAnimating_;
    Enum::Interface recordedPanel_ = Enum::Interface::Empty;

    std::int32_t livesShown_ = 0;
    std::int32_t lifeSlots_ = 0;
    std::int32_t score_ = 0;
    std::vector<GameOver> gameOvers_;
};

}  // namespace Tamri

/*
 * Drives the game's screen from start-up to the end of a shift. A start-up routine loads assets,
 * the game-over popup, texts and design data, waits for sign-in and then opens the main menu.
 * After that, menu and restaurant are entered through SetMainMenu and SetRestaurant, while
 * SetCameraPosition hides the panels during the camera's move and shows the requested one on
 * arrival. Score, lives and the power-up panel are pushed in by the run, and a finished run is
 * passed on to GameOverFlow. Many linked objects may be absent, which lets a shift run without the
 * full application around it.
 */
#include "app/GameScreen.h"

#include "app/AudioManager.h"
#include "app/LoadingUI.h"
#include "app/NotificationUI.h"
#include "app/Manager.h"
#include "server/DeviceTokenStore.h"
#include "server/RequestManager.h"
#include "app/PopupBase.h"
#include "app/PopupGameOver.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "app/PopupSelection.h"
#include "app/ScreenLog.h"
#include "app/TutorialDriver.h"
#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/Helper.h"
#include "data/Localization.h"
#include "platform/app/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "run/CameraRig.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"
#include "ui/DefaultSelector.h"
#include "ui/LocalizedText.h"

#include <stdexcept>
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "run/FoodStandController.h"
#include "run/PlayerController.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/PowerUpBar.h"
#include "run/Restaurant.h"
#include "run/RunPauseStandIn.h"
#include "ui/DynamicContainer.h"
#include "ui/SlidingNumber.h"
#include "ui/TransitionAnimation.h"

namespace Tamri {

// Call once: each call would add another camera listener and start another start-up routine.
// Manager and DataSelf must exist already. The token store is set before the routine starts, so it
// is in place when the login sequence runs.
void GameScreen::BeginStartUp() {
    startUpBegun_ = true;
    IsAndroidTv = Helper::IsAndroidTv();
    Manager& manager = *Manager::Instance();
    // The player's records post through the game's own channel, which keeps
    // its refresh token in the device record.
    DataSelf::Instance()->Request = manager.Request;
    manager.Request->SetTokenStore(DeviceTokenStore());
    DataStatic::Instance();
    if (MainCameraAnimator) {
        MainCameraAnimator->OnFinishAnimating.Add([this](Enum::CameraPosition) { OnCameraFinishAnimating(); });
    }
    if (LoadingUI) LoadingUI->Initialize([this] { OnLoadingDone(); });
    StartRoutine(StartSequence());
}

void GameScreen::OnLoadingDone() {
    if (DefaultSelector) DefaultSelector->SetActiveRoutine();
    // A new player's first shift is the guided one.
    if (Tutorial) {
        Tutorial->CheckTutorial(Enum::TutorialStatus::Intro,
                                [](Enum::TutorialStatus saved) { return saved == Enum::TutorialStatus::NotYet; });
    }
}

// Each step waits for the one before, because later steps use its results: the text table goes
// into the design data, and the menu needs the player's records. MaxProgress rises with the steps,
// from 0.1 to 0.2 to 0.3, is then set by the login, and reaches 1.0 in AfterSignIn. If the design
// data fails to load, the routine ends at 0.2 and IsInitialize is not set here.
platform::Routine GameScreen::StartSequence() {
    Manager& manager = *Manager::Instance();
    co_await manager.LoadAssetsAsync();
    co_await LoadGameOverPopup();
    if (LoadingUI) LoadingUI->MaxProgress = 0.1f;
    Localization& localization = LoadLocalization();
    if (LoadingUI) LoadingUI->MaxProgress = 0.2f;
    DataStatic& data = *DataStatic::Instance();
    if (!data.IsInitialized()) {
        co_await data.InitializeAsync(*manager.Assets, &localization.Table());
        // The catalogue has logged what it lacks; without it nothing can be shown.
        if (!data.IsInitialized()) co_return;
    }
    if (LoadingUI) LoadingUI->MaxProgress = 0.3f;
    LoginManager& login = *manager.Login;
    // The login manager keeps this function and calls it as its own steps advance, so the loading
    // screen is checked at each call.
    login.SetLoadingCeiling = [this](float ceiling) {
        if (LoadingUI) LoadingUI->MaxProgress = ceiling;
    };
    bool signedIn = false;
    // The lambda writes to a local of this coroutine. That local stays alive because the routine
    // is suspended on the next line until the flag is set, and a callback that comes at once works
    // just as well as one that comes frames later.
    login.DoLoginSequence([&signedIn] { signedIn = true; });
    co_await platform::WaitUntil{[&signedIn] { return signedIn; }};
    co_await AfterSignIn();
}

// Creates the popup and wires GameOverFlow to the popups, the server and the restaurant. It is
// awaited before sign-in, so the flow is ready before the menu can start a shift.
platform::Routine GameScreen::LoadGameOverPopup() {
    Manager& manager = *Manager::Instance();
    PopupGameOver = co_await manager.Assets->InstantiateAsync<Tamri::PopupGameOver>(PopupPrefabs::kGameOver,
                                                                                    manager.Popup->Canvas());
    PopupGameOver->OnMainMenu = [this] { GoToMainMenu(); };
    PopupGameOver->OnRetry = [this] { GoToRestaurant(); };
    GameOverFlow.Popups = manager.Popup;
    GameOverFlow.Channel = manager.Request;
    GameOverFlow.GameOverPopup = PopupGameOver;
    GameOverFlow.Restaurant = Restaurant;
    // Capturing the reference binds to the Manager object itself and not to this routine's local
    // name, so the function remains usable after the routine has ended.
    GameOverFlow.IsPlatformLogin = [&manager] { return manager.Login->IsPlatformLogin(); };
    GameOverFlow.Channel = manager.Request;
    GameOverFlow.CanConnectToServer = [&manager](std::function<void(bool)> answer) {
        manager.Request->CanConnectToServer(std::move(answer));
    };
    GameOverFlow.GoToMainMenu = [this] { GoToMainMenu(); };
}

// The texts live with the player's records, for the whole application; the
// device record names the language once it is loaded, a run's --language
// stands over it.
Localization& GameScreen::LoadLocalization() {
    platform::GameObject& records = DataSelf::Instance()->GetGameObject();
    // An existing component is reused, so its texts are refreshed only when it is first added.
    Localization* localization = records.GetComponent<Localization>();
    if (!localization) {
        localization = records.AddComponent<Localization>();
        localization->Refresh();
    }
    if (const auto language = platform::Settings::Default().Get("language")) {
        // Only the value "id" selects Indonesian; any other value given for the setting selects
        // English.
        localization->SetCurrentLanguage(*language == "id" ? "Indonesian" : "English");
    }
    // The popups were built before the texts were there.
    for (LocalizedText* text : GetWorld().FindObjectsOfType<LocalizedText>(true)) text->Render();
    return *localization;
}

// Runs once the records are loaded, since SetMainMenu reads the player's coins and high score.
// IsInitialize is set only after the menu has been prepared.
platform::Routine GameScreen::AfterSignIn() {
    if (AudioManager* audio = Manager::Instance()->Audio) audio->PlayTheme();
    if (Tutorial) co_await Tutorial->Initialize();
    if (Restaurant) Restaurant->StartMainMenuObstacleSpawn();
    SetMainMenu();
    if (PauseButton) PauseButton->SetActive(!IsAndroidTv);
    if (LoadingUI) LoadingUI->MaxProgress = 1.0f;
    IsInitialize = true;
    platform::Time::SetVSyncCount(0);
    platform::Time::SetTargetFrameRate(60);
    co_return;
}

// Shows the panels of the given type and hides the rest. Passing Empty hides them all as long as
// no panel is registered under that type.
void GameScreen::SetActiveUI(Enum::Interface type) {
    for (const Interface& panel : Interfaces) {
        if (panel.Object) panel.Object->SetActive(panel.Type == type);
    }
}

// A panel is recorded as shown when it still is at the end of a frame: the
// restaurant's HUD switched on and at once hidden for the camera's move is
// shown once, when the camera has arrived.
void GameScreen::RecordShownPanel() {
    const Enum::Interface shown = ActiveInterface();
    // Compares with the last frame's panel, and an empty screen counts as a change. Main menu,
    // nothing, then main menu again therefore records the main menu twice, while a panel that
    // stays up is recorded once.
    if (shown == recordedPanel_) return;
    recordedPanel_ = shown;
    if (shown != Enum::Interface::Empty) ScreenLog::Record(EnumName(shown));
}

// Returns the first panel that is really visible, so one that is switched on under a hidden parent
// does not count. The pointer refers into Interfaces and should not be kept across changes to that
// list.
const GameScreen::Interface* GameScreen::GetActiveInterface() const {
    for (const Interface& panel : Interfaces) {
        if (panel.Object && panel.Object->ActiveInHierarchy()) return &panel;
    }
    return nullptr;
}

// The first panel registered with the type decides. Asking for a type that was never registered
// throws, which separates a wrong question from a panel that is merely hidden.
bool GameScreen::IsActiveInterface(Enum::Interface type) const {
    for (const Interface& panel : Interfaces) {
        if (panel.Type == type) return panel.Object && panel.Object->ActiveInHierarchy();
    }
    throw std::invalid_argument("the game screen has no panel " + EnumName(type));
}

// One stored action: a second move before the first has ended replaces the
// first move's action, so only the panel of the last request is shown.
void GameScreen::SetCameraPosition(Enum::CameraPosition position, Enum::Interface type,
                                   std::function<void()> callback) {
    // The panel is switched on before the callback runs, so the callback can open something on top
    // of it or change it.
    auto arrive = [this, type, callback = std::move(callback)] {
        SetActiveUI(type);
        if (callback) callback();
    };
    // With no camera to move, or none needed, the panel and callback are handled before this call
    // returns; callers must not count on a delay.
    if (!MainCameraAnimator || MainCameraAnimator->Position() == position) {
        arrive();
        return;
    }
    SetActiveUI(Enum::Interface::Empty);
    // Stored before the move starts, so that a finish reported from within MoveTo would already
    // find it.
    onCameraFinishAnimating_ = std::move(arrive);
    MainCameraAnimator->MoveTo(position);
}

void GameScreen::OnCameraFinishAnimating() {
    // A copy: the action may itself start the next move.
    if (auto action = onCameraFinishAnimating_) action();
}

// Prepares the menu without moving the camera. It serves both the first opening and each return
// from a shift, and needs the player's records to be loaded.
void GameScreen::SetMainMenu() {
    SetActiveUI(Enum::Interface::MainMenu);
    const UserData& user = *DataSelf::Instance()->User;
    if (MainMenuCoin) MainMenuCoin->SetNumber(static_cast<float>(user.TamriCoin));
    if (MainMenuScore) MainMenuScore->SetNumber(static_cast<float>(user.HighScore));
    if (Notification) Notification->Synchronize();
    if (Player) Player->PrepareForMainMenu();
    // Undoes whatever the shop previewed: the room shows what is equipped.
    if (Restaurant) {
        Restaurant->SynchronizeMesh();
        for (FoodStandController* stand : Restaurant->FoodStands) {
            if (stand) stand->Synchronize();
        }
    }
    SetActiveObjectInMainMenu(false);
}

// Back at the menu, the rate-us question is asked when it is due.
void GameScreen::GoToMainMenu() {
    // This switches the menu panel on, but if the camera has to travel the next call hides it
    // again until arrival.
    SetMainMenu();
    SetCameraPosition(Enum::CameraPosition::MainMenu, Enum::Interface::MainMenu, [this] {
        // Looked up on arrival and not when the move starts, so the opener registered at that
        // moment is the one used.
        auto rateUs = ScreenOpeners.find("RateUs");
        if (rateUs != ScreenOpeners.end() && rateUs->second) rateUs->second();
    });
}

// The shift is set up first, and the restaurant is told that preparation is finished only once the
// camera has arrived. Restaurant must be set.
void GameScreen::GoToRestaurant() {
    SetRestaurant();
    SetCameraPosition(Enum::CameraPosition::Restaurant, Enum::Interface::Restaurant,
                      [this] { Restaurant->OnFinishPrepareRestaurant(); });
}

void GameScreen::SetActiveObjectInMainMenu(bool isActive) {
    for (platform::GameObject* object : DisabledObjectInMainMenu) {
        if (object) object->SetActive(isActive);
    }
}

// Missing Play services are checked first, so such a device gets its own message and not the one
// for a player who is not signed in.
void GameScreen::ShowGoogleLeaderboard() {
    Manager& manager = *Manager::Instance();
    if (!Helper::IsPlayServicesAvailable()) {
        manager.Popup->Info().SetKeyText("NoPlayServices").Show();
    } else if (platform::PlayGames::Current().IsAuthenticated()) {
        platform::PlayGames::Current().ShowLeaderboardUI(Const::LEADERBOARD_HIGHSCORE());
    } else {
        manager.Popup->Info().SetKeyText("SomeFeatureDisable").Show();
    }
}

bool GameScreen::IsPopupOpen() const {
    return !PopupBase::PopupStack().empty() || (Restaurant && Restaurant->PauseStandIn().IsPaused());
}

bool GameScreen::IsPopupClosing() const { return PopupBase::AlredyTriggerClose; }

int GameScreen::TutorialStep() const { return Tutorial ? Tutorial->CurrentStep() : 0; }

bool GameScreen::IsLoadingShown() const { return LoadingUI && LoadingUI->IsShown(); }

Enum::Interface GameScreen::ActiveInterface() const {
    const Interface* active = GetActiveInterface();
    return active ? active->Type : Enum::Interface::Empty;
}

// The pause popup registered as "PauseButton"; a shift started alone
// (--start run, no popups around it) pauses with the run's own stand-in. A
// press while a popup is already open, or once the run is over, is no pause.
void GameScreen::ShowPause() {
    if (!Restaurant || !Restaurant->IsPlaying() || IsPopupOpen()) return;
    auto pause = ScreenOpeners.find("PauseButton");
    if (pause != ScreenOpeners.end() && pause->second) pause->second();
    else Restaurant->PauseStandIn().ShowPause();
}

// Escape asks to leave only from the main menu. An open popup, one whose closing has been
// triggered, or the loading screen takes precedence, so one press does not do two things.
bool GameScreen::ShouldAskExit() const {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return false;
    if (!PopupBase::PopupStack().empty() || PopupBase::AlredyTriggerClose) return false;
    if (LoadingUI && LoadingUI->IsShown()) return false;
    const Interface* active = GetActiveInterface();
    return active && active->Type == Enum::Interface::MainMenu;
}

void GameScreen::AskExit() {
    Manager::Instance()
        ->Popup->Selection()
        .SetQuestionText("Popup/ExitGame")
        .SetConfirmListener([] {
            if (platform::App* app = platform::App::Current()) app->RequestQuit();
        })
        .SetQuestionSize(30)
        .SetReverse(true)
        .Show();
}

void GameScreen::Update() {
    // Before start-up has begun, or in a shift started alone, the question is not asked, since
    // AskExit needs the Manager and its popups.
    if (startUpBegun_ && ShouldAskExit()) AskExit();
}

// Clears the score and prepares the player before PlayGame starts the shift, so whatever PlayGame
// reports to the HUD is not overwritten by the reset.
void GameScreen::SetRestaurant() {
    SetActiveUI(Enum::Interface::Restaurant);
    SetScore(0);
    if (Player) Player->PrepareForRestaurant();
    Restaurant->PlayGame();
    if (PlayerPowerUp) PlayerPowerUp->Synchronize();
    SetActiveObjectInMainMenu(true);
}

// Switches on the first number toggles: with three toggles and number 2 the states are on, on,
// off. With isSetWidth the row is also resized to that many slots; without it the row keeps its
// width, so a lost life remains visible as an empty slot.
void GameScreen::SetLife(std::int32_t number, bool isSetWidth) {
    livesShown_ = number;
    for (size_t i = 0; i < LifeToggle.size(); ++i) LifeToggle[i]->SetIsOn(static_cast<std::int32_t>(i) < number);
    if (!isSetWidth) return;
    lifeSlots_ = number;
    if (LifeContainer) LifeContainer->SetWidth(number, 0);
}

void GameScreen::SetScore(std::int32_t score) {
    score_ = score;
    if (ScoreSliding) ScoreSliding->SetNumber(static_cast<float>(score));
    SetPowerUpBar(score);
}

// The power-up bar receives the increment and not the new total, so its level need not equal the
// score. SetScore, in contrast, sets both to the same value.
void GameScreen::AddScore(std::int32_t score) {
    score_ += score;
    if (ScoreSliding) ScoreSliding->AddToNumber(static_cast<float>(score));
    if (PowerUpBar) PowerUpBar->IncreasePowerup(score);
    ShowPowerUpPanel();
}

void GameScreen::SetPowerUpBar(std::int32_t score) {
    if (PowerUpBar) PowerUpBar->SetPowerup(score);
    ShowPowerUpPanel();
}

// The panel slides in each time the bar fills.
void GameScreen::ShowPowerUpPanel() {
    if (!PlayerPowerUp) return;
    platform::GameObject& panel = PlayerPowerUp->GetGameObject();
    const bool show = PowerUpBar && PowerUpBar->CanUsePowerUp();
    // Stops here when nothing changes; otherwise each score added while the bar is full would play
    // the slide-in again.
    if (show == panel.ActiveSelf()) return;
    panel.SetActive(show);
    if (auto* transition = panel.GetComponent<TransitionAnimation>(); transition && show) transition->Play();
}

// Recording happens here, after the frame's Update calls, so panels switched on and off within
// them are already settled. The label is written only when its text differs.
void GameScreen::LateUpdate() {
    RecordShownPanel();
    if (RestaurantLevelLabel && RestaurantLevelLabel->GetText() != RestaurantLevelText) {
        RestaurantLevelLabel->SetText(RestaurantLevelText);
    }
}

void GameScreen::ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                                   const std::map<BlueprintType, std::int32_t>& blueprints) {
    // Each result is kept, even when it is not sent on. Only after start-up has begun does it go
    // to GameOverFlow, whose popup and server links are set by the start-up routine.
    gameOvers_.push_back({score, coin, blueprints});
    if (startUpBegun_) GameOverFlow.ShowPopupGameOver(score, coin, blueprints);
}

}  // namespace Tamri

/*
 * Runs a shift from PlayGame to ExitRestaurant. Escalate raises the level and fills Queue;
 * GroupSpawnRoutine marks one waiting group at a time as ready, and CheckGroupSpawn moves a ready
 * group from the queue to a table. Losing the last life leads through EndRun to ExitRestaurant,
 * which stops the timers, hands pooled objects back and starts the menu's obstacles. The routine
 * handles are shared by the start, stop and query methods, and isPlaying decides whether a counted
 * blueprint also appears in the room.
 */
#include "run/Restaurant.h"

#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "run/BaseNode.h"
#include "run/Blueprint.h"
#include "run/Customer.h"
#include "run/Door.h"
#include "run/FoodStandController.h"
#include "run/Group.h"
#include "run/GroupPooler.h"
#include "run/NodeIntersection.h"
#include "run/ObstaclePooler.h"
#include "run/PlayerController.h"
#include "run/Poolers.h"
#include "run/RunPauseStandIn.h"
#include "run/RunScreen.h"
#include "run/RunSounds.h"
#include "run/ScoreText.h"
#include "run/SwipeManager.h"
#include "run/Table.h"

#include <algorithm>
#include <cmath>

namespace Tamri {
namespace {

const RestaurantBaseData& Base() { return DataStatic::Instance()->RestaurantBaseData; }

UserData& User() { return *DataSelf::Instance()->User; }

}  // namespace

void Restaurant::PlayGame() {
    isPlaying = true;
    Queue.clear();
    // Escalate below raises this to 1, so a run's first level goes through the same setup as later
    // ones.
    StageLevel = 0;
    PlayerHealth = User().GetPlayerHealth();
    leftSideFoodChance = 0.5f;
    LastAchievementProgress.clear();
    if (const auto& achievement = DataSelf::Instance()->Achievement) {
        for (const auto& [name, count] : achievement->Progress) LastAchievementProgress[name] = count;
    }
    Statistics = {};
    // These keys are the kinds a run may drop: SpawnBlueprint throws for any other.
    blueprintCount = {{BlueprintType::LuckyDay, 0},
                      {BlueprintType::PatientCustomer, 0},
                      {BlueprintType::Food, 0},
                      {BlueprintType::Life, 0}};
    for (Table* table : Tables) table->SetEmpty();
    ReturnWalkingObstacle(*MainMenuObstaclePooler);
    Door->CloseDoor();
    // Has to come before the new group routine is started, which it would otherwise stop, and it
    // ends a menu obstacle wait still pending.
    CheckStopRoutine();
    Escalate();
    Screen->SetLife(PlayerHealth, true);
    groupSpawnRoutine = StartRoutine(GroupSpawnRoutine());
}

void Restaurant::OnFinishPrepareRestaurant() {
    // During the first tutorial the tutorial handles swipes itself.
    if (!User().HasNeverPlayedTutorial()) SetSwipeDetected(true);
}

void Restaurant::CheckStopRoutine() {
    StopRoutine(groupSpawnRoutine);
    StopRoutine(obstacleSpawnRoutine);
    StopRoutine(mainMenuObstacleSpawnRoutine);
    EndPowerUp();
}

void Restaurant::Escalate() {
    StageLevel += 1;
    DataStatic& data = *DataStatic::Instance();
    // The level's data is switched before GroupMeta is read and before the waiter and the stands
    // synchronize with it.
    data.SynchronizeMeta(StageLevel);
    for (const auto& [type, row] : data.GroupMeta) {
        for (std::int32_t i = 0; i < row->spawncount; ++i) Queue.push_back({type, false});
    }
    Screen->SetLevelText("LEVEL " + std::to_string(StageLevel));
    if (Player) Player->SynchronizeSpeed();
    for (FoodStandController* stand : FoodStands) {
        if (stand) stand->SynchronizeCookingSpeed();
    }
    // Groups were added type by type, so the shuffle mixes them. PlayGame and the spawn routine
    // both call this with an empty queue, so no group already called is moved.
    Extension::Shuffle(Queue);
    // Tested for equality, so the level rise starts the obstacle timer once a run; that routine
    // spawns a single obstacle and does not loop.
    if (StageLevel == 2) StartObstacleSpawn();
}

platform::Routine Restaurant::GroupSpawnRoutine() {
    co_await platform::WaitSeconds{static_cast<float>(Base().GroupDelaySeconds)};
    for (;;) {
        // A group leaves the queue only when it gets a table, so the next level waits until the
        // last one is seated. While called groups wait for tables, the loop keeps stepping with
        // nothing new to call.
        if (Queue.empty()) {
            Escalate();
            co_await platform::WaitSeconds{static_cast<float>(Base().GroupDelaySeconds)};
        } else {
            StepGroupSpawn();
            co_await platform::WaitSeconds{static_cast<float>(DataStatic::Instance()->Stage().groupspawnseconds)};
        }
    }
}

// One more group is called per step, scanning from the end of the queue; a
// called group that finds no free table of its size waits for one.
void Restaurant::StepGroupSpawn() {
    for (size_t i = Queue.size(); i-- > 0;) {
        if (Queue[i].ReadyToSpawn) continue;
        Queue[i].ReadyToSpawn = true;
        // The table can go to another ready group that fits it, as CheckGroupSpawn makes its own
        // choice; the group marked here then stays in the queue.
        if (Table* table = GetRandomEmptyTable(Queue[i].GetSuitedTable())) CheckGroupSpawn(*table);
        return;
    }
}

Table* Restaurant::GetRandomEmptyTable(Enum::Table size) const {
    auto fits = [size](const Table* table) { return table->Type == size && table->IsEmpty(); };
    const auto count = static_cast<int>(std::count_if(Tables.begin(), Tables.end(), fits));
    if (count == 0) return nullptr;
    int pick = platform::Random::Range(0, count);
    for (Table* table : Tables) {
        // pick counts down only on tables that fit: with three fitting and a pick of 1, the first
        // lowers it to 0 and the second is returned.
        if (fits(table) && pick-- == 0) return table;
    }
    return nullptr;
}

void Restaurant::CheckGroupSpawn(Table& table) {
    if (!table.IsEmpty()) return;
    // Groups are called from the end of the queue, so scanning from there favours the one that has
    // waited longest. If C and then B were called from A, B, C, a table that suits both goes to C.
    for (size_t i = Queue.size(); i-- > 0;) {
        if (!Queue[i].ReadyToSpawn || !Queue[i].IsTableSuitable(table.Type)) continue;
        table.SetGroup(Queue[i].Type);
        Queue.erase(Queue.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

Enum::Food Restaurant::RequestFood() {
    const float draw = platform::Random::Value();
    const bool left = draw <= leftSideFoodChance;
    // The first tutorial only ever asks for the right-hand stand; the balance drifts all the same.
    const bool right = User().HasNeverPlayedTutorial() || !left;
    const Enum::Food dish = User().GetRestaurantFood(right ? Enum::FoodDirection::Right : Enum::FoodDirection::Left);
    // Each draw makes its own side less likely next time: with a shift of 0.1, two lefts take the
    // chance from 0.5 to 0.3. No clamp is needed, since a chance below 0 yields a right draw,
    // which raises it again.
    leftSideFoodChance += left ? -Base().FoodShiftChance : Base().FoodShiftChance;
    return dish;
}

// The life is taken off inside the test, so PlayerHealth is already 0 while EndRun runs, and
// ShouldOpenPause refuses from then on.
void Restaurant::DecreaseHealth() {
    // Only the step from one life to none ends a run; lives lost afterwards change nothing else.
    if (PlayerHealth-- == 1) EndRun();
    Screen->SetLife(PlayerHealth, false);
}

void Restaurant::EndRun() {
    const std::int32_t score = Screen->GetScore();
    // Fractions of a coin are dropped: a multiplier of 0.1 and a score of 257 give 25.
    const auto coins = static_cast<std::int32_t>(std::floor(Base().CoinMultiplier * static_cast<float>(score)));
    ExitRestaurant();
    // The outcome is only logged, so a failed report does not keep the result from being shown.
    platform::PlayGames::Current().ReportScore(score, Const::LEADERBOARD_HIGHSCORE(), [](bool success) {
        platform::Log::Info(std::string("[LEADERBOARD] Report Score:") + (success ? "True" : "False"));
    });
    if (auto& achievement = DataSelf::Instance()->Achievement) {
        achievement->Add(
            AchievementName::SpecialScore, [score](std::int32_t compare) { return score >= compare; }, true);
    }
    // Shown after ExitRestaurant because finishing the score texts there can still raise
    // blueprintCount.
    Screen->ShowPopupGameOver(score, coins, blueprintCount);
}

void Restaurant::ExitRestaurant() {
    // Cleared first: a drop released by ClearFloatingMarks is then counted without a new blueprint
    // being put into the room.
    isPlaying = false;
    CheckStopRoutine();
    ClearFloatingMarks();
    if (Player) Player->Died();
    // Must follow CheckStopRoutine, which stops this timer as well.
    StartMainMenuObstacleSpawn();
    SetSwipeDetected(false);
    ResetPlayerInNodes();
    // Held as a copy, so handing groups back during the walk cannot disturb the iteration.
    const std::vector<Group*> groups = GroupPooler->GetAllUsedObjects();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        (*group)->ReturnGroupBar();
        (*group)->SetEmptyTable();
        // Balloons and emoticons have pools of their own, so they are handed back before their
        // group is.
        for (auto customer = (*group)->Customers.rbegin(); customer != (*group)->Customers.rend(); ++customer) {
            (*customer)->ReturnFoodBalloon();
            (*customer)->ReturnCustomerEmoticon();
        }
        GroupPooler->ReturnObject(*group);
    }
    ReturnWalkingObstacle(*ObstaclePooler);
}

// A score still rising carries the drop decided for its group, which belongs
// to this run's result; then nothing of the run floats over the room or
// follows into the next one.
void Restaurant::ClearFloatingMarks() {
    const std::vector<ScoreText*> texts = ScoreTextPooler->GetAllUsedObjects();
    for (ScoreText* text : texts) text->Finish();
    const std::vector<Blueprint*> drops = BlueprintPooler->GetAllUsedObjects();
    for (Blueprint* drop : drops) BlueprintPooler->ReturnObject(drop);
}

// For each swipe the waiter's handler runs first, then the nodes' in their
// order: a turn he saves inside an intersection is taken up by it at once.
void Restaurant::SetSwipeDetected(bool isDetected) {
    IsSwipe = isDetected;
    auto& swipes = SwipeManager::OnSwipeDetected;
    // Old handlers go first whatever the argument, so enabling twice does not make one swipe count
    // twice. The new ones hold a Ref and test it at each swipe, because the event can outlive the
    // waiter and the nodes.
    for (platform::EventHandle handler : swipeHandlers) swipes.Remove(handler);
    swipeHandlers.clear();
    if (!isDetected) return;
    if (platform::Ref<PlayerController> player = Player) {
        swipeHandlers.push_back(swipes.Add([player](Swipe swipe, glm::vec2 velocity) {
            if (player) player->OnSwipeDetected(swipe, velocity);
        }));
    }
    for (BaseNode* node : Nodes) {
        swipeHandlers.push_back(swipes.Add([node = platform::Ref<BaseNode>(node)](Swipe swipe, glm::vec2 velocity) {
            if (node) node->OnSwipeDetection(swipe, velocity);
        }));
    }
}

void Restaurant::CheckCrashIntersection() {
    for (BaseNode* node : Nodes) {
        if (auto* intersection = dynamic_cast<NodeIntersection*>(node)) intersection->CheckCrash();
    }
}

void Restaurant::ResetPlayerInNodes() {
    for (BaseNode* node : Nodes) node->ResetPlayer();
}

// The swipe detector outlives a room that is taken down with its scene.
void Restaurant::OnDestroy() { SetSwipeDetected(false); }

void Restaurant::StartObstacleSpawn() {
    // Restarting replaces a wait under way, so two obstacle waits never run side by side.
    StopRoutine(obstacleSpawnRoutine);
    obstacleSpawnRoutine = StartRoutine(ObstacleSpawnRoutine());
}

void Restaurant::StartMainMenuObstacleSpawn() {
    StopRoutine(mainMenuObstacleSpawnRoutine);
    mainMenuObstacleSpawnRoutine = StartRoutine(MainMenuObstacleSpawnRoutine());
}

platform::Routine Restaurant::ObstacleSpawnRoutine() {
    co_await platform::WaitSeconds{static_cast<float>(DataStatic::Instance()->Stage().obstacledelayseconds)};
    // The handle is dropped before the spawn, so a StartObstacleSpawn reached from Spawn does not
    // stop the routine that is still executing.
    obstacleSpawnRoutine = {};
    ObstaclePooler->GetObject(static_cast<Enum::Obstacle>(platform::Random::Range(0, 4)))->Spawn();
}

platform::Routine Restaurant::MainMenuObstacleSpawnRoutine() {
    co_await platform::WaitSeconds{static_cast<float>(Base().MainMenuObstacleSpawnSeconds)};
    // Dropped before the spawn for the same reason as in ObstacleSpawnRoutine.
    mainMenuObstacleSpawnRoutine = {};
    MainMenuObstaclePooler->GetObject(static_cast<Enum::Obstacle>(platform::Random::Range(0, 4)))->Spawn();
}

void Restaurant::ReturnWalkingObstacle(Tamri::ObstaclePooler& pooler) {
    if (MoveObstacle* obstacle = pooler.GetUsedObstacle()) {
        obstacle->RestartTree();
        pooler.ReturnObject(obstacle);
    }
    // A peel outlasts its punk's walk: one left lying would trip the waiter in the next run.
    pooler.VanishBanana();
}

bool Restaurant::CheckSpawnBlueprint(float barProgress) const {
    return BlueprintSpawnChance(barProgress) >= platform::Random::Value();
}

float Restaurant::BlueprintSpawnChance(float barProgress) const {
    const auto& chances = DataStatic::Instance()->Stage().blueprintspawnchance;
    const float chance = chances.at(RestaurantBaseData::PatienceBracket(barProgress));
    // Lucky Day adds to the chance rather than scaling it: 0.2 with an increase of 0.3 becomes
    // 0.5. A sum above 1 simply makes the drop certain.
    return isLuckyDay ? chance + Base().LuckyDayChanceIncrease : chance;
}

void Restaurant::SpawnBlueprint(BlueprintType type, const glm::vec3& position) {
    auto count = blueprintCount.find(type);
    if (count == blueprintCount.end()) {
        throw DesignDataError("RestaurantBaseData: BlueprintTypeChances drew " + EnumName(type) +
                              ", which a run does not count");
    }
    // Counted before the isPlaying test, so a drop released while the run closes still reaches the
    // game over popup, though nothing is shown in the room.
    ++count->second;
    if (!isPlaying) return;
    BlueprintPooler->GetObject()->Spawn(type, position);
    RunSounds::PlayOneShot(Enum::Sound::ShinyBlueprint);
}

RunOverlays& Restaurant::GetOverlays() { return Overlays ? *Overlays : PauseStandIn(); }

RunPauseStandIn& Restaurant::PauseStandIn() {
    if (!pauseStandIn) {
        pauseStandIn = GetGameObject().AddComponent<RunPauseStandIn>();
        pauseStandIn->Restaurant = this;
    }
    return *pauseStandIn;
}

void Restaurant::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    RunOverlays& overlays = GetOverlays();
    const BackKeyState state{true, overlays.IsPopupOpen(), overlays.IsPopupClosing(), overlays.IsLoadingShown(),
                             overlays.ActiveInterface()};
    if (ShouldOpenPause(state)) overlays.ShowPause();
}

bool Restaurant::ShouldOpenPause(const BackKeyState& state) const {
    return state.Pressed && !state.PopupOpen && !state.PopupClosing && !state.LoadingShown &&
           state.ActiveInterface == Enum::Interface::Restaurant && !User().HasNeverPlayedTutorial() && PlayerHealth > 0;
}

bool Restaurant::IsGroupSpawning() const { return GetWorld().Routines().IsRunning(groupSpawnRoutine); }

// Tells of an obstacle still being waited for, not of one already walking: the routine ends once
// it has spawned it.
bool Restaurant::IsObstacleSpawning() const { return GetWorld().Routines().IsRunning(obstacleSpawnRoutine); }

bool Restaurant::IsMainMenuObstacleSpawning() const {
    return GetWorld().Routines().IsRunning(mainMenuObstacleSpawnRoutine);
}

}  // namespace Tamri

#pragma once
// The controller of one shift: it starts a run, raises the stage level each
// time the queue of the level has been seated, calls groups to free tables of
// their size at a steady pace, sends one obstacle at a time from level 2,
// keeps the lives, ends the run at the last one and clears the room. Between
// runs it sends obstacles through the room behind the main menu.
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "run/GroupQueue.h"
#include "run/RunStatistics.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class MeshRenderer;
class ParticleSystem;
}  // namespace platform

namespace Tamri {

class BaseNode;
class Door;
class FoodStandController;
class GroupPooler;
class ObstaclePooler;
class Table;
class BlueprintPooler;
class CustomerEmoticonPooler;
class FoodBalloonPooler;
class GroupBarPooler;
class MoveObstacle;
class ScoreTextPooler;
class PlayerCombo;
class PlayerController;
class RunOverlays;
class RunPauseStandIn;
class RunScreen;

class Restaurant : public platform::Component {
public:
    // What the back-key rule looks at besides the run itself, gathered each
    // frame by the screen that reads the key.
    struct BackKeyState {
        bool Pressed = false;
        bool PopupOpen = false;
        bool PopupClosing = false;  // the popup layer's AlredyTriggerClose
        bool LoadingShown = false;
        Enum::Interface ActiveInterface = Enum::Interface::Empty;
    };

    // Scene references, set when the room is built.
    Tamri::FoodBalloonPooler* BallonPooler = nullptr;
    Tamri::GroupBarPooler* GroupBarPooler = nullptr;
    Tamri::GroupPooler* GroupPooler = nullptr;
    Tamri::ObstaclePooler* ObstaclePooler = nullptr;
    Tamri::ObstaclePooler* MainMenuObstaclePooler = nullptr;
    Tamri::BlueprintPooler* BlueprintPooler = nullptr;
    Tamri::CustomerEmoticonPooler* CustomerEmoticonPooler = nullptr;
    Tamri::ScoreTextPooler* ScoreTextPooler = nullptr;
    Tamri::Door* Door = nullptr;
    // Handed in when the shift is built: the screen that shows the run's
    // figures, the waiter, the combo counter and the two stands by side
    // (FoodDirection: the national stand, then the international one).
    RunScreen* Screen = nullptr;
    PlayerController* Player = nullptr;
    Tamri::PlayerCombo* Combo = nullptr;
    std::array<FoodStandController*, 2> FoodStands{};
    std::vector<Table*> Tables;  // fixed order: the tutorial addresses tables by index
    platform::ParticleSystem* LuckyDayEffect = nullptr;
    // The room's wall and floor surfaces, which floor and wall items repaint;
    // handed in by the view that builds them.
    platform::MeshRenderer* WallMesh = nullptr;
    platform::MeshRenderer* FloorMesh = nullptr;
    std::vector<glm::vec3> ObstaclePoints;  // obstacle way-points by index; 14 is the door
    std::vector<BaseNode*> Nodes;  // fixed order: the tutorial addresses nodes by index
    // The layers above the run, handed down when they are built; until then
    // the room's own RunPauseStandIn.
    RunOverlays* Overlays = nullptr;

    // Run state.
    std::vector<GroupQueue> Queue;
    std::int32_t StageLevel = 0;
    std::int32_t PlayerHealth = 0;
    bool IsGroupFreeze = false;
    std::map<AchievementName, std::int32_t> LastAchievementProgress;
    bool IsSwipe = false;
    RunStatistics Statistics;

    void PlayGame();
    void OnFinishPrepareRestaurant();
    void ExitRestaurant();
    void SetSwipeDetected(bool isDetected);
    void CheckStopRoutine();
    void Escalate();
    void CheckGroupSpawn(Table& table);
    Table* GetRandomEmptyTable(Enum::Table size) const;
    void DecreaseHealth();
    Enum::Food RequestFood();
    void StartObstacleSpawn();
    void StartMainMenuObstacleSpawn();
    glm::vec3 GetObstacleDestination(int key) const { return ObstaclePoints.at(static_cast<size_t>(key)); }
    bool CheckSpawnBlueprint(float barProgress) const;
    // The drop chance for that share of patience left, raised while LuckyDay runs.
    float BlueprintSpawnChance(float barProgress) const;
    // Counts the drop in this run's result; shown over its table only while
    // the run is played (a drop that settles as the run ends is counted only).
    void SpawnBlueprint(BlueprintType type, const glm::vec3& position);
    // From PlayGame to ExitRestaurant.
    bool IsPlaying() const { return isPlaying; }

    // The three power-ups. One runs at a time: firing one while another runs
    // ends the earlier one first (its finish action runs), then the new one
    // starts for its full duration.
    void PowerUpFreeze();
    void PowerUpLuckyDay();
    void PowerUpPatientCustomer();
    void StartFreezeShaking();
    bool IsLuckyDay() const { return isLuckyDay; }
    bool IsPowerUpRunning() const;
    Table* GetTable(size_t index) const { return Tables.at(index); }
    BaseNode* GetNode(size_t index) const { return Nodes.at(index); }
    // A waiter standing in a dead end when his blinking ends crashes again.
    void CheckCrashIntersection();
    void ResetPlayerInNodes();

    // The looks of the shop. ChangeMesh applies one item, as a preview or as
    // part of SynchronizeMesh, which puts on everything the player has equipped;
    // neither changes what the player owns or wears.
    void ChangeMesh(ItemType type, const std::string& itemId);
    void SynchronizeMesh();
    // The item each kind of look shows now, preview or not.
    const std::map<ItemType, std::string>& ShownLooks() const { return shownLooks_; }

    // Whether the back key opens the pause popup now.
    bool ShouldOpenPause(const BackKeyState& state) const;
    // Overlays, or the stand-in.
    RunOverlays& GetOverlays();
    // The pause until the pause popup comes, made on first use.
    RunPauseStandIn& PauseStandIn();

    const std::map<BlueprintType, std::int32_t>& BlueprintCount() const { return blueprintCount; }
    float LeftSideFoodChance() const { return leftSideFoodChance; }
    bool IsGroupSpawning() const;
    bool IsObstacleSpawning() const;
    bool IsMainMenuObstacleSpawning() const;

protected:
    // Reads the back key.
    void Update() override;
    void OnDestroy() override;

private:
    std::map<ItemType, std::string> shownLooks_;
    platform::Routine GroupSpawnRoutine();
    platform::Routine ObstacleSpawnRoutine();
    platform::Routine MainMenuObstacleSpawnRoutine();
    void StepGroupSpawn();
    void ReturnWalkingObstacle(Tamri::ObstaclePooler& pooler);
    void EndRun();
    void ClearFloatingMarks();
    platform::Routine PowerUpRoutine(Enum::PowerUp type, std::function<void()> onFinish);
    platform::Routine FreezeShakingRoutine(float delay);
    // Stops the running power-up, if any, and runs its finish action at once.
    void EndPowerUp();
    float PowerUpDuration(Enum::PowerUp type) const;

    std::map<BlueprintType, std::int32_t> blueprintCount;
    platform::RoutineHandle groupSpawnRoutine;
    platform::RoutineHandle obstacleSpawnRoutine;
    platform::RoutineHandle mainMenuObstacleSpawnRoutine;
    platform::RoutineHandle powerUpRoutine;
    platform::RoutineHandle freezeShakingRoutine;
    std::function<void()> powerUpFinishAction;
    // The obstacle the running freeze holds, kept here so that the freeze's end holds only the room.
    platform::Ref<MoveObstacle> frozenObstacle;
    bool isLuckyDay = false;
    bool isPlaying = false;
    float leftSideFoodChance = 0.5f;
    // The waiter's and the nodes' handlers while swipes are connected.
    std::vector<platform::EventHandle> swipeHandlers;
    RunPauseStandIn* pauseStandIn = nullptr;
};

}  // namespace Tamri

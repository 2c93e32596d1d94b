#pragma once
// Everything that lives in the game at run time: the object tree, the
// components to update, the routines and the main-loop jobs. One frame runs in
// this order (docs/frame-order.md):
//   input hooks; fixed steps of 0.02 s of scaled time (physics hooks,
//   FixedUpdate, physics-event hooks); Update; routines; LateUpdate;
//   animation hooks; main-loop jobs; draw hooks; end-of-frame routines;
//   destruction of what was destroyed during the frame.
#include "platform/core/GameObject.h"
#include "platform/core/JobQueue.h"
#include "platform/core/RoutineScheduler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class FramePhase { Input, Physics, PhysicsEvents, Animation, Draw };

// State an engine layer keeps per world (the physics simulation). Made on
// first use by World::Service and destroyed with the world, after its objects.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world of this process; a test makes its own, which becomes current.
    static World& Current();
    static bool HasCurrent();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    // Runs one frame of unscaledDelta seconds; realtime is the clock since start.
    void Step(float unscaledDelta, double realtime);

    using HookId = std::uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    RoutineScheduler& Routines() { return routines_; }
    JobQueue& MainLoopJobs() { return jobs_; }

    // T is a WorldService constructible from World&.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto made = std::make_unique<T>(*this);
        T& raw = *made;
        services_.push_back(std::move(made));
        const size_t slot = ServiceSlot<T>();
        if (serviceSlots_.size() <= slot) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = &raw;
        return raw;
    }

    // The service if it was made, without making it.
    template <class T>
    T* FindService() const {
        const size_t slot = ServiceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // The first root with that name, or a path below it ("Canvas/Panel").
    GameObject* Find(std::string_view path) const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : lists_[kAllList].items) {
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->GetGameObject().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        }
        return found;
    }

    // Roots marked persistent survive LoadScene.
    void MarkPersistent(GameObject& root);
    // Destroys every root that is not persistent, then builds the next scene.
    void LoadScene(const std::function<void(World&)>& build);
    // Destroys everything, in order, as the application quits.
    void Shutdown();

    size_t ComponentCount() const { return componentCount_; }

private:
    friend class GameObject;
    friend class Component;

    // The lists of components the world keeps, each in the order the
    // components were added: all of them, those still to start, and those
    // whose class takes part in each pass (FramePassesOf), so that a pass
    // touches only the few components with work in it.
    enum ListKind : int { kAllList, kPendingList, kFixedUpdateList, kUpdateList, kLateUpdateList, kListCount };
    struct ComponentList {
        std::vector<Component*> items;
        bool holes = false;
    };

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
        bool removed = false;
    };

    // Each kind of service has its slot, the same in every world: input and
    // the renderer ask for theirs many times a frame.
    static size_t NextServiceSlot();
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }

    void RunHooks(FramePhase phase);
    void FixedStep();
    void StartPending();
    // Something that may let a component start happened: one added, enabled, or its object switched on.
    void MayStartPending() { startsMayBePending_ = true; }
    template <class F>
    void ForEachLive(ListKind pass, F&& call);
    void ProcessDestroyQueue();
    void CompactComponents();
    void AddToList(ListKind kind, Component* component);
    void RemoveFromList(ListKind kind, Component* component);

    bool IsRoot(const GameObject& object) const;
    bool IsLiveRoot(const GameObject& object) const { return IsRoot(object); }
    std::vector<std::unique_ptr<GameObject>>& MutableRoots() { return roots_; }
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

    World* previous_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::array<ComponentList, kListCount> lists_;
    size_t componentCount_ = 0;
    bool startsMayBePending_ = false;
    std::vector<Ref<GameObject>> persistent_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // Stable addresses: a hook may add or remove hooks while it runs.
    std::vector<std::unique_ptr<Hook>> hooks_;
    int runningHooks_ = 0;
    HookId lastHookId_ = 0;
    RoutineScheduler routines_;
    JobQueue jobs_;
    double fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<WorldService>> services_;
    std::vector<WorldService*> serviceSlots_;
};

}  // namespace platform

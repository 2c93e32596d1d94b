/*
 * Drives a game frame by frame and owns the tree of objects that takes part in it. Step calls
 * hooks, components, routines and jobs in a fixed order; Register files each component in lists by
 * the passes it takes part in. Code called from a pass may add or remove components, so removal
 * only leaves a null entry, and CompactComponents closes the gaps once the passes are over. Queued
 * destruction likewise waits for the end of Step.
 */
#include "platform/core/World.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

World* current = nullptr;

}  // namespace

// Worlds nest: the one that was current is remembered and becomes current again when this one is
// destroyed.
World::World() : previous_(current) { current = this; }

World::~World() {
    Shutdown();
    // Emptied before the services themselves, so that FindService returns null, not a dying
    // service, while their destructors run.
    serviceSlots_.clear();
    services_.clear();  // while the hooks they remove still exist
    if (current == this) current = previous_;
}

size_t World::NextServiceSlot() {
    // Shared by all worlds. ServiceSlot asks once per service type, so the first type used gets 0,
    // the next 1, and so on.
    static size_t next = 0;
    return next++;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world exists");
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    if (parent) parent->AdoptChild(std::move(object), parent->ChildCount());
    else roots_.push_back(std::move(object));
    raw->UpdateActiveInHierarchy();
    return raw;
}

void World::Step(float unscaledDelta, double realtime) {
    Time::BeginFrame(unscaledDelta, realtime);
    RunHooks(FramePhase::Input);

    // Time left over carries into the next frame: with steps of 0.02 s, a delta of 0.05 s runs two
    // steps and leaves 0.01 s. The tolerance below can leave a tiny negative rest, which the next
    // frame makes up.
    fixedAccumulator_ += Time::DeltaTime();
    const double fixed = Time::FixedDeltaTime();
    // A small tolerance keeps 50 steps in each second of 0.02 s despite rounding.
    while (fixedAccumulator_ + 1e-9 >= fixed) {
        fixedAccumulator_ -= fixed;
        FixedStep();
    }

    // Repeated here because a frame may have no fixed step, and because the steps may have added
    // components that need Start before Update.
    StartPending();
    ForEachLive(kUpdateList, [](Component* c) { c->Update(); });
    routines_.Tick();
    ForEachLive(kLateUpdateList, [](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::Animation);
    jobs_.RunAll();
    RunHooks(FramePhase::Draw);
    routines_.TickEndOfFrame();
    // Freeing objects and shifting list slots must come after the passes, which walk those lists
    // by index.
    ProcessDestroyQueue();
    CompactComponents();
}

void World::FixedStep() {
    Time::EnterFixedStep();
    StartPending();
    RunHooks(FramePhase::Physics);
    ForEachLive(kFixedUpdateList, [](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::PhysicsEvents);
    Time::LeaveFixedStep();
}

void World::StartPending() {
    // A component waiting to start is one whose object is switched off or that is disabled: until one of
    // those changes, looking at it again finds it still waiting.
    if (!startsMayBePending_) return;
    // Cleared before the loop, so that a Start which adds or enables a component sets it again and
    // the next call looks once more.
    startsMayBePending_ = false;
    std::vector<Component*>& pending = lists_[kPendingList].items;
    const size_t count = pending.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pending[i];
        if (c && c->awoken_ && c->IsActiveAndEnabled()) {
            // Marked and taken off the list before Start runs, so Start cannot be called twice for
            // one component, and nothing here touches the component afterwards.
            c->started_ = true;
            RemoveFromList(kPendingList, c);
            c->Start();
        }
    }
}

template <class F>
void World::ForEachLive(ListKind pass, F&& call) {
    // Components added during the pass wait for the next one, after their Start.
    std::vector<Component*>& items = lists_[pass].items;
    // The list may grow during the calls and move its storage, hence an index and a fixed count,
    // not iterators. Entries removed meanwhile read as null.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) call(c);
    }
}

World::HookId World::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(std::make_unique<Hook>(Hook{++lastHookId_, phase, std::move(hook)}));
    return lastHookId_;
}

void World::RemoveHook(HookId id) {
    for (auto& hook : hooks_) {
        // Only marked here, since erasing would destroy the function while it may still be
        // executing. RunHooks erases marked hooks when the outermost run ends.
        if (hook->id == id) hook->removed = true;  // a hook may remove itself while it runs
    }
    if (runningHooks_ == 0) std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

void World::RunHooks(FramePhase phase) {
    ++runningHooks_;
    // The size is read again each time, so a hook added for this phase during the run is still
    // called in the same run.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        Hook* hook = hooks_[i].get();
        if (hook->phase == phase && !hook->removed) hook->run();
    }
    if (--runningHooks_ == 0) std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

GameObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name: if the rest of the path is not found under this one, the search
        // goes on with the next.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Climbs to the topmost parent first, so marking a child keeps its whole tree. Marking the same
// tree twice adds nothing.
void World::MarkPersistent(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    for (const auto& p : persistent_) {
        if (p.Get() == root) return;
    }
    persistent_.push_back(root);
}

void World::LoadScene(const std::function<void(World&)>& build) {
    std::erase_if(persistent_, [](const Ref<GameObject>& r) { return !r; });
    // Gathered first because destroying a root changes roots_, which must not happen while it is
    // being walked.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_) {
        const bool keep = std::any_of(persistent_.begin(), persistent_.end(),
                                      [&](const Ref<GameObject>& p) { return p.Get() == root.get(); });
        if (!keep) doomed.push_back(root.get());
    }
    for (GameObject* object : doomed) GameObject::DestroyImmediate(object);
    if (build) build(*this);
}

// Takes the last root afresh each time round, so roots created by code that runs during
// destruction are destroyed too. The queues can then be dropped, as the tree is already gone.
void World::Shutdown() {
    while (!roots_.empty()) GameObject::DestroyImmediate(roots_.back().get());
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    routines_.StopAll();
    CompactComponents();
}

bool World::IsRoot(const GameObject& object) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
}

// Passes ownership to the caller; unless the object is adopted elsewhere, it dies with the
// returned pointer.
std::unique_ptr<GameObject> World::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) throw std::logic_error("object is not a root: " + object.Name());
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

void World::Register(Component* component) {
    MayStartPending();
    AddToList(kAllList, component);
    AddToList(kPendingList, component);
    if (component->framePasses_ & kFixedUpdatePass) AddToList(kFixedUpdateList, component);
    if (component->framePasses_ & kUpdatePass) AddToList(kUpdateList, component);
    if (component->framePasses_ & kLateUpdatePass) AddToList(kLateUpdateList, component);
    ++componentCount_;
}

void World::Unregister(Component* component) {
    const size_t slot = component->worldSlots_[kAllList];
    const std::vector<Component*>& all = lists_[kAllList].items;
    // A component that is already unregistered no longer sits in its slot, so a second call
    // changes nothing and the count stays right.
    if (slot >= all.size() || all[slot] != component) return;
    for (int kind = 0; kind < kListCount; ++kind) RemoveFromList(static_cast<ListKind>(kind), component);
    --componentCount_;
}

void World::AddToList(ListKind kind, Component* component) {
    component->worldSlots_[kind] = lists_[kind].items.size();
    lists_[kind].items.push_back(component);
}

void World::RemoveFromList(ListKind kind, Component* component) {
    ComponentList& list = lists_[kind];
    const size_t slot = component->worldSlots_[kind];
    if (slot < list.items.size() && list.items[slot] == component) {
        // Erasing would shift later components, making their stored slots wrong and a running pass
        // skip one.
        list.items[slot] = nullptr;
        list.holes = true;
    }
}

void World::QueueDestroy(GameObject* object) { destroyQueue_.push_back(object); }
void World::QueueDestroy(Component* component) { componentDestroyQueue_.push_back(component); }

void World::ProcessDestroyQueue() {
    // Destroying may queue more (OnDestroy destroying others); those go too.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        // Swapped out because OnDestroy may queue more, which would disturb a walk over the queue
        // itself. An entry queued twice is null by its second turn and is skipped.
        components.swap(componentDestroyQueue_);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& owner = c->GetGameObject();
            // The order matters: OnDestroy needs the component whole, the lists must forget the
            // pointer, and only then does erasing it from its owner free it.
            c->RunDestroy();
            Unregister(c);
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
            owner.ChangedComponents();
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects) GameObject::DestroyImmediate(ref.Get());
    }
}

void World::CompactComponents() {
    for (int kind = 0; kind < kListCount; ++kind) {
        ComponentList& list = lists_[kind];
        if (!list.holes) continue;
        // Moves live entries forward in order: A, null, B becomes A, B, and B's slot changes from
        // 2 to 1. The write position never passes the read position, so no unread entry is
        // overwritten.
        size_t write = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->worldSlots_[kind] = write;
            list.items[write++] = c;
        }
        list.items.resize(write);
        list.holes = false;
    }
}

}  // namespace platform

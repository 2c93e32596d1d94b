/*
 * Keeps the object tree and carries activity, reparenting and destruction through it. An object is
 * active in the hierarchy only when its own flag, its parent's state and destroying_ allow it;
 * UpdateActiveInHierarchy works that out and passes a change down through Activate or Deactivate.
 * Moving an object goes through Detach, which hands over ownership, and then AdoptChild or the
 * world's AdoptRoot. Destruction marks the subtree first, then tears down its components, and
 * frees it last. Component callbacks may change the tree or the lists while these loops run.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace platform {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    World& world = parent ? parent->GetWorld() : World::Current();
    return world.CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    // Marking covers the whole subtree, so a later Destroy on a descendant returns here and it
    // goes together with its ancestor.
    if (!object || object->destroying_) return;
    object->MarkDestroying();
    object->world_.QueueDestroy(object);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    object->MarkDestroying();
    // Components are torn down while the object is still linked to its parent; the subtree is
    // freed when owned leaves scope.
    object->TearDown();
    std::unique_ptr<GameObject> owned = object->Detach();
}

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : world_.IsLiveRoot(*this);
    const bool shouldBeActive = activeSelf_ && parentActive && !destroying_;
    // An unchanged state ends the walk here, so the subtree below is not visited.
    if (shouldBeActive == activeInHierarchy_) return;
    if (shouldBeActive) Activate();
    else Deactivate();
}

void GameObject::Activate() {
    activeInHierarchy_ = true;
    world_.MayStartPending();
    // Indexing survives a callback that adds components, and the flag is tested again because a
    // callback may deactivate the object. RunAwake is called at each activation, and a component
    // added meanwhile is run by Attach and then reached again here.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        c->RunAwake();
        if (c->enabled_ && activeInHierarchy_) c->RunEnable();
    }
    for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) children_[i]->UpdateActiveInHierarchy();
}

void GameObject::Deactivate() {
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        c->RunDisable();
        c->StopAllRoutines();
    }
    // The flag is already false, so the children find an inactive parent and switch off too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || world_.IsRoot(*this))) return;
    // Parents own their children, so a cycle would leave the subtree owning itself, cut off from
    // the world.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("cannot parent '" + name_ + "' under its own descendant");
    }
    // The world pose is read before Detach, while the old parent still determines it.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    std::unique_ptr<GameObject> self = Detach();
    if (parent) parent->AdoptChild(std::move(self), parent->children_.size());
    else world_.AdoptRoot(std::move(self));
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // The local scale is what the new parent's scale leaves over: world scale 2 under a parent
        // of scale 4 becomes 0.5, axis by axis.
        const glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
        transform_.SetLocalScale(scale / parentScale);
    }
    transform_.MarkDirty();
    UpdateActiveInHierarchy();
}

size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_.Roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent_ ? parent_->children_ : world_.MutableRoots();
    const size_t current = GetSiblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A, B, C gives B, C,
    // A. Larger values are clamped to the end.
    index = std::min(index, siblings.size() - 1);
    if (index == current) return;
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : world_.Roots();
    SetSiblingIndex(siblings.size() - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so when the rest of the path is not under this one, the next
        // match is tried.
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Strictly above: an object is not a child of itself, which is why SetParent compares with this
// separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Only queues the component, which stays in components_ for now; null, already destroyed or
// another object's components are ignored.
void GameObject::DestroyComponent(Component* component) {
    if (!component || component->destroyed_ || &component->GetGameObject() != this) return;
    world_.QueueDestroy(component);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    ChangedComponents();
    world_.Register(c);
    // On an inactive object the callbacks wait for Activate. RunAwake may itself deactivate the
    // object, hence the second test below.
    if (!activeInHierarchy_) return;
    c->RunAwake();
    if (c->enabled_ && activeInHierarchy_) c->RunEnable();
}

void GameObject::ChangedComponents() {
    // One counter serves all objects, so a version cached for a freed object cannot match a new
    // one at the same address.
    static std::atomic<std::uint64_t> last{0};
    componentsVersion_ = ++last;
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& child : children_) child->MarkDestroying();
}

// Runs the destroy callbacks and unregisters components, parents before children, but frees
// nothing; that is left to whoever holds the owning pointer.
void GameObject::TearDown() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        c->RunDestroy();
        world_.Unregister(c);
    }
    activeInHierarchy_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
}

// The caller must keep the returned pointer, since dropping it deletes the object and its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return world_.DetachRoot(*this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// Only links the child in; its active state stays as it was until UpdateActiveInHierarchy runs.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, size_t index) {
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

}  // namespace platform

/*
 * Follows each pointer from press to release and turns its movement into handler calls. Process
 * feeds touches or the mouse to ProcessPointer, which raycasts first and then runs Press, Drag or
 * Release on the pointer's entry in pointers_. The raycast walks the canvases in drawing order and
 * reverses the hits, so the front one is the topmost. Handlers are looked up from the hit object
 * towards the root, and the objects chosen at the press are remembered until the release.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace platform::ui {
namespace {

EventSystem* current = nullptr;

// The nearest object, starting with from itself, that has an active and enabled component taking
// the event. Null gives null.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

// Calls every enabled component of the object that takes the event.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    // The receivers are gathered before the first call because a handler may add or remove
    // components, which would upset a loop over the live list.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->Components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& r : receivers) {
        // Checked again here: an earlier receiver may have destroyed or disabled this one.
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
    return !receivers.empty();
}

// Only the nearest taker gets the event; it does not travel further up. The object is returned so
// that the caller can remember it.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* from, Call call) {
    GameObject* target = FindHandler<Handler>(from);
    Execute<Handler>(target, call);
    return target;
}

// Visits one canvas depth first, a parent before its children, and appends hits in that order. The
// hits vector is shared by the walks of all canvases, while depth starts again for each.
struct RaycastWalk {
    glm::vec2 screen;
    Canvas* canvas;
    std::vector<RaycastResult>& hits;
    int depth = 0;

    void Visit(GameObject& object, bool blocked) {
        if (!object.ActiveInHierarchy()) return;
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
            // A group normally can only add blocking to what it inherits. One that ignores its
            // parents replaces the inherited value, so it can make its subtree hittable again.
            blocked = group->IgnoreParentGroups() ? !group->BlocksRaycasts() : blocked || !group->BlocksRaycasts();
        }
        // Whether the point is inside is worked out only when something asks:
        // most elements are pictures that take no pointer and clip nothing.
        std::optional<bool> inside;
        const auto isInside = [&] {
            if (!inside) {
                const RectTransform* rect = object.GetComponent<RectTransform>();
                inside = rect && rect->ContainsScreenPoint(screen);
            }
            return *inside;
        };
        const Mask* mask = object.GetComponent<Mask>();
        // Outside an enabled mask the whole subtree is skipped, along with the graphics on the
        // mask's own object.
        if (mask && mask->Enabled() && !isInside()) return;
        for (const auto& c : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic) continue;
            // Counted before the tests, so graphics that are blocked or disabled still take up a
            // depth number.
            ++depth;
            if (!blocked && graphic->Enabled() && graphic->RaycastTarget() && isInside()) {
                hits.push_back({&object, graphic, canvas, canvas->SortingOrder(), depth});
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), blocked);
    }
};

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) { current = this; }

EventSystem::~EventSystem() {
    // A newer system may have taken the place already; destroying an older one must not clear it.
    if (current == this) current = nullptr;
}

EventSystem* EventSystem::Current() { return current; }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint, const World& world) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, world, hits);
    return hits;
}

void EventSystem::RaycastAll(glm::vec2 screenPoint, const World& world, std::vector<RaycastResult>& hits) {
    hits.clear();
    thread_local std::vector<Canvas*> roots;  // its buffer is kept for the next pointer
    Canvas::RootCanvases(world, roots);
    for (Canvas* canvas : roots) {
        RaycastWalk walk{screenPoint, canvas, hits};
        walk.Visit(canvas->GetGameObject(), false);
    }
    std::reverse(hits.begin(), hits.end());
}

void EventSystem::Process() {
    std::vector<int>& seen = seen_;
    seen.clear();
    if (Input::TouchCount() > 0) {
        for (const Touch& touch : Input::Touches()) {
            // A cancelled touch also counts as let go, so the press and any drag are ended, but no
            // click is sent.
            const bool cancelled = touch.phase == TouchPhase::Cancelled;
            ProcessPointer(touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                           cancelled || touch.phase == TouchPhase::Ended, cancelled);
            seen.push_back(touch.fingerId);
        }
    } else {
        ProcessPointer(kMousePointerId, Input::MousePosition(), Input::GetMouseButtonDown(0),
                       Input::GetMouseButtonUp(0));
        seen.push_back(kMousePointerId);
        if (Input::MouseScrollDelta() != glm::vec2(0.0f)) ProcessScroll(Input::MousePosition(), Input::MouseScrollDelta());
    }
    // A pointer held down that no longer reports (the input was reset) is cancelled.
    std::vector<int>& lost = lost_;
    lost.clear();
    // The ids are collected first because ProcessPointer takes entries out of pointers_, which
    // would break this loop. A held mouse button is lost this way when a finger touches down,
    // since the mouse is then not read.
    for (const auto& [id, data] : pointers_) {
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) lost.push_back(id);
    }
    // The last known position is passed again, so the cancelled pointer shows no movement.
    for (int id : lost) ProcessPointer(id, pointers_[id].position, false, true, true);
}

void EventSystem::ProcessPointer(int pointerId, glm::vec2 position, bool wentDown, bool wentUp, bool cancelled) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) {
        // Entries begin with a press, so hovering or a release without a known press does nothing.
        if (!wentDown) return;
        PointerEventData fresh{.pointerId = pointerId, .position = position};
        // A map key can be changed only while its node is outside the map. Inserting empties
        // sparePointer_, so a second finger going down meanwhile gets a new entry.
        if (sparePointer_) {
            sparePointer_.key() = pointerId;
            sparePointer_.mapped() = std::move(fresh);
            found = pointers_.insert(std::move(sparePointer_)).position;
        } else {
            found = pointers_.emplace(pointerId, std::move(fresh)).first;
        }
    }
    PointerEventData& data = found->second;
    // Taken before the position is overwritten. A fresh entry already holds this position, so its
    // first delta is zero.
    data.delta = position - data.position;
    data.position = position;
    RaycastAll(position, world_, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* under = data.pointerCurrentRaycast.gameObject;
    // A pointer that goes down and up in one frame runs Press and then Release here, so a quick
    // tap still clicks. The frame of the release sends no drag, even if the pointer moved.
    if (wentDown && !data.pressed) Press(data, under);
    if (data.pressed && !wentUp) Drag(data);
    if (wentUp && data.pressed) Release(data, under, cancelled);
    if (!data.pressed) {
        sparePointer_ = pointers_.extract(pointerId);
        sparePointer_.mapped() = {};  // holds on to nothing it pointed at
    }
}

void EventSystem::ProcessScroll(glm::vec2 position, glm::vec2 scrollDelta) {
    const auto hits = RaycastAll(position);
    if (hits.empty()) return;
    PointerEventData data{.pointerId = kMousePointerId, .position = position, .scrollDelta = scrollDelta};
    data.pointerCurrentRaycast = hits.front();
    ExecuteHierarchy<IScrollHandler>(hits.front().gameObject, [&](IScrollHandler& h) { h.OnScroll(data); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // While any finger is down the mouse is not consulted, and the id is looked up among the
    // touches.
    if (pointerId == kMousePointerId && Input::TouchCount() == 0) return !RaycastAll(Input::MousePosition()).empty();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == pointerId) return !RaycastAll(touch.position).empty();
    }
    return false;
}

void EventSystem::Press(PointerEventData& data, GameObject* under) {
    // The whole state is set before any handler runs, so handlers see a complete press and what
    // they change in it is not overwritten.
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.pressPosition = data.position;
    data.useDragThreshold = true;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(under, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no taker for the press itself, the nearest click handler is remembered, so an element
    // that only takes clicks can still be clicked.
    if (!press) press = FindHandler<IPointerClickHandler>(under);
    data.pointerPress = press;
    data.rawPointerPress = under;
    // The drag target is looked up separately and may be another object, such as an ancestor of
    // the pressed one.
    data.pointerDrag = FindHandler<IDragHandler>(under);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // The distance is measured straight from the press, not along the path: from (100, 100) to
    // (106, 108) is 10 pixels and starts a drag. Without the threshold any movement does.
    const bool moved = data.useDragThreshold ? glm::length(data.position - data.pressPosition) >= kDragThreshold
                                             : data.delta != glm::vec2(0.0f);
    if (!data.dragging && moved) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // The press gets its up event now. Clearing pointerPress keeps Release from sending a
        // second one.
        if (data.pointerPress.Get() != drag) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // The frame that begins a drag also sends its first OnDrag if the pointer moved in it. A
    // pointer held still sends none.
    if (data.dragging && data.delta != glm::vec2(0.0f)) {
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerEventData& data, GameObject* under, bool cancelled) {
    GameObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The search climbs from what is under the pointer now, so letting go over a child of the
    // pressed element still clicks it, provided no nearer object takes clicks.
    if (!cancelled && press && data.eligibleForClick && FindHandler<IPointerClickHandler>(under) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // The end of a drag is sent after the up and click events, and also when the pointer was
    // cancelled.
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pressed = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace platform::ui

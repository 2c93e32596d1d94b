/*
 * Moves the focus from selector to selector by remote keys. Update, on a focused selector that
 * passes CheckPopup, turns an arrow into Select or the OK key into Click; Select only notes the
 * direction, and LateUpdate makes the move by calling SetSelect on both ends. No separate flag
 * holds the focus: it is whether SelectObject is visible. All selectors share the popup gate and
 * the number of the frame whose press was taken.
 */
#include "ui/MenuSelector.h"

#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <utility>

namespace Tamri {
namespace {

using platform::Input;
using platform::KeyCode;
using Direction = Enum::SelectDirection;

// Relies on the enum running from 1 in the order in which Link is initialised; otherwise SetLink,
// which goes by index, and GetLink, which compares directions, would disagree.
size_t IndexOf(Direction direction) { return static_cast<size_t>(direction) - 1; }

// The first arrow that went down this frame, in the order Left, Right, Up, Down.
std::optional<Direction> ArrowDown() {
    constexpr std::pair<KeyCode, Direction> kArrows[] = {{KeyCode::LeftArrow, Direction::Left},
                                                         {KeyCode::RightArrow, Direction::Right},
                                                         {KeyCode::UpArrow, Direction::Up},
                                                         {KeyCode::DownArrow, Direction::Down}};
    for (const auto& [key, direction] : kArrows) {
        if (Input::GetKeyDown(key)) return direction;
    }
    return std::nullopt;
}

bool Usable(const platform::ui::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

void MenuSelector::SetLink(Direction direction, MenuSelector* selector) { Link[IndexOf(direction)].Selector = selector; }

MenuSelector* MenuSelector::GetLink(Direction direction) const {
    for (const DirectionLink& link : Link) {
        if (link.Direction == direction) return link.Selector.Get();
    }
    return nullptr;
}

bool MenuSelector::CanHoldFocus() const { return Enabled() && GetGameObject().ActiveInHierarchy(); }

MenuSelector* MenuSelector::Next(Direction direction) const {
    // If Right leads to a hidden selector whose own Right leads to a visible one, the visible one
    // is returned. The result is null when the chain ends, comes back to this selector, or still
    // rests on an unfit one after 32 steps.
    MenuSelector* next = GetLink(direction);
    // Bounded: a ring of hidden selectors must not hold the frame.
    for (int passed = 0; next && !next->CanHoldFocus() && passed < kMostPassedOver; ++passed) {
        next = next->GetLink(direction);
    }
    return next && next->CanHoldFocus() && next != this ? next : nullptr;
}

bool MenuSelector::IsSelectActive() const { return SelectObject && SelectObject->ActiveInHierarchy(); }

bool MenuSelector::CheckPopup() const {
    const int depth = gate_ ? gate_->Depth() : 0;
    // With no gate set, the depth counts as 0 and the screen's selectors pass.
    if (!IsForPopup) return depth == 0 && !(gate_ && gate_->IsClosing());
    // With IsLastPopup set, as by default, the depth is not compared; with it cleared and
    // PopupStack at 2, the keys pass only while the depth is 2.
    return IsLastPopup || depth == PopupStack;
}

void MenuSelector::SetSelect(bool isSelect, bool invokeOnSelect) {
    if (!Helper::IsAndroidTv()) return;
    if (isSelect && SelectAction) SelectAction->Press();
    // Raised before the frame changes, so a listener that asks IsSelectActive still sees the old
    // state.
    if (invokeOnSelect) OnSelect.Raise(isSelect);
    if (UseScaleAnimation) StartScaling(isSelect);
    if (SelectObject) SelectObject->SetActive(isSelect);
}

void MenuSelector::Select(Direction direction) {
    if (!IsSelectActive() || !CheckPopup() || !Next(direction)) return;
    // Moved at the end of the frame: the selector that gains the focus must
    // not take the same press again.
    pending_ = direction;
}

void MenuSelector::Click() {
    if (!IsSelectActive() || !CheckPopup() || !Usable(ClickAction)) return;
    ClickAction->Press();
}

void MenuSelector::OnEnable() {
    if (!Helper::IsAndroidTv() || !UseScaleAnimation) return;
    // A focused selector of a view shown again grows back; one hidden while
    // it shrank takes its normal size.
    if (SelectObject && SelectObject->ActiveSelf()) StartScaling(true);
    else if (_isAnimConfig) GetTransform().SetLocalScale(_source);
}

void MenuSelector::Update() {
    if (!Helper::IsAndroidTv() || !IsSelectActive() || !CheckPopup()) return;
    // A press may move the focus to a selector whose Update comes later in the same frame; the
    // shared number stops it from acting on that press again.
    if (handledFrame_ == platform::Time::FrameCount()) return;
    if (const auto direction = ArrowDown()) {
        handledFrame_ = platform::Time::FrameCount();
        Select(*direction);
    } else if (Input::GetKeyDown(KeyCode::JoystickButton0)) {
        // Marked before Click, because the pressed button's action may change the focus at once.
        handledFrame_ = platform::Time::FrameCount();
        Click();
    }
}

void MenuSelector::LateUpdate() {
    if (!pending_) return;
    const Direction direction = *std::exchange(pending_, std::nullopt);
    // Looked up again, because the target may have been hidden or switched off since Select; the
    // focus then stays here.
    MenuSelector* target = Next(direction);
    if (!target) return;
    target->SetSelect(true, true);
    SetSelect(false, true);
}

void MenuSelector::StartScaling(bool isSelect) {
    platform::Transform& transform = GetTransform();
    if (!_isAnimConfig) {
        // Taken once, at the first scaling: a later call may come in the middle of an animation,
        // and a half-grown size taken as normal would make the button larger with each focus.
        _source = transform.LocalScale();
        _target = _source * ScalingFactor;
        _isAnimConfig = true;
    }
    StopRoutine(scaling_);
    // Hidden, it cannot animate: it takes its size at once, so it is not shown grown and unfocused.
    if (!GetGameObject().ActiveInHierarchy()) {
        transform.SetLocalScale(isSelect ? _target : _source);
        return;
    }
    scaling_ = StartRoutine(Scale(isSelect));
}

// On the unscaled clock: the focus moves the same over a paused game.
platform::Routine MenuSelector::Scale(bool isSelect) {
    platform::Transform& transform = GetTransform();
    const glm::vec3 from = isSelect ? _source : _target;
    const glm::vec3 to = isSelect ? _target : _source;
    // Without this exit, deselecting a button of normal size would make it jump to the large size
    // and shrink back.
    if (transform.LocalScale() == to) co_return;
    float elapsed = 0;
    while (elapsed < kScaleSeconds) {
        // From scale 1.0 to 1.2, halfway through the 0.1 seconds gives 1.1. The start is the fixed
        // end size, not the current scale, so an interrupted animation begins again from there.
        transform.SetLocalScale(from + (to - from) * std::min(1.0f, elapsed / kScaleSeconds));
        co_await platform::NextFrame{};
        elapsed += platform::Time::UnscaledDeltaTime();
    }
    // The loop can end on a step short of the goal, so the exact size is set here; the equality
    // check above depends on it.
    transform.SetLocalScale(to);
}

MenuSelector* MenuSelector::Focused(const platform::World& world) {
    for (MenuSelector* selector : world.FindObjectsOfType<MenuSelector>()) {
        // The popup check matters: a screen's selector keeps its frame visible under an open
        // popup, but the keys do not go to it.
        if (selector->Enabled() && selector->IsSelectActive() && selector->CheckPopup()) return selector;
    }
    return nullptr;
}

}  // namespace Tamri

/*
 * Keeps one entry for each finger and copies the entries' touches into the list the game reads.
 * BeginFrame must run once per frame, before that frame's reports: it drops finished touches,
 * starts the others afresh and applies what was held back. Down, Move, Up and Cancel then change
 * the current frame, except for a finger that began in it, whose later reports wait in
 * laterPosition and laterEnd. Each change ends in Publish, so Touches is up to date between calls.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace platform {
namespace {

bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

void TouchTracker::BeginFrame() {
    // Finished touches have had their frame by now; erasing them also frees their finger ids.
    std::erase_if(tracked_, [](const Tracked& t) { return Finished(t.touch.phase); });
    for (Tracked& t : tracked_) {
        t.frameStart = t.touch.position;
        t.touch.deltaPosition = glm::vec2(0.0f);
        t.touch.phase = TouchPhase::Stationary;
        // A tap that goes down at (10, 10) and up at (12, 10) within one frame shows here as Ended
        // at (12, 10) with a delta of (2, 0). The end is applied after the move so that its phase
        // wins.
        if (t.laterPosition) {
            t.touch.position = *t.laterPosition;
            t.touch.deltaPosition = t.touch.position - t.frameStart;
            t.touch.phase = TouchPhase::Moved;
        }
        if (t.laterEnd) t.touch.phase = *t.laterEnd;
        t.beganThisFrame = false;
        t.laterPosition.reset();
        t.laterEnd.reset();
    }
    Publish();
}

void TouchTracker::Down(std::int64_t finger, glm::vec2 position) {
    // A second Down for a finger still held counts as a move. If its old touch is ending, a new
    // entry is added instead, and the old one keeps its id until dropped.
    if (Tracked* t = Find(finger); t && !Finished(t->touch.phase) && !t->laterEnd) {
        Move(finger, position);
        return;
    }
    Tracked added{finger, Touch{FreeFingerId(), position, glm::vec2(0.0f), TouchPhase::Began}, position};
    tracked_.push_back(added);
    Publish();
}

void TouchTracker::Move(std::int64_t finger, glm::vec2 position) {
    Tracked* t = Find(finger);
    if (!t || Finished(t->touch.phase) || t->laterEnd) return;
    if (t->beganThisFrame) {
        // Only the latest position is kept; Began stays as it was for this frame.
        t->laterPosition = position;
        return;
    }
    t->touch.position = position;
    // Measured from the start of the frame, so several moves add up: from x 10 to 12 and then 15
    // gives 5, not 3.
    t->touch.deltaPosition = position - t->frameStart;
    t->touch.phase = TouchPhase::Moved;
    Publish();
}

void TouchTracker::Up(std::int64_t finger, glm::vec2 position) { End(finger, position, TouchPhase::Ended); }
void TouchTracker::Cancel(std::int64_t finger) { End(finger, std::nullopt, TouchPhase::Cancelled); }

void TouchTracker::CancelAll() {
    for (const Tracked& t : std::vector<Tracked>(tracked_)) Cancel(t.finger);
}

// Shared by Up and Cancel. Without a position the touch ends where it was last seen, and a finger
// that is unknown or already ending is left alone.
void TouchTracker::End(std::int64_t finger, std::optional<glm::vec2> position, TouchPhase phase) {
    Tracked* t = Find(finger);
    if (!t || Finished(t->touch.phase) || t->laterEnd) return;
    if (t->beganThisFrame) {
        if (position) t->laterPosition = position;
        t->laterEnd = phase;
        return;
    }
    if (position) {
        t->touch.position = *position;
        t->touch.deltaPosition = *position - t->frameStart;
    }
    t->touch.phase = phase;
    Publish();
}

TouchTracker::Tracked* TouchTracker::Find(std::int64_t finger) {
    // The newest entry: a finger number may come back while its old touch still reports Ended.
    for (auto it = tracked_.rbegin(); it != tracked_.rend(); ++it) {
        if (it->finger == finger) return &*it;
    }
    return nullptr;
}

int TouchTracker::FreeFingerId() const {
    int id = 0;
    // Ids 0 and 2 in use give 1. Touches still showing their end count as in use.
    while (std::any_of(tracked_.begin(), tracked_.end(), [id](const Tracked& t) { return t.touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

void TouchTracker::Publish() {
    touches_.clear();
    for (const Tracked& t : tracked_) touches_.push_back(t.touch);
}

}  // namespace platform

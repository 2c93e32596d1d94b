#pragma once
// Finds the texts on screen that a player could not read whole: a label
// whose laid-out lines do not fit its rectangle (lines dropped, or drawn past
// its edges), a wrapped label that had to break a word, a label cut by a
// mask above it or by the edge of the screen, and a label that runs onto the
// rounded sides of the plate it is written on (a button's, a tab's). What is hidden, fully
// transparent or empty is not on screen; a label in a scroll view is meant to
// run past its viewport, and one entirely off screen is parked there.
//
// The layout pass must have run (a frame after the view changed). Scripts
// ask for it as the field "clipped_text"; tests walk every screen with it.
#include <string>
#include <vector>

namespace platform {
class World;
}

namespace Tamri {

// One line per unreadable label: its path, its text and what is wrong.
std::vector<std::string> ClippedTexts(const platform::World& world);

}  // namespace Tamri

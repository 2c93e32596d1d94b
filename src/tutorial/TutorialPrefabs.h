#pragma once
// The guide's pieces as templates by address, in the house style: the
// tutorial canvas ("TutorialCanvas": the box and the story) and the
// highlight canvas over every screen and popup ("TutorialHighlightCanvas":
// the arrow, the swipe hint, the overlay and the controls being highlighted),
// "TutorialBox", "TutorialStory", "TutorialArrow", "TutorialSwipe" and
// "TutorialOverlay". A script taps the box at "TutorialBox/Content", the
// overlay at "TutorialOverlay" and turns the story's pages at
// "TutorialStory/NextStoryButton".
namespace Tamri::TutorialPrefabs {

inline constexpr const char* kCanvas = "TutorialCanvas";
inline constexpr const char* kHighlightCanvas = "TutorialHighlightCanvas";
inline constexpr const char* kBox = "TutorialBox";
inline constexpr const char* kStory = "TutorialStory";
inline constexpr const char* kArrow = "TutorialArrow";
inline constexpr const char* kSwipe = "TutorialSwipe";
inline constexpr const char* kOverlay = "TutorialOverlay";

// Over the screens, under the popups: an error popup is read over the box.
inline constexpr int kCanvasSortingOrder = 90;
// Over the popups, under the loading screen.
inline constexpr int kHighlightSortingOrder = 150;

// Registers the templates that are not registered yet.
void Register();

}  // namespace Tamri::TutorialPrefabs

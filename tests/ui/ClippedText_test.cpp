// The check behind the script field "clipped_text": which labels on screen a
// player could not read whole, each case beside a look-alike that is fine.
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "support/Harness.h"
#include "ui/ClippedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using platform::GameObject;

// Builds labels under one canvas and asks Tamri::ClippedTexts about them by name. The order of the
// members matters: the input and the UI system take the harness's world, and the canvas object is
// created after them. The UI runs without drawing, since the tests need only the layout.
class ClippedText : public ::testing::Test {
protected:
    // A null parent means the canvas itself. Positions are relative to the parent, with the middle
    // of the canvas at 0, 0.
    RectTransform& Box(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
        RectTransform& rect = RectTransformOf(*GameObject::Create(name, parent ? parent : root));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // Labels share one font size and are centred, so the cases differ only in words, box, position
    // and wrapping.
    Text& Label(const std::string& name, GameObject* parent, const std::string& words, glm::vec2 size,
                glm::vec2 position = {0, 0}, bool wrap = false) {
        Text& text = *Box(name, parent, size, position).GetGameObject().AddComponent<Text>();
        text.SetText(words);
        text.SetFontSize(24);
        text.SetWrap(wrap);
        text.SetAlignment(TextAnchor::MiddleCenter);
        return text;
    }
    // The one complaint about the label named name, or "" for none.
    std::string About(const std::string& name) {
        // Gives changes made since the last question two frames to reach the layout before the
        // labels are read.
        game.StepFrames(2);
        for (const std::string& problem : Tamri::ClippedTexts(game.World())) {
            // A problem starts with the label's path and ends with the complaint after the last
            // colon. The first test finds labels directly under the canvas, the second those
            // deeper down. The space or quote after the name keeps a short name from matching the
            // beginning of a longer one. A problem that ends in ": cut by the mask Window" yields
            // "cut by the mask Window".
            if (problem.rfind("Canvas/" + name + " ", 0) == 0 || problem.find("/" + name + " \"") != std::string::npos)
                return problem.substr(problem.rfind(": ") + 2);
        }
        return "";
    }

    testsupport::Harness game;
    platform::ScriptedInput input{game.World()};
    UISystem ui{game.World(), UIDrawing::None};
    GameObject* root = GameObject::Create("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
};

TEST_F(ClippedText, ALabelThatFitsIsFineAndOneTooWideOrTooTallIsNamed) {
    Label("Fits", nullptr, "Play", {200, 40});
    Label("TooWide", nullptr, "A caption far too long for its box", {120, 40}, {0, 100});
    // Wrapping is on here, so the words break into rows and overflow the height of 40. The label
    // above has wrapping off and overflows the width of 120 on a single line.
    Text& tall = Label("TooTall", nullptr, "one two three four five six seven", {120, 40}, {0, -100}, true);
    EXPECT_EQ(About("Fits"), "");
    // Only the start of the complaint is compared, so the sizes named after it can follow the
    // font.
    EXPECT_EQ(About("TooWide").rfind("needs ", 0), 0u) << About("TooWide");
    EXPECT_EQ(About("TooTall").rfind("needs ", 0), 0u) << About("TooTall");
    // Shrinking to fit is the house's way out.
    tall.SetBestFit(true);
    // The same words in the same box now fit, because the font may go down from 24 as far as 6.
    tall.SetBestFitRange(6, 24);
    EXPECT_EQ(About("TooTall"), "");
}

// Both boxes are 200 high, so height plays no part. At 60 wide the single word does not fit on a
// line and wrapping has to split it, while 300 holds it whole.
TEST_F(ClippedText, AWordWiderThanAWrappedLineIsABrokenWord) {
    Label("Broken", nullptr, "Pengaturan", {60, 200}, {0, 0}, true);
    Label("Whole", nullptr, "Pengaturan", {300, 200}, {0, 0}, true);
    EXPECT_EQ(About("Broken").rfind("breaks a word", 0), 0u) << About("Broken");
    EXPECT_EQ(About("Whole"), "");
}

TEST_F(ClippedText, AMaskTheScreensEdgeAndARoundedFaceCutALabelButAScrollViewDoesNot) {
    RectTransform& window = Box("Window", nullptr, {100, 40});
    window.GetGameObject().AddComponent<Image>();
    window.GetGameObject().AddComponent<Mask>();
    // The label's own box of 300 has room for the words; it is the window's width of 100 that cuts
    // them.
    Label("Masked", &window.GetGameObject(), "Share usage data", {300, 40});

    // The canvas is centred on 0, so half its width is the right edge. The first label is centred
    // on that edge and loses half its word. The second spans from 300 to 500 beyond it and is
    // wholly outside, which counts as put away and not as cut.
    const float right = canvas->Size().x / 2;
    Label("AtTheEdge", nullptr, "Options", {200, 40}, {right, 200});
    Label("ParkedOffScreen", nullptr, "Options", {200, 40}, {right + 400, 200});

    RectTransform& button = Box("Button", nullptr, {130, 56}, {0, -200});
    button.GetGameObject().AddComponent<Image>()->SetType(ImageType::Sliced);
    Text& onFace = Label("Caption", &button.GetGameObject(), "Tingkatkan", {0, 0});
    RectTransform& caption = RectTransformOf(onFace.GetGameObject());
    // The caption now takes its size from the button, so the resize below applies to both.
    caption.Stretch();
    // Wide enough for the word, not for the word and the face's ends.
    button.SetSizeDelta({onFace.PreferredWidth() + 8, 56});

    RectTransform& view = Box("View", nullptr, {300, 60}, {0, 250});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<Mask>();
    // The view has an image and a mask just as Window has; the ScrollRect is the one thing that
    // makes text running past it acceptable.
    view.GetGameObject().AddComponent<ScrollRect>();
    Label("Policy", &view.GetGameObject(), "one two three four five six", {280, 400}, {0, 0}, true);

    EXPECT_EQ(About("Masked"), "cut by the mask Window");
    EXPECT_EQ(About("AtTheEdge"), "cut by the edge of the screen");
    EXPECT_EQ(About("ParkedOffScreen"), "");
    EXPECT_EQ(About("Caption"), "runs onto the rounded sides of Button");
    EXPECT_EQ(About("Policy"), "") << "a scroll view's text runs past its viewport on purpose";
    // Kept off the face's ends, it fits.
    caption.SetSizeDelta({-32, -8});
    Text& text = *caption.GetGameObject().GetComponent<Text>();
    // The caption is now 32 narrower than a button that is the word's width plus 8, so it lacks 24
    // units at the full font size. Best fit makes up for that by shrinking the font.
    text.SetBestFit(true);
    text.SetBestFitRange(10, 24);
    EXPECT_EQ(About("Caption"), "");
}

// These three labels have words far too long for their boxes and would be reported if they were
// read. An inactive object, an alpha of 0 and a scale of 0 must each be enough to leave a label
// out.
TEST_F(ClippedText, WhatIsNotOnScreenIsNotRead) {
    Text& hidden = Label("Hidden", nullptr, "A caption far too long for its box", {60, 40});
    hidden.GetGameObject().SetActive(false);
    Text& clear = Label("Clear", nullptr, "A caption far too long for its box", {60, 40}, {0, 60});
    clear.SetAlpha(0);
    Text& shrunk = Label("Shrunk", nullptr, "A caption far too long for its box", {60, 40}, {0, -60});
    shrunk.GetGameObject().GetTransform().SetLocalScale(glm::vec3(0));
    game.StepFrames(2);
    // Compares the whole list and not just three names, so a complaint about anything else in the
    // scene fails too.
    EXPECT_EQ(Tamri::ClippedTexts(game.World()), std::vector<std::string>{});
}

}  // namespace

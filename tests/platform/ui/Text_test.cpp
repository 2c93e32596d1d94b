/*
 * Checks the way of a text from markup to drawn glyphs: parsing colour and link tags, laying out
 * lines, building the mesh and choosing the glyph atlas. The parser tests need no interface and
 * run without the fixture. The others share a label at font size 30 and change its text, rectangle
 * or scale before asking for its layout or mesh. The last ones follow the lifetime of atlases and
 * their pixels.
 */
#include "UiFixture.h"

#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLinks.h"

#include <string>

namespace uitest {
namespace {

// Drops colours and links, so a test can compare just the characters that remain once the markup
// is gone.
std::u32string Codes(const RichText& text) {
    std::u32string s;
    for (const RichChar& c : text.chars) s.push_back(c.code);
    return s;
}

TEST(RichTextParse, ColourTagsNestAndClose) {
    const RichText t = ParseRichText("a<color=#FF000080>b<color=#00FF00>c</color>d</color>e");
    ASSERT_EQ(Codes(t), U"abcde");
    EXPECT_FALSE(t.chars[0].color);
    EXPECT_EQ(*t.chars[1].color, glm::vec4(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(*t.chars[2].color, glm::vec4(0, 1, 0, 1));
    // Closing the inner tag brings the outer colour back, not the text's own. The alpha 80 is
    // hexadecimal, so 128 of 255.
    EXPECT_EQ(*t.chars[3].color, glm::vec4(1, 0, 0, 128.0f / 255.0f));
    EXPECT_FALSE(t.chars[4].color);
}

TEST(RichTextParse, WhatIsNotMarkupIsShownAsWritten) {
    // These are a tag the parser does not know, a closing tag without an opening one, a digit that
    // is not hexadecimal, loose angle brackets and a colour with five digits.
    for (const char* literal : {"<b>x</b>", "</color>x", "<color=#GG0000>x", "a < b > c", "<color=#FF000>"}) {
        const std::string s(literal);
        EXPECT_EQ(Codes(ParseRichText(s)), std::u32string(s.begin(), s.end())) << literal;
    }
    // With markup switched off, all 20 characters of the tags and the x are kept.
    EXPECT_EQ(Codes(ParseRichText("<color=red>x</color>", false)).size(), 20u);
    // The two bytes of the accented letter become one character, and a byte that can never occur
    // in UTF-8 becomes the replacement character.
    EXPECT_EQ(Codes(ParseRichText("caf\xC3\xA9 \xFF")), U"caf\u00E9 \uFFFD");
}

TEST(RichTextParse, LinksMarkTheirCharacters) {
    const RichText t = ParseRichText("see <link=\"privacy\">our <color=#0000FF>policy</color></link>.");
    ASSERT_EQ(t.links, (std::vector<std::string>{"privacy"}));
    EXPECT_EQ(Codes(t), U"see our policy.");
    EXPECT_EQ(t.chars[3].link, -1);
    // A character's link is an index into the list of ids, or -1 for none. Characters 4 to 13 are
    // "our policy", across the colour tag inside the link.
    EXPECT_EQ(t.chars[4].link, 0);
    EXPECT_EQ(t.chars[13].link, 0);
    EXPECT_TRUE(t.chars[13].color);
    EXPECT_EQ(t.chars[14].link, -1);
}

TEST(RichTextParse, TypingRevealKeepsTheRestTransparent) {
    // How a typing text shows its first two letters of "Hello".
    const RichText t = ParseRichText("He<color=#00000000>llo</color>");
    ASSERT_EQ(Codes(t), U"Hello");
    EXPECT_FALSE(t.chars[1].color);
    EXPECT_EQ(t.chars[2].color->a, 0.0f);
}

class TextTest : public UiFixture {
protected:
    Text& text = Add<Text>(Element("Label", nullptr, {300, 200}));

    void SetUp() override {
        text.SetFontSize(30);
        // The tests dereference the font without asking again, so a missing one ends them here.
        ASSERT_TRUE(text.GetFont());
    }
};

TEST_F(TextTest, WrapsAtSpacesAndAligns) {
    text.SetText("alpha beta gamma delta");
    text.GetRectTransform().SetSizeDelta({150, 200});
    const int wrapped = text.Layout().lineCount;
    EXPECT_GE(wrapped, 2);
    EXPECT_LE(text.Layout().width, 150.0f);
    text.SetWrap(false);
    EXPECT_EQ(text.Layout().lineCount, 1);
    EXPECT_GT(text.Layout().width, 150.0f);
    EXPECT_FALSE(text.Layout().fits);

    text.SetWrap(true);
    text.SetText("right");
    text.SetAlignment(TextAnchor::MiddleRight);
    const LaidGlyph& last = text.Layout().glyphs.back();
    // The rectangle is 150 wide around its middle, so right-aligned text ends at 75.
    EXPECT_NEAR(last.pen.x + last.advance, 75.0f, 1e-3f);
    text.SetText("line\nline\nline");
    const float lineHeight = text.GetFont()->LineHeight(30);
    EXPECT_NEAR(text.PreferredHeight(), 3 * lineHeight, 1e-3f);
    // Three centred lines begin 1.5 line heights above the middle, and the first baseline lies one
    // ascent below that.
    EXPECT_NEAR(text.Layout().glyphs.front().pen.y, 1.5f * lineHeight - text.GetFont()->Ascent(30), 1e-3f);
}

TEST_F(TextTest, TagColourKeepsTheLabelsFade) {
    text.SetText("a<color=#00FF0080>b</color>");
    text.SetColor({1, 0, 0, 0.5f});
    UIMesh mesh;
    text.BuildMesh(mesh, 1.0f);
    ASSERT_EQ(mesh.Vertices().size(), 8u);
    EXPECT_EQ(mesh.Vertices()[0].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(glm::vec3(mesh.Vertices()[4].color), glm::vec3(0, 1, 0));
    // Each letter has four vertices, so vertex 4 begins the tagged one. The tag replaces the
    // label's colour, but the alphas multiply: 0.5 * 128 / 255 is about 0.25.
    EXPECT_NEAR(mesh.Vertices()[4].color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFit) {
    text.SetText("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight");
    const float lineHeight = text.GetFont()->LineHeight(30);
    text.GetRectTransform().SetSizeDelta({300, lineHeight * 3.5f});
    // The line count still covers the whole text. Only the glyphs are cut, to the three lines that
    // fit whole into 3.5 line heights, and line breaks give no glyph.
    EXPECT_EQ(text.Layout().lineCount, 8);
    EXPECT_EQ(text.Layout().glyphs.back().code, U'e');
    EXPECT_EQ(text.Layout().glyphs.size(), std::string("onetwothree").size());
    text.SetTruncate(false);
    EXPECT_EQ(text.Layout().glyphs.size(), std::string("onetwothreefourfivesixseveneight").size());
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    text.SetText("Do you really want to leave the restaurant now?");
    text.GetRectTransform().SetSizeDelta({220, 90});
    text.SetBestFit(true);
    text.SetBestFitRange(10, 35);
    const float size = text.ResolvedFontSize();
    EXPECT_LT(size, 35.0f);
    EXPECT_GE(size, 10.0f);
    EXPECT_TRUE(text.Layout().fits);
    TextSettings bigger;
    // One unit larger must no longer fit, which proves the size found is the largest and not just
    // one that fits.
    bigger.fontSize = size + 1;
    const Rect rect = text.GetRectTransform().GetRect();
    EXPECT_FALSE(LayOutText(ParseRichText(text.GetText()), text.GetFont().get(), bigger, rect).fits);
    text.SetText("Yes");
    EXPECT_EQ(text.ResolvedFontSize(), 35.0f);
}

TEST_F(TextTest, ClickOnALinkRaisesItsId) {
    text.SetText("Read the <link=\"policy\">privacy policy</link> first");
    TextLinks& links = *text.GetGameObject().AddComponent<TextLinks>();
    std::vector<std::string> clicked;
    links.OnLinkClicked().AddListener([&](const std::string& id) { clicked.push_back(id); });
    const TextLayout& layout = text.Layout();
    glm::vec2 inside{0, 0};
    for (const LaidGlyph& g : layout.glyphs) {
        // Ends up in the middle of the link's last glyph, 5 units above the baseline, a point that
        // surely lies on the link.
        if (g.link == 0) inside = g.pen + glm::vec2(g.advance * 0.5f, 5.0f);
    }
    const glm::vec2 outside = layout.glyphs.front().pen + glm::vec2(1, 5);
    EXPECT_EQ(text.LinkAt(Screen(inside)), std::optional<std::string>("policy"));
    EXPECT_FALSE(text.LinkAt(Screen(outside)));
    Click(Screen(outside));
    Click(Screen(inside));
    EXPECT_EQ(clicked, (std::vector<std::string>{"policy"}));
}

// Once drawn, an atlas lets its pixels go and draws the same ones again when they are asked for.
TEST_F(TextTest, AnAtlasDrawsItsPixelsAgainAfterLettingThemGo) {
    const auto atlas = text.GetFont()->AtlasFor(23.0f);
    ASSERT_TRUE(atlas);
    const std::vector<std::uint8_t> drawn = atlas->Pixels();
    ASSERT_EQ(drawn.size(), static_cast<size_t>(atlas->PixelWidth()) * static_cast<size_t>(atlas->PixelHeight()));
    atlas->Uploaded();
    EXPECT_FALSE(atlas->HoldsPixels());
    EXPECT_EQ(atlas->Pixels(), drawn);
    // Nearby sizes share an atlas: 23.5 gets the very object made for 23.
    EXPECT_EQ(text.GetFont()->AtlasFor(23.5f), atlas);
}

// A text drawn at another size than in the frame before is being scaled: it
// draws from the power-of-two atlases until it rests, then from its own size's.
TEST_F(TextTest, AScaledTextDrawsFromAFewAtlasesUntilItRests) {
    text.SetText("Hi");  // 30 units an em
    // The em in pixels is 30 times the scale: 1.2 gives 36, so the next power of two is 64. At 1.5
    // it is 45, drawn from 64 while the scale has just changed and from 48 once it repeats. At 0.6
    // it is 18, first from 32 and then from exactly 18.
    const struct {
        float pixelsPerUnit;
        int atlas;
    } frames[] = {{1.0f, 32}, {0.2f, 8}, {0.5f, 16}, {0.9f, 32}, {1.2f, 64}, {1.5f, 64}, {1.5f, 48},
                  {1.5f, 48}, {0.6f, 32}, {0.6f, 18}};
    for (size_t i = 0; i < std::size(frames); ++i) {
        UIMesh mesh;
        const auto atlas = std::dynamic_pointer_cast<const GlyphAtlas>(text.BuildMesh(mesh, frames[i].pixelsPerUnit));
        ASSERT_TRUE(atlas) << "frame " << i;
        EXPECT_EQ(atlas->PixelSize(), frames[i].atlas) << "frame " << i;
    }
}

// Only as high as the characters need: a square picture would be half empty at this size.
TEST_F(TextTest, AnAtlasIsOftenTwiceAsWideAsItIsHigh) {
    const auto atlas = text.GetFont()->AtlasFor(44.0f);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->PixelWidth(), 2 * atlas->PixelHeight());
}

// A size no text has drawn from over the sweeps asked for goes, unless something
// still holds it; one drawn from in the meantime stays.
TEST_F(TextTest, AFontForgetsTheAtlasesNoTextDrawsFrom) {
    const Font& font = *text.GetFont();
    // Weak pointers watch these two atlases without keeping them alive, while the third is held by
    // a shared one.
    std::weak_ptr<const GlyphAtlas> idle = font.AtlasFor(11.0f);
    std::weak_ptr<const GlyphAtlas> drawn = font.AtlasFor(13.0f);
    const std::shared_ptr<const GlyphAtlas> held = font.AtlasFor(15.0f);
    for (int sweep = 0; sweep < 3; ++sweep) {
        EXPECT_FALSE(idle.expired()) << "sweep " << sweep;
        // Asking for the atlas counts as drawing from it, which renews it before each sweep. The
        // idle one has to last through two sweeps and go with the third.
        font.AtlasFor(13.0f);
        Font::ForgetIdleAtlases(3);
    }
    EXPECT_TRUE(idle.expired());
    EXPECT_FALSE(drawn.expired());
    // The held atlas was not asked for during the sweeps either, yet the font must still hand out
    // the same object and not a second one of that size.
    EXPECT_EQ(font.AtlasFor(15.0f), held);
}

}  // namespace
}  // namespace uitest

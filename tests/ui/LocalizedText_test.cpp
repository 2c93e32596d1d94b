/*
 * Checks the way from a key to the words on screen. Localization holds the texts of each language
 * and translates for the current one; LocalizedText writes the translation of its key into the
 * Text on the same object and renews it through OnLanguageChanged. Most cases use a small table
 * made in the fixture, one reads the shipped assets, and the last runs with no Localization
 * present.
 */
#include "ui/LocalizedText.h"
#include "data/Localization.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;

// A Localization with two tiny languages, English being current at the start. Menu/Shop is left
// out of the Indonesian texts on purpose, to give the tests a key that exists in one language
// only.
struct Translating : ::testing::Test {
    testsupport::Harness game;
    Tamri::Localization* localization = GameObject::Create("Localization")->AddComponent<Tamri::Localization>();

    Translating() {
        Tamri::LocalizationTable table;
        table.AddLanguage(R"({"Language": "English", "Texts": {"Menu/Play": "Play", "Menu/Shop": "Shop"}})", "en");
        table.AddLanguage(R"({"Language": "Indonesian", "Texts": {"Menu/Play": "Main"}})", "id");
        localization->SetTable(std::move(table));
    }

    // SetKey puts the words into the Text at once, so tests can read them without stepping a
    // frame.
    platform::ui::Text* Label(const std::string& key) {
        GameObject* object = GameObject::Create(key);
        auto* text = object->AddComponent<platform::ui::Text>();
        object->AddComponent<Tamri::LocalizedText>()->SetKey(key);
        return text;
    }
};

TEST_F(Translating, AMissingKeyShowsAsItselfAndIsLoggedOncePerLanguage) {
    // Must exist before the first missing key is looked up, since a key is reported just once per
    // language and that line would otherwise be lost.
    testsupport::LogCapture logs;
    EXPECT_EQ(localization->Translate("Menu/Play"), "Play");
    EXPECT_EQ(localization->Translate("Menu/Nope"), "Menu/Nope");
    EXPECT_EQ(localization->Translate("Menu/Nope"), "Menu/Nope");
    ASSERT_TRUE(localization->SetCurrentLanguage("Indonesian"));
    // A gap in Indonesian shows the key and does not borrow the English "Shop". The miss is
    // counted for Indonesian, separately from the one in English.
    EXPECT_EQ(localization->Translate("Menu/Shop"), "Menu/Shop");
    EXPECT_EQ(logs.Count("[LOCALIZATION] No English text for the key Menu/Nope"), 1);
    EXPECT_EQ(logs.Count("[LOCALIZATION] No Indonesian text for the key Menu/Shop"), 1);
}

TEST_F(Translating, SwitchingTheLanguageRerendersShownTextsAndHiddenOnesWhenShownAgain) {
    auto* play = Label("Menu/Play");
    auto* hidden = Label("Menu/Play");
    hidden->GetGameObject().SetActive(false);
    EXPECT_EQ(play->GetText(), "Play");
    ASSERT_TRUE(localization->SetCurrentLanguage("Indonesian"));
    EXPECT_EQ(localization->CurrentLanguage(), "Indonesian");
    EXPECT_EQ(play->GetText(), "Main");
    // The language changed while this label was inactive, so becoming active has to bring its
    // words up to date.
    hidden->GetGameObject().SetActive(true);
    EXPECT_EQ(hidden->GetText(), "Main");
}

TEST_F(Translating, AGoneTextStopsListeningEvenAfterAnotherComponentTookOver) {
    auto* play = Label("Menu/Play");
    // Confirms that the label did subscribe, so that the count of 0 below means it left and not
    // that it was never there.
    ASSERT_EQ(localization->OnLanguageChanged.Count(), 1u);
    GameObject::Create("Other")->AddComponent<Tamri::Localization>();  // now the current one
    // The label has to leave the Localization it subscribed to, not whichever is current by now.
    // Immediate destruction makes the count below meaningful without stepping a frame.
    GameObject::DestroyImmediate(&play->GetGameObject());
    EXPECT_EQ(localization->OnLanguageChanged.Count(), 0u);
    localization->SetCurrentLanguage("Indonesian");  // would reach the gone text otherwise
}

TEST_F(Translating, AnUnknownLanguageChangesNothing) {
    auto* play = Label("Menu/Play");
    // The refusal is reported by the return value, and both the current language and the words on
    // screen stay as they were.
    EXPECT_FALSE(localization->SetCurrentLanguage("Klingon"));
    EXPECT_EQ(localization->CurrentLanguage(), "English");
    EXPECT_EQ(play->GetText(), "Play");
}

// Numbers and names convert both ways for the shipped languages: 10 gives English and English
// gives 10. A number without texts falls back to English, so 14 would come back as 10.
TEST(LanguageNames, TheDeviceNumberAndTheCommandLineCodeNameAShippedLanguage) {
    using Tamri::Localization;
    EXPECT_EQ(Localization::LanguageName(10), "English");
    EXPECT_EQ(Localization::LanguageName(20), "Indonesian");
    EXPECT_EQ(Localization::LanguageName(14), "English");  // no texts of its own
    EXPECT_EQ(Localization::SystemLanguage("Indonesian"), 20);
    EXPECT_EQ(Localization::SystemLanguage(Localization::LanguageName(10)), 10);
    EXPECT_EQ(Localization::LanguageOfCode("id"), "Indonesian");
    EXPECT_EQ(Localization::LanguageOfCode("en"), "English");
}

TEST_F(Translating, RefreshReadsBothShippedLanguagesFromTheAssets) {
    platform::AssetSource source;
    // Asserted, so that an asset folder that cannot be opened stops the test here and does not
    // look like wrong translations.
    ASSERT_TRUE(source.SetRoot(PLATE_TEST_ASSETS));
    localization->Refresh(source);
    // The fixture's table has no Popup/Yes, so the right words can only come from the assets that
    // Refresh read.
    EXPECT_EQ(localization->Translate("Popup/Yes"), "Yes");
    ASSERT_TRUE(localization->SetCurrentLanguage("Indonesian"));
    EXPECT_EQ(localization->Translate("Popup/Yes"), "Ya");
}

// A run started alone loads no texts: a label built with words keeps them
// for its first key, a blank one shows its key, and a later key shows as itself.
TEST(LocalizedTextAlone, WithoutTextsAWordedLabelKeepsItsWordsForItsFirstKeyOnly) {
    testsupport::Harness game;
    // Makes a Text that has its words before any LocalizedText is added, since those words decide
    // what the first key shows.
    auto label = [](const std::string& words) {
        auto* text = GameObject::Create("Label")->AddComponent<platform::ui::Text>();
        text->SetText(words);
        return text;
    };
    platform::ui::Text* worded = label("SCORE");
    platform::ui::Text* blank = label("");
    worded->GetGameObject().AddComponent<Tamri::LocalizedText>()->SetKey("Hud/Score");
    blank->GetGameObject().AddComponent<Tamri::LocalizedText>()->SetKey("Hud/Score");
    EXPECT_EQ(worded->GetText(), "SCORE");
    EXPECT_EQ(blank->GetText(), "Hud/Score");
    // SCORE belonged to Hud/Score. Keeping it under another key would show the wrong words, so the
    // new key appears instead.
    worded->GetGameObject().GetComponent<Tamri::LocalizedText>()->SetKey("Popup/Close");
    EXPECT_EQ(worded->GetText(), "Popup/Close");
}

}  // namespace

/*
 * Loads each font face the game names and asks it for a glyph for each printable character in the
 * shipped texts of both languages. A new translation with an unusual character fails here, with
 * the face, language and key in the message.
 */
#include "data/Enum.h"
#include "data/Localization.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(Fonts, EveryFaceDrawsEveryCharacterOfBothLanguages) {
    testsupport::Harness game;
    platform::AssetSource source;
    ASSERT_TRUE(source.SetRoot(PLATE_TEST_ASSETS));
    auto* texts = platform::GameObject::Create("texts")->AddComponent<Tamri::Localization>();
    texts->Refresh(source);
    // Without this an empty table would let the loops below pass having tested nothing.
    ASSERT_EQ(texts->Table().Languages().size(), 2u);
    for (const auto& [font, name] : Tamri::EnumValues<Tamri::Enum::Font>()) {
        const auto face = platform::ui::Font::Load(source, name);
        ASSERT_TRUE(face) << name;
        for (const auto& [language, table] : texts->Table().Languages()) {
            for (const auto& [key, text] : table) {
                for (char32_t code : platform::ui::DecodeUtf8(text)) {
                    // Codes below 0x20 are control characters such as the line break, which are
                    // not drawn and need no glyph.
                    if (code >= 0x20) {
                        EXPECT_TRUE(face->HasGlyph(code)) << name << " " << language << " " << key;
                    }
                }
            }
        }
    }
}

}  // namespace

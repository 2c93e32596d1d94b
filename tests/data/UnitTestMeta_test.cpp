// The tuning panel: its labels from the tables, its increments stepped and
// added to the current level's rows, and what an entry that is no number does.
#include "data/DataStatic.h"
#include "data/UTMetaField.h"
#include "data/UnitTestMeta.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::GameObject;

// Reads an asset's text from the default source, so the label test runs on the real tables.
std::string Asset(const std::string& address) {
    return platform::TextAsset::Load(platform::AssetSource::Default(), address)->Text();
}

// Builds the panel by hand, wiring the fields that a scene would otherwise supply. The harness is
// declared first because the panel and its fields are created in its world.
struct Tuning : ::testing::Test {
    testsupport::Harness game;
    Tamri::UnitTestMeta* meta = GameObject::Create("Panel")->AddComponent<Tamri::UnitTestMeta>();

    Tuning() {
        meta->PlayerSpeed = Field("PlayerSpeed", 0.1f);
        meta->CookingSeconds = Field("CookingSeconds");
        meta->ObstacleSpawnSeconds = Field("ObstacleSpawnSeconds");
        meta->GroupSpawnSeconds = Field("GroupSpawnSeconds");
        // One field per group type: the lists are indexed by the enum's number, as the Couple
        // lookup below does, so their length and order matter.
        for (int i = 0; i < 5; ++i) meta->CustomerWaitSeconds.push_back(Field("Wait"));
        for (int i = 0; i < 5; ++i) meta->CustomerEatSeconds.push_back(Field("Eat"));
        meta->ComboSeconds = Field("Combo");
        for (int i = 0; i < 4; ++i) meta->ObstacleSpeed.push_back(Field("Speed", 0.05f));
    }

    // Creates one entry with its two texts as children: the label for the table's value and the
    // input for the increment. Step is what a single StepBy(1) adds.
    static Tamri::UTMetaField* Field(const std::string& name, float step = 1) {
        GameObject* object = GameObject::Create(name);
        auto* field = object->AddComponent<Tamri::UTMetaField>();
        field->Text = GameObject::Create("Label", object)->AddComponent<platform::ui::Text>();
        field->Field = GameObject::Create("Input", object)->AddComponent<platform::ui::Text>();
        field->Step = step;
        return field;
    }
};

TEST_F(Tuning, TheLabelsShowTheTablesAndTheObstacleFactorsAsWritten) {
    Tamri::DataStatic& data = *Tamri::DataStatic::Instance();
    // The tables have to be in place before Initialize, which fills the labels from them.
    data.SetRunTables(RestaurantBaseData::FromJson(Asset("RestaurantBaseData")), StaticStage::FromJson(Asset("StaticStage")),
                      StaticGroup::FromJson(Asset("StaticGroup")));
    meta->Initialize(data);
    EXPECT_EQ(meta->PlayerSpeed->Text->GetText(),
              Tamri::UnitTestMeta::Shown(data.StaticStage.dataArray[0].playerspeed));
    // This label comes from the second stage row, whereas the player speed above comes from the
    // first.
    EXPECT_EQ(meta->ObstacleSpawnSeconds->Text->GetText(),
              std::to_string(data.StaticStage.dataArray[1].obstacledelayseconds));
    EXPECT_EQ(meta->ObstacleSpeed[0]->Text->GetText(), "0.25%");
    EXPECT_EQ(meta->ComboSeconds->Text->GetText(), std::to_string(data.RestaurantBaseData.ComboMaxSeconds));
}

TEST_F(Tuning, EmptyFieldsLeaveTheRowsAndSteppedOnesAddEachTimeTheyAreApplied) {
    StaticStageData stage;
    stage.playerspeed = 4;
    stage.cookingseconds = 3;
    StaticGroupData couple;
    couple.waittime = 30;
    couple.eattime = 5;
    // Holds pointers, so AdjustMeta changes the row itself. Only Couple is present, so the other
    // groups' fields must be skipped without a row.
    const std::map<GroupType, StaticGroupData*> groups{{GroupType::Couple, &couple}};
    meta->AdjustMeta(stage, groups);
    EXPECT_EQ(stage.playerspeed, 4.0f);
    EXPECT_EQ(stage.cookingseconds, 3);
    EXPECT_EQ(couple.waittime, 30);

    for (int i = 0; i < 3; ++i) meta->PlayerSpeed->StepBy(1);
    // Three steps of 0.1 must read as 0.3, without the trailing digits of a float sum.
    EXPECT_EQ(meta->PlayerSpeed->text(), "0.3");
    meta->CookingSeconds->StepBy(-2);
    meta->CustomerWaitSeconds[static_cast<int>(GroupType::Couple)]->StepBy(5);
    meta->AdjustMeta(stage, groups);
    // Applying does not use up the increments, so the second call adds them again: 4 + 0.3 + 0.3 =
    // 4.6, 3 - 2 - 2 = -1 and 30 + 5 + 5 = 40. The cooking time is not held at zero.
    meta->AdjustMeta(stage, groups);
    EXPECT_FLOAT_EQ(stage.playerspeed, 4.6f);
    EXPECT_EQ(stage.cookingseconds, -1);
    EXPECT_EQ(couple.waittime, 40);
    EXPECT_EQ(couple.eattime, 5);
    meta->CookingSeconds->StepBy(2);
    // An increment of zero is shown as empty text, the same as a field never touched.
    EXPECT_EQ(meta->CookingSeconds->text(), "") << "back at no increment";
}

TEST_F(Tuning, AnEntryThatIsNoNumberFailsAndAnEmptyOneIsZero) {
    EXPECT_EQ(Tamri::UnitTestMeta::ValidateInt(""), 0);
    EXPECT_EQ(Tamri::UnitTestMeta::ValidateFloat("-1.5"), -1.5f);
    // The whole text has to be an integer; reading the leading 1 and ignoring the rest would hide
    // a typing mistake.
    EXPECT_THROW(Tamri::UnitTestMeta::ValidateInt("1.5"), std::invalid_argument);
    EXPECT_THROW(Tamri::UnitTestMeta::ValidateFloat("fast"), std::invalid_argument);
    // Writes the input directly, as typing would, so the getter has to parse the text and cannot
    // rely on counted steps.
    meta->ObstacleSpeed[2]->Field->SetText("0.5");
    EXPECT_EQ(meta->GetObstacleSpeed(2), 0.5f);
    EXPECT_EQ(meta->GetComboSeconds(), 0);
}

}  // namespace

/*
 * Lays out a popup in which tuning figures are stepped up and down, and hands out the function
 * that opens it. The opener calls Build on first use; Build makes the frame, then one Row per
 * figure, and stores each returned field in UnitTestMeta, which the popup reaches through its Meta
 * pointer. Grid carries the running row number and the focus list from one Row call to the next,
 * so the order of the calls fixes both the place on the card and the order of the focus.
 */
#include "screens/TuningBuilder.h"

#include "app/Manager.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "app/UiKit.h"
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "data/EnumNames.h"
#include "data/UTMetaField.h"
#include "data/UnitTestMeta.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/PopupParts.h"
#include "screens/PopupTuning.h"
#include "ui/FocusGroup.h"

#include <string>
#include <vector>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;
using namespace PopupParts;

constexpr float kRowHeight = 44;

// Lives only while Build runs: it refers to Build's local focus list, so nothing that outlives
// Build may keep it.
struct Grid {
    GameObject& card;
    std::vector<Button*>& focus;
    int row = 0;
};

// One row: the value's name, the table's figure, and the increment between its minus and plus.
UTMetaField* Row(Grid& grid, const std::string& name, float step) {
    // Ten rows fill the left column, the rest go right. Row 13 gives column 1 and 13 % 10 = 3, so
    // x = 230 and y = 200 - 3 * 44 = 68. Row 20 would land on row 10, so twenty rows are the
    // limit.
    const int column = grid.row / 10;
    const float x = column == 0 ? -230.0f : 230.0f;
    const float y = 200.0f - kRowHeight * static_cast<float>(grid.row % 10);
    ++grid.row;
    GameObject& row = Centred(grid.card, name, {x, y}, {440, kRowHeight - 4}).GetGameObject();
    Text& caption = Label(Box(row, "Name", {0, 0.5f}, {0, 0.5f}, {0, 0}, {190, 36}), name, 18, TextAnchor::MiddleLeft,
                          kInk);
    caption.SetBestFit(true);
    caption.SetBestFitRange(10, 18);
    auto* field = row.AddComponent<UTMetaField>();
    field->Step = step;
    field->Text = &Label(Box(row, "Value", {0, 0.5f}, {0, 0.5f}, {190, 0}, {80, 36}), "", 18, TextAnchor::MiddleCenter,
                         kInk);
    Button& minus = CaptionButton(row, "Minus", "UI_Button", "-", {75, 0}, {44, 38});
    field->Field = &Label(Centred(row, "Increment", {130, 0}, {66, 36}), "", 20, TextAnchor::MiddleCenter, kInk);
    Button& plus = CaptionButton(row, "Plus", "UI_ButtonGreen", "+", {185, 0}, {44, 38});
    // The pointer is captured by value, as the local is gone once Row returns. The buttons pass
    // only a direction; the size is in Step.
    minus.OnClick().AddPersistentListener([field] { field->StepBy(-1); });
    plus.OnClick().AddPersistentListener([field] { field->StepBy(1); });
    grid.focus.insert(grid.focus.end(), {&minus, &plus});
    return field;
}

PopupTuning& Build() {
    GameObject& root = *GameObject::Create("PopupTuning", Manager::Instance()->Popup->Canvas());
    auto& popup = *root.AddComponent<PopupTuning>();
    GameObject& card = PopupPrefabs::BuildFrame(root, popup, {980, 620});
    Heading(card, "Tuning/Title");
    std::vector<Button*> focus;
    Grid grid{card, focus};
    auto& meta = *card.AddComponent<UnitTestMeta>();
    meta.PlayerSpeed = Row(grid, "playerspeed", 0.1f);
    meta.CookingSeconds = Row(grid, "cookingseconds", 1);
    meta.ObstacleSpawnSeconds = Row(grid, "obstacledelayseconds", 1);
    meta.GroupSpawnSeconds = Row(grid, "groupspawnseconds", 1);
    for (const auto& [type, name] : EnumValues<GroupType>()) {
        // Entries follow the order of EnumValues, so a position in this vector stands for the
        // group type at that position.
        meta.CustomerWaitSeconds.push_back(Row(grid, "waittime " + std::string(name), 1));
    }
    meta.ComboSeconds = Row(grid, "ComboMaxSeconds", 1);
    for (const auto& [type, name] : EnumValues<GroupType>()) {
        meta.CustomerEatSeconds.push_back(Row(grid, "eattime " + std::string(name), 1));
    }
    for (const auto& [type, name] : EnumValues<Enum::Obstacle>()) {
        meta.ObstacleSpeed.push_back(Row(grid, "speed " + std::string(name), 0.05f));
    }
    popup.Meta = &meta;
    Button& apply = Captioned(card, "ApplyButton", "UI_ButtonGreen", "Tuning/Apply", {130, -262}, {220, 66});
    Button& close = Captioned(card, "CloseButton", "UI_Button", "Options/Back", {-130, -262}, {220, 66});
    CloseSound(close);
    apply.OnClick().AddPersistentListener([&popup] { popup.Apply(); });
    close.OnClick().AddPersistentListener([&popup] { popup.Close(); });
    popup.CloseButton = &close;
    focus.insert(focus.end(), {&close, &apply});
    popup.ButtonList = focus;
    auto* group = root.AddComponent<FocusGroup>();
    group->Buttons = focus;
    group->SetEnabled(false);
    return popup;
}

}  // namespace

std::function<void()> TuningOpener() {
    return [popup = platform::Ref<PopupTuning>()]() mutable {
        // The Ref lives in the lambda, so later calls show the same panel; a copy of the function
        // made before the first call would build its own.
        if (!popup) popup = &Build();
        popup->Show();
    };
}

}  // namespace Tamri

/*
 * Checks which elements a raycast at a canvas point reports, and in what order. NamesUnder turns
 * the event system's hits into a list of names, topmost first, so a test can compare order and
 * absence in one go.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

class HitTest : public UiFixture {
protected:
    std::vector<std::string> NamesUnder(glm::vec2 canvasPoint) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : ui.Events().RaycastAll(Screen(canvasPoint))) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }

    Image& ImageElement(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
        return Add<Image>(Element(name, parent, size, position));
    }
};

TEST_F(HitTest, TopmostFirstAcrossCanvasesChildrenAndSiblings) {
    GameObject* overlayRoot = GameObject::Create("Overlay");
    // The higher sorting order puts this separate canvas in front of the fixture's, so Popup comes
    // first.
    overlayRoot->AddComponent<Canvas>()->SetSortingOrder(5);
    ImageElement("Popup", overlayRoot, {100, 100});
    GameObject* panel = &ImageElement("Panel", nullptr, {600, 400}).GetGameObject();
    GameObject* button = &ImageElement("Button", panel, {200, 100}).GetGameObject();
    ImageElement("Label", button, {150, 50});
    ImageElement("Badge", panel, {50, 50}, {20, 0});
    // Badge is a later sibling of Button, so it lies above Button and also above Button's child
    // Label.
    EXPECT_EQ(NamesUnder({20, 0}), (std::vector<std::string>{"Popup", "Badge", "Label", "Button", "Panel"}));
    // At x = 90 only Button, reaching to 100, and Panel, reaching to 300, are left: Popup ends at
    // 50, Badge at 45 and Label at 75.
    EXPECT_EQ(NamesUnder({90, 0}), (std::vector<std::string>{"Button", "Panel"}));
    EXPECT_EQ(NamesUnder({290, 0}), (std::vector<std::string>{"Panel"}));
    EXPECT_TRUE(NamesUnder({400, 0}).empty());
}

TEST_F(HitTest, SkipsWhatCannotBeHit) {
    GameObject* panel = &ImageElement("Panel", nullptr, {600, 400}).GetGameObject();
    ImageElement("Decoration", panel, {100, 100}).SetRaycastTarget(false);
    ImageElement("Hidden", panel, {100, 100}).GetGameObject().SetActive(false);
    ImageElement("Disabled", panel, {100, 100}).SetEnabled(false);
    GameObject* group = &Element("Group", panel, {300, 300}).GetGameObject();
    // The group has no graphic itself. What is tested is that its setting also hides the child
    // InGroup from the raycast.
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ImageElement("InGroup", group, {100, 100});
    EXPECT_EQ(NamesUnder({0, 0}), (std::vector<std::string>{"Panel"}));
    canvas->SetEnabled(false);
    EXPECT_TRUE(NamesUnder({0, 0}).empty());
}

TEST_F(HitTest, MaskHidesWhatLiesOutsideIt) {
    GameObject* viewport = &ImageElement("Viewport", nullptr, {200, 200}).GetGameObject();
    viewport->AddComponent<Mask>();
    // Row covers y from 50 to 150 while the masking viewport ends at 100. The point at 125 is
    // therefore inside Row but cut off, and at 75 both are hit.
    ImageElement("Row", viewport, {200, 100}, {0, 100});
    EXPECT_TRUE(NamesUnder({0, 125}).empty());
    EXPECT_EQ(NamesUnder({0, 75}), (std::vector<std::string>{"Row", "Viewport"}));
}

}  // namespace
}  // namespace uitest

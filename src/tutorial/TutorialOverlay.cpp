#include "tutorial/TutorialOverlay.h"

#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "run/RunSounds.h"
#include "tutorial/TutorialBox.h"
#include "tutorial/TutorialManager.h"

namespace Tamri {

void TutorialOverlay::Show(bool isTransparent) {
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
    if (Image) Extension::SetAlpha(*Image, isTransparent ? 0.0f : DIM_ALPHA);
}

void TutorialOverlay::Hide() { GetGameObject().SetActive(false); }

bool TutorialOverlay::IsShown() const { return GetGameObject().ActiveSelf(); }

// A tap on the overlay is a tap on the box it lies over: it finishes the
// typing first, and runs the box's click action.
void TutorialOverlay::OnClickOverlay() {
    if (!Driver) return;
    if (Driver->Box().IsPopupActive()) {
        Driver->Box().OnClickBox();
        return;
    }
    if (Driver->CheckNextStep()) RunSounds::PlayOneShot(Enum::Sound::ClickButton);
}

}  // namespace Tamri

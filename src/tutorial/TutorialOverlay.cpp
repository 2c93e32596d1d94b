#include "tutorial/TutorialOverlay.h"

#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "run/RunSounds.h"
#include "tutorial/TutorialManager.h"

namespace Tamri {

void TutorialOverlay::Show(bool isTransparent) {
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
    if (Image) Extension::SetAlpha(*Image, isTransparent ? 0.0f : DIM_ALPHA);
}

void TutorialOverlay::Hide() { GetGameObject().SetActive(false); }

bool TutorialOverlay::IsShown() const { return GetGameObject().ActiveSelf(); }

void TutorialOverlay::OnClickOverlay() {
    if (Driver && Driver->CheckNextStep()) RunSounds::PlayOneShot(Enum::Sound::ClickButton);
}

}  // namespace Tamri

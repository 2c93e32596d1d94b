/*
 * Plays button sounds on whichever SoundPlayer is current at that moment.
 */
#include "ui/ButtonBase.h"

#include "data/SoundPlayer.h"
#include "platform/ui/Button.h"

namespace Tamri {
namespace {

void Play(Enum::Sound sound) {
    if (SoundPlayer* player = SoundPlayer::Current()) player->PlayOneShot(sound);
}

}  // namespace

void ButtonBase::PlayButtonClick() { Play(Enum::Sound::ClickButton); }

void ButtonBase::PlayButtonClose() { Play(Enum::Sound::CloseButton); }

// Sound is read at each click, so changing it after binding takes effect.
void ButtonBase::Bind(platform::ui::Button& button) {
    button.OnClick().AddPersistentListener([this] { Play(Sound); });
}

}  // namespace Tamri

/*
 * Ties a button's click to its sound. The id is passed both to play and to stop, so quick clicks
 * restart the sound instead of piling up.
 */
#include "world/presentation/audio/AudioScript.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(AudioScript, Component, FIELDS(soundId), OPTIONAL(uiitem), HANDLERS(Click));
COMPONENT(AudioCreate, Component);

void AudioScript::OnStarted() {
  if (!uiitem) uiitem = GetComponent<Button>();
  if (uiitem) uiitem->clicked += {this, [this](auto&&...) { Click(); }};
}

void AudioScript::Click() { AudioMgr::Inst().PlayAudioUI(soundId, soundId); }

}  // namespace kelm

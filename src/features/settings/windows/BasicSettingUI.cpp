/*
 * Carries values between the page's controls and SettingData, which owns them. OnShown loads the
 * controls, the handlers write the player's changes back, and Update moves the sliders when their
 * settings differ. Turning the effects off is the one delayed change: OnSound starts a timer, and
 * SwitchEffectsOff stores the setting when it fires. The buttons at the end act on the game
 * instead: they teleport the player, go back to the login screen or open the user centre.
 */
#include "features/settings/windows/BasicSettingUI.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Msg.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/activities/ActivityMgr.h"
#include "features/settings/SettingData.h"
#include "features/settings/SettingMgr.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/team/UITeamMgr.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Played for a press on either slider and for a click on the effects switch.
constexpr int kSoundSlider = 580140008;
constexpr int kMsgStuckOutCooling = 100534;
constexpr int kMsgNotInInstance = 100396;
constexpr int kMsgLogOut = 100535;  // "Log out and go back to the login screen?"
// Looked up in the error table, not among the messages that ShowMsg takes.
constexpr int kErrorKillingStone = 3514;
constexpr int kStuckOutMap = 210107001;
constexpr int kExileStuckOutMap = 210111001;
constexpr float kSwitchOffDelay = 0.5f;
// Hardly matters, since SwitchEffectsOff frees the timer the first time it runs.
constexpr float kSwitchOffInterval = 0.1f;

SettingData& Settings() { return SettingData::Inst(); }

// The whole part of a slider's share of the scale. Without the allowance, a slider at 0.53 of 100 would read 52.
int WholePart(float fraction, float scale) {
  constexpr float kAllowance = 0.001f;
  // The allowance is added after scaling, so it is a thousandth of a unit and does not round up:
  // 0.529 of 100 still reads 52.
  return TruncateToInt(fraction * scale + kAllowance);
}

void ShowNumber(sp2dUILabel& label, int number) { label.SetText(ToText(number)); }

}  // namespace

COMPONENT(BasicSettingUI, Component,
          FIELDS(m_soundEffect, m_soundVolume, m_soundSlider, m_music, m_musicVolume, m_musicSlider, m_voiceCamp,
                 m_voiceUnion, m_voiceTeam, m_voiceNear, m_voiceWhisper, m_refuseTeam, m_refuseHouse, m_refuseUnion,
                 m_refuseBullFight, m_showSelfTopName, m_showMonsterTopName, m_showOtherPlayerTopName,
                 m_showOtherPlayerTopNameObj, m_hideOtherPlayerFirework, m_hpShowType, m_sameScreenNumberVolume,
                 m_sameScreenNumberSlider, m_toLogin, m_stuckOut, m_userCenter),
          HANDLERS(OnSound, BarPressAudio, OnSoundThumb, OnMusic, OnMusicThumb, OnVoiveCamp, OnVoiveUnion, OnVoiceTeam,
                   OnVoiceNear, OnVoiceWhisper, OnRefuseTeam, OnRefuseHouse, OnRefuseUnion, OnRefuseBullFight,
                   OnShowSelfTopName, OnShowMonsterTopName, OnShowOtherPlayerTopName, OnHideOtherPlayerFirework,
                   OnChangeHpShowType, OnSameScreenNumberThumb));

void BasicSettingUI::OnCreated() {
  for (const Ref<ScrollBar>& slider : {m_soundSlider, m_musicSlider}) {
    // Thumb and track are separate parts, so both are hooked for a press anywhere on the slider to
    // sound.
    slider->thumb->down += {this, &BasicSettingUI::BarPressAudio};
    slider->track->down += {this, &BasicSettingUI::BarPressAudio};
  }
  // These three listen for the release, which is why their handlers start by asking InSight.
  m_toLogin->released += {this, &BasicSettingUI::OnToLoginBtn};
  m_stuckOut->released += {this, &BasicSettingUI::OnStuckOutBtn};
  m_userCenter->released += {this, &BasicSettingUI::OnToUserCenter};
}

void BasicSettingUI::OnDestroyed() {
  // A pending switch-off would otherwise call back into a component that is gone.
  GameTimer::Inst().FreeTimer(_timeUnit);
  m_toLogin->released -= {this, &BasicSettingUI::OnToLoginBtn};
  m_stuckOut->released -= {this, &BasicSettingUI::OnStuckOutBtn};
  m_userCenter->released -= {this, &BasicSettingUI::OnToUserCenter};
}

void BasicSettingUI::OnShown() {
  SettingData& settings = Settings();
  // The setting stores the opposite of the switch. The state that the switch really has is then
  // written back, so that setting, switch and slider lock agree. The music below goes the same
  // way.
  m_soundEffect->SetOn(!settings.disabledEffect);
  settings.disabledEffect = !m_soundEffect->IsOn();
  LockSlider(*m_soundSlider, !m_soundEffect->IsOn());
  m_music->SetOn(!settings.disabled);
  settings.disabled = !m_music->IsOn();
  LockSlider(*m_musicSlider, !m_music->IsOn());

  m_voiceCamp->SetOn(settings.voiceCamp);
  m_voiceUnion->SetOn(settings.voiceUnion);
  m_voiceTeam->SetOn(settings.voiceTeam);
  m_voiceNear->SetOn(settings.voiceNear);
  m_refuseTeam->SetOn(settings.refuseTeam);
  m_refuseHouse->SetOn(settings.refuseHouse);
  m_refuseUnion->SetOn(settings.refuseUnion);
  m_refuseBullFight->SetOn(settings.refuseBullFight);
  m_showSelfTopName->SetOn(settings.showTopNameSelf);
  m_showMonsterTopName->SetOn(settings.showTopNameMonster);
  m_showOtherPlayerTopName->SetOn(settings.showTopNameOtherPlayer);
  m_hideOtherPlayerFirework->SetOn(settings.hideFireworkOtherPlayer);

  // Depends on whether other players are hidden at all. It is worked out only here, so a change
  // made while the page is open shows the next time it is shown.
  UIUtility::SetObjState(m_showOtherPlayerTopName->GetNode(), settings.hideOtherPlayer);
  m_showOtherPlayerTopNameObj->SetActive(!settings.hideOtherPlayer);

  m_voiceWhisper->SetOn(settings.voiceWhisper);
  m_hpShowType->SetSelectedIndex(settings.showHpType);

  // Only the numbers are written here; the sliders themselves are moved by Update. Update rewrites
  // a number only when its slider is out of place, so a slider that already stands right would
  // otherwise leave its label unset.
  ShowNumber(*m_soundVolume, WholePart(settings.volumeEffect, settings.soundMax));
  ShowNumber(*m_musicVolume, WholePart(settings.volume, settings.musicMax));
  ShowNumber(*m_sameScreenNumberVolume, settings.sameScreenNumber);
}

// The sliders follow the settings, also when something else has changed them.
void BasicSettingUI::Update() {
  SettingData& settings = Settings();
  // A drag is not pulled back, because OnSoundThumb has stored the slider's own value.
  if (m_soundSlider->Value() != settings.volumeEffect) {
    m_soundSlider->SetValue(settings.volumeEffect);
    ShowNumber(*m_soundVolume, WholePart(m_soundSlider->Value(), settings.soundMax));
  }
  if (m_musicSlider->Value() != settings.volume) {
    m_musicSlider->SetValue(settings.volume);
    ShowNumber(*m_musicVolume, WholePart(m_musicSlider->Value(), settings.musicMax));
  }
  // The whole count decides, not the slider: the place is worked out from sameScreenNumber and
  // given to both the setting and the slider, so that the two agree again. A maximum of 0 puts the
  // slider at its start instead of dividing by zero.
  if (m_sameScreenNumberSlider->Value() != settings.sameScreenNumberDecimal) {
    const float place =
        settings.sameScreenPeopleMax == 0 ? 0 : settings.sameScreenNumber / settings.sameScreenPeopleMax;
    settings.sameScreenNumberDecimal = place;
    m_sameScreenNumberSlider->SetValue(place);
    ShowNumber(*m_sameScreenNumberVolume, settings.sameScreenNumber);
  }
}

// Changes only the state of the two parts. The stored volume stays as it is, so the level is still
// there when the sound comes back on.
void BasicSettingUI::LockSlider(ScrollBar& slider, bool off) {
  UIUtility::SetUIItemState(slider.thumb, off);
  UIUtility::SetUIItemState(slider.track, off);
}

// Sound.

void BasicSettingUI::OnSound() {
  // Drops a switch-off that is still waiting. If the player turns the effects off and on again
  // within half a second, the old timer would otherwise silence them while the switch shows on.
  GameTimer::Inst().FreeTimer(_timeUnit);
  const bool on = m_soundEffect->IsOn();
  if (on) {
    // Set before the click is played, so that the click already sounds with the effects on.
    Settings().disabledEffect = false;
    AudioMgr::Inst().PlayAudioUI(kSoundSlider);
  } else {
    // The click is heard before the effects fall silent.
    AudioMgr::Inst().PlayAudioUI(kSoundSlider);
    // Until the timer fires, disabledEffect still says that the effects are on, although the
    // switch and the slider lock have changed already.
    _timeUnit =
        GameTimer::Inst().CreateTimer({this, &BasicSettingUI::SwitchEffectsOff}, kSwitchOffDelay, kSwitchOffInterval);
  }
  LockSlider(*m_soundSlider, !on);
}

void BasicSettingUI::SwitchEffectsOff() {
  Settings().disabledEffect = true;
  // The timer repeats, so it has to be freed after its first run.
  GameTimer::Inst().FreeTimer(_timeUnit);
}

void BasicSettingUI::BarPressAudio() { AudioMgr::Inst().PlayAudioUI(kSoundSlider); }

void BasicSettingUI::OnSoundThumb() {
  Settings().volumeEffect = m_soundSlider->Value();
  // The label shows whole units while the setting keeps the exact share: with a maximum of 100, a
  // slider at 0.758 stores 0.758 and shows 75.
  ShowNumber(*m_soundVolume, WholePart(m_soundSlider->Value(), Settings().soundMax));
}

void BasicSettingUI::OnMusic() {
  // Stored at once, unlike the effects, because no click is played here that has to be heard
  // first.
  Settings().disabled = !m_music->IsOn();
  LockSlider(*m_musicSlider, !m_music->IsOn());
}

void BasicSettingUI::OnMusicThumb() {
  Settings().volume = m_musicSlider->Value();
  ShowNumber(*m_musicVolume, WholePart(m_musicSlider->Value(), Settings().musicMax));
}

// Switches.

void BasicSettingUI::OnVoiveCamp() { Settings().voiceCamp = m_voiceCamp->IsOn(); }
// These handlers copy the switch's state rather than flip the setting, so a repeated call changes
// nothing.
void BasicSettingUI::OnVoiveUnion() { Settings().voiceUnion = m_voiceUnion->IsOn(); }
void BasicSettingUI::OnVoiceTeam() { Settings().voiceTeam = m_voiceTeam->IsOn(); }
void BasicSettingUI::OnVoiceNear() { Settings().voiceNear = m_voiceNear->IsOn(); }
void BasicSettingUI::OnVoiceWhisper() { Settings().voiceWhisper = m_voiceWhisper->IsOn(); }
void BasicSettingUI::OnRefuseTeam() { Settings().refuseTeam = m_refuseTeam->IsOn(); }
void BasicSettingUI::OnRefuseHouse() { Settings().refuseHouse = m_refuseHouse->IsOn(); }
void BasicSettingUI::OnRefuseUnion() { Settings().refuseUnion = m_refuseUnion->IsOn(); }
void BasicSettingUI::OnRefuseBullFight() { Settings().refuseBullFight = m_refuseBullFight->IsOn(); }
void BasicSettingUI::OnShowSelfTopName() { Settings().showTopNameSelf = m_showSelfTopName->IsOn(); }
void BasicSettingUI::OnShowMonsterTopName() { Settings().showTopNameMonster = m_showMonsterTopName->IsOn(); }
void BasicSettingUI::OnShowOtherPlayerTopName() {
  Settings().showTopNameOtherPlayer = m_showOtherPlayerTopName->IsOn();
}
void BasicSettingUI::OnHideOtherPlayerFirework() {
  Settings().hideFireworkOtherPlayer = m_hideOtherPlayerFirework->IsOn();
}
// Stores the position within the group, and OnShown selects by the same number. Reordering the
// group's toggles would change what a stored value means.
void BasicSettingUI::OnChangeHpShowType() { Settings().showHpType = m_hpShowType->SelectedIndex(); }

void BasicSettingUI::OnSameScreenNumberThumb() {
  SettingData& settings = Settings();
  // The share becomes a whole number of players, rounded down: 0.33 of 50 is 16.5 and gives 16.
  settings.sameScreenNumber = WholePart(m_sameScreenNumberSlider->Value(), settings.sameScreenPeopleMax);
  ShowNumber(*m_sameScreenNumberVolume, settings.sameScreenNumber);
}

// Buttons.

bool BasicSettingUI::CanUseStuckOut() {
  // Times are in seconds and the cooldown in minutes. A negative rest is the time still to wait:
  // 130 seconds into a cooldown of 10 minutes, it is 130 - 600 = -470. At exactly 600 seconds it
  // is 0 and the teleport is allowed.
  const int64_t elapsed = static_cast<int64_t>(GameData::Inst().CurTime()) - Settings().stuckOutLastTime.get();
  const int64_t rest = elapsed - static_cast<int64_t>(SettingMgr::Inst().stuckOutCD()) * 60;
  if (rest < 0) {
    // Rounds up, so the player is never told 0 minutes: 470 seconds give 529 / 60 = 8, and a
    // single second gives 1.
    const int minutes = static_cast<int>((-rest + 59) / 60);
    AlertMgr::Inst().ShowMsg(kMsgStuckOutCooling, minutes);
    return false;
  }
  // The checks stop at the first obstacle, so the player gets one message even when several apply.
  if (ActivityMgr::Inst().HasKillingStone(true)) {
    const auto error = ConfigMgr::GetMsgErrorCfg(kErrorKillingStone);
    // Without a row in the table, the bare error number is shown.
    AlertMgr::Inst().Show(AlertType::MSG, error ? error->content : ToText(kErrorKillingStone));
    return false;
  }
  if (SceneMgr::Inst().IsDuplicate()) {
    AlertMgr::Inst().ShowMsg(kMsgNotInInstance);
    return false;
  }
  return true;
}

// An action button acts on its release, and a button that goes out of sight while a finger still holds it is released
// too, as when the server moves the player to another map and every window closes. Only a release in sight is the
// player's choice.
bool BasicSettingUI::InSight(const Ref<Button>& button) { return button->GetNode()->IsActiveInHierarchy(); }

void BasicSettingUI::OnStuckOutBtn() {
  // Sight is tested first, because CanUseStuckOut shows a message when it refuses, and a button
  // released by a closing window must stay silent.
  if (!InSight(m_stuckOut) || !CanUseStuckOut()) return;
  // Auto-fight and the team's following are ended before the move, so that neither is still
  // running when the teleport is asked for.
  AutoFightSetMgr::Inst().StopAutoFight();
  if (UITeamMgr::Inst().isLeader()) UITeamMgr::Inst().CancelTeamLeaderFollow();
  // The cooldown starts with the request; the outcome of the teleport is not waited for.
  Settings().stuckOutLastTime = static_cast<int>(GameData::Inst().CurTime());
  UIMgr::Inst().Close(WinID::SystemSetting);
  const int map = ExileMgr::Inst().isIn ? kExileStuckOutMap : kStuckOutMap;
  SceneMgr::Inst().TryToSceneBorn(map, TransferType::Force, false);
}

// Leaving the world is asked first: a stray tap would otherwise end the play at once.
void BasicSettingUI::OnToLoginBtn() {
  if (!InSight(m_toLogin)) return;
  // The answer arrives later, through the lambda. It uses only the managers and no member of the
  // page, and any answer but OK leaves everything as it was.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgLogOut, {this, [](AlertReturnType answer) {
                                                               if (answer != AlertReturnType::OK) return;
                                                               UIMgr::Inst().Close(WinID::SystemSetting);
                                                               LoginMgr::Inst().ReGoToLoginScene(true);
                                                             }});
}

void BasicSettingUI::OnToUserCenter() {
  if (InSight(m_userCenter)) SDKService::Instance().ShowCenter(0);
}

}  // namespace kelm

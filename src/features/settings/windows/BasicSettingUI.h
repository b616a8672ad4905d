// The first page of the settings: sound and music, voice channels, refused invitations, name plates, the display of
// health, how many players are drawn, and the stuck-out, log-out and user-centre buttons.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class ScrollBar;
class TimeUnit;
class Toggle;
class ToggleGroup;
class sp2dUILabel;

class BasicSettingUI : public Component {
 public:
  // Whether the stuck-out teleport may act now; if not, the player is told why.
  bool CanUseStuckOut();

  void OnSound();
  void BarPressAudio();
  void OnSoundThumb();
  void OnMusic();
  void OnMusicThumb();
  void OnVoiveCamp();
  void OnVoiveUnion();
  void OnVoiceTeam();
  void OnVoiceNear();
  void OnVoiceWhisper();
  void OnRefuseTeam();
  void OnRefuseHouse();
  void OnRefuseUnion();
  void OnRefuseBullFight();
  void OnShowSelfTopName();
  void OnShowMonsterTopName();
  void OnShowOtherPlayerTopName();
  void OnHideOtherPlayerFirework();
  void OnChangeHpShowType();
  void OnSameScreenNumberThumb();
  void OnStuckOutBtn();
  void OnToLoginBtn();
  static bool InSight(const Ref<Button>& button);
  void OnToUserCenter();

 private:
  void OnCreated() override;
  void OnShown() override;
  void Update() override;
  void OnDestroyed() override;

  void SwitchEffectsOff();
  static void LockSlider(ScrollBar& slider, bool off);

  Ref<Toggle> m_soundEffect;
  Ref<sp2dUILabel> m_soundVolume;
  Ref<ScrollBar> m_soundSlider;
  Ref<Toggle> m_music;
  Ref<sp2dUILabel> m_musicVolume;
  Ref<ScrollBar> m_musicSlider;
  Ref<Toggle> m_voiceCamp;
  Ref<Toggle> m_voiceUnion;
  Ref<Toggle> m_voiceTeam;
  Ref<Toggle> m_voiceNear;
  Ref<Toggle> m_voiceWhisper;
  Ref<Toggle> m_refuseTeam;
  Ref<Toggle> m_refuseHouse;
  Ref<Toggle> m_refuseUnion;
  Ref<Toggle> m_refuseBullFight;
  Ref<Toggle> m_showSelfTopName;
  Ref<Toggle> m_showMonsterTopName;
  Ref<Toggle> m_showOtherPlayerTopName;
  Ref<Node> m_showOtherPlayerTopNameObj;
  Ref<Toggle> m_hideOtherPlayerFirework;
  Ref<ToggleGroup> m_hpShowType;
  Ref<sp2dUILabel> m_sameScreenNumberVolume;
  Ref<ScrollBar> m_sameScreenNumberSlider;
  Ref<Button> m_toLogin;
  Ref<Button> m_stuckOut;
  Ref<Button> m_userCenter;

  Ref<TimeUnit> _timeUnit;  // Switches the effects off once the click has been heard.
};

}  // namespace kelm

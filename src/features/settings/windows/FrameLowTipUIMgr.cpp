#include "features/settings/windows/FrameLowTipUIMgr.h"

#include "config/lookups/Texts.h"
#include "config/tables/Constant.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/platform/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/settings/ChangeGraphicQualityGuideMgr.h"
#include "features/settings/SettingData.h"
#include "features/settings/windows/SystemSettingUIMgr.h"
#include "features/shared/busy/PlayerBusy.h"
#include "hud/loading/LoadingMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kConstDivisor = 130100228;
constexpr int kConstPlayersLimit = 130100229;
constexpr int kMsgTip = 100780;
constexpr int kMsgCheckBox = 100781;
constexpr int kMsgOptimize = 100837;
constexpr int kMsgLaterCountdown = 100869;
constexpr int kMsgFewerPlayers = 100779;
constexpr int kMsgOthersEffects = 100778;
constexpr int kMsgLevel0 = 100777;
constexpr int kMsgLevel1 = 100776;
constexpr int kMsgLevel2 = 100775;
constexpr int kMsgOwnEffects = 100851;
constexpr int kCountdownQuality = 6;

SettingData& Settings() { return SettingData::Inst(); }

// Besides the moments that hold every prompt back, a tap that has just come may have a second one coming: a tip that
// opened between them would take it.
constexpr double kQuietAfterATap = 2;

// A walk is the player's order, and the tip over it would end it, so the tip waits for it as the legend sale does.
bool PlayerIsBusy() {
  if (PlayerBusy::NowOrWalking()) return true;
  if (Input::MouseHeld() || Input::TouchCount() > 0) return true;
  return Clock::RealTime() - Input::MouseChangedAt() < kQuietAfterATap;
}

// A window stands over the main screen: one that the opened-window test counts, or one that hides the main screen
// (the bag, the mall), which it does not.
bool WindowStands() {
  const UIMgr& windows = UIMgr::Inst();
  return windows.isHaveUIOpened() || !windows.GetWinShow(WinID::Main);
}

// She has gone on without answering: on a walk, by her own hand or by a route such as the quest tracker's, or into a
// talk. A tip left standing would cover where she went.
bool GoesOn() {
  if (PlayerAction::Has(PlayerAction::enum_mapfind) || UIMgr::Inst().GetWinShow(WinID::NPC)) return true;
  const Ref<Player> player = GameData::player();
  return player && player->IsMove();
}

// When the tip was asked for. Its window comes some frames later, longer on a slow machine, and a tap or a window
// that came meanwhile was the player's, or came unasked first: the tip would stand over it and take the next tap.
double askedAt = 0;

bool CameMeanwhile() {
  if (Input::MouseChangedAt() >= askedAt || Input::TouchCount() > 0) return true;
  return WindowStands() || UIMgr::Inst().IsLoading();
}

int LevelMessage(int level) {
  switch (level) {
    case 0:
      return kMsgLevel0;
    case 1:
      return kMsgLevel1;
    case 2:
      return kMsgLevel2;
    default:
      return kMsgOthersEffects;
  }
}

}  // namespace

COMPONENT(FrameLowTipUIMgr, IWin,
          FIELDS(m_tipContent, m_cancelBtn, m_sureBtn, m_optimizeBtn, m_optimizeBtnTxt, m_cancelBtnTxt, m_checkBox,
                 m_checkBoxTxt),
          HANDLERS(OnTipBtn));

void FrameLowTipUIMgr::TryOpen() {
  if (noFrameLowTipThisLogin || asked) return;
  const SceneMgr& scenes = SceneMgr::Inst();
  // A map that has come in may still lie under its loading screen, which would hide the tip while it counted down.
  if (scenes.isInLoginScene() || scenes.IsLoading() || LoadingMgr::Inst().Covers()) return;
  UIMgr& windows = UIMgr::Inst();
  if (windows.GetWinShow(WinID::Instance) || scenes.IsDuplicate()) return;
  // A window on its way is as good as open.
  if (WindowStands() || windows.IsLoading()) return;
  if (NewGuideManager::Instance().IsRun) return;
  if (ChangeGraphicQualityGuideMgr::Inst().isGuiding) return;
  if (PlayerIsBusy()) return;
  // The better-equipment prompt, shown or waiting for its own moment, goes first.
  if (BagOperateDataMgr::Inst().GetBagItemFromList()) return;
  numberCurrent = ActorMgr::Inst().getPlayerModelCount();
  // At the lowest level with few players there is nothing left to offer.
  if (Settings().graphicQuality < 1 && numberCurrent <= numberLimited) return;
  asked = true;
  offered = true;
  askedAt = Clock::RealTime();
  windows.Open(WinID::FrameLowTip);
  ChangeGraphicQualityGuideMgr::Inst().StartGuide();
}

bool FrameLowTipUIMgr::Init() {
  m_sureBtn->clicked += {this, &FrameLowTipUIMgr::OnSureBtn};
  m_optimizeBtn->clicked += {this, &FrameLowTipUIMgr::OnOptimizeBtn};
  m_cancelBtn->clicked += {this, &FrameLowTipUIMgr::OnCancelBtn};
  cancelBtnInitTxt = Utility::getMsgContentFromId(kMsgLaterCountdown);
  m_optimizeBtnTxt->SetText(Utility::getMsgContentFromId(kMsgOptimize));
  numberLimited = ConfigMgr::GetConstantConstantCfg(kConstPlayersLimit)->constantdata;
  numberDivisor = ConfigMgr::GetConstantConstantCfg(kConstDivisor)->constantdata;
  m_tipContent->SetText(Utility::getMsgContentFromId(kMsgTip));
  m_checkBoxTxt->SetText(Utility::getMsgContentFromId(kMsgCheckBox));
  return true;
}

bool FrameLowTipUIMgr::UnInit() {
  StartTimer(false, 0);
  return true;
}

// A window comes some frames after it is asked for, and on a slow machine the player may have set out, tapped or
// opened a window meanwhile: the tip then gives way as Later does, and does not ask again.
void FrameLowTipUIMgr::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  if (offered && (GoesOn() || CameMeanwhile())) return Answered();
  StartTimer(true, m_time);
}

void FrameLowTipUIMgr::Update() {
  if (offered && GoesOn()) Answered();
}

void FrameLowTipUIMgr::Close() {
  offered = false;
  IWin::Close();
  StartTimer(false, 0);
}

// The countdown.

void FrameLowTipUIMgr::StartTimer(bool b, int time) {
  GameTimer::Inst().FreeTimer(m_timer);
  if (!b || time <= 0) return;
  lifeTime = time;
  // The first count labels the button before the window is drawn, so that it never shows blank.
  Count();
  m_timer = GameTimer::Inst().CreateTimer({this, &FrameLowTipUIMgr::Tick}, 1, 1);
}

// The countdown goes on whatever the player does: its end changes nothing, and a count that stood still under a
// dialog or through a fight would look like a game that has hung.
void FrameLowTipUIMgr::Tick() { Count(); }

// Silence is no consent: a tip left unanswered, perhaps under a dialog or in the thick of a fight that the player
// had no eye to spare from, closes as Later does and changes nothing.
void FrameLowTipUIMgr::Count() {
  if (lifeTime < 0) {
    GameTimer::Inst().FreeTimer(m_timer);
    Answered();
    return;
  }
  const std::string seconds = UIUtility::HandlerQuilityTxt(kCountdownQuality, ToText(lifeTime) + "s");
  m_cancelBtnTxt->SetText(Utility::getContentFromString(cancelBtnInitTxt, seconds));
  --lifeTime;
}

void FrameLowTipUIMgr::Answered() {
  if (UIMgr::Inst().GetWinShow(WinID::FrameLowTip)) UIMgr::Inst().Close(WinID::FrameLowTip);
  ChangeGraphicQualityGuideMgr::Inst().ClearData();
}

// The buttons.

void FrameLowTipUIMgr::OnSureBtn() {
  Answered();
  Settings().guidePerformanceSetting = true;
  const auto param = New<SystemSettingParam>();
  param->type = SystemSettingParam::kGraphicPage;
  UIMgr::Inst().Open(WinID::SystemSetting, param);
}

void FrameLowTipUIMgr::OnOptimizeBtn() {
  Settings().guideSystemSettingOptimize = true;
  Answered();
  ProgressOptimize();
}

void FrameLowTipUIMgr::OnCancelBtn() { Answered(); }

void FrameLowTipUIMgr::OnTipBtn() { noFrameLowTipThisLogin = m_checkBox->IsOn(); }

// The ladder.

void FrameLowTipUIMgr::ProgressOptimize() {
  SettingData& settings = Settings();
  const int n = settings.sameScreenNumber;
  if (numberCurrent > numberLimited) {
    const int fewer = numberDivisor == 0 ? 0 : n / numberDivisor;
    ChangeTip(tipType::number, n, fewer);
    settings.sameScreenNumber = fewer;
  } else if (settings.graphicQuality >= 2) {
    SetPerformance(settings.graphicQuality - 1);
  } else if (settings.hideOtherBuffState && settings.hideOtherSkillState) {
    SetPerformance(0);
    if (n != 0) {
      ChangeTip(tipType::number, n, 0);
      settings.sameScreenNumber = 0;
    }
    if (!settings.hideSelfBuffState || !settings.hideSelfSkillState) {
      ChangeTip(tipType::selfEffect);
      settings.hideSelfBuffState = true;
      settings.hideSelfSkillState = true;
    }
  } else {
    ChangeTip(tipType::otherEffect);
    settings.hideOtherSkillState = true;
    settings.hideOtherBuffState = true;
  }
}

void FrameLowTipUIMgr::SetPerformance(int quality) {
  ChangeTip(tipType::graphic, quality);
  SettingData& settings = Settings();
  settings.graphicQuality = quality;
  settings.sightDistance = quality;
  settings.effectDetail = quality;
  settings.actorDetail = quality;
  settings.sceneQuality = quality;
  settings.pixelQuality = quality;
  settings.waterWaveDetail = quality;
}

void FrameLowTipUIMgr::ChangeTip(tipType type, int param1, int param2) {
  std::string text;
  switch (type) {
    case tipType::number:
      text = Utility::getMsgContentFromId(kMsgFewerPlayers, param1, param2);
      break;
    case tipType::otherEffect:
      text = Utility::getMsgContentFromId(kMsgOthersEffects);
      break;
    case tipType::graphic:
      text = Utility::getMsgContentFromId(LevelMessage(param1));
      break;
    case tipType::selfEffect:
      text = Utility::getMsgContentFromId(kMsgOwnEffects);
      break;
  }
  text = Utility::changeEnterString(text);
  if (text.empty()) return;
  ChatMgr::Inst().ShowInChatByOther(text);
  AlertMgr::Inst().Show(AlertType::MSG, text);
}

}  // namespace kelm

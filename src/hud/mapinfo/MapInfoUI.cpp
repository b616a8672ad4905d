/*
 * Runs the map corner of the main screen: the map's name, the hero's coordinates, the minimap, the
 * auto-battle mark and the way out of an instance. OnStarted loads the minimap once; each showing
 * refreshes the rest, then repeats the coordinates on a timer and listens for instance events. A
 * win sets isResultBegin for three seconds, during which the exit handler turns presses in an
 * instance away.
 */
#include "hud/mapinfo/MapInfoUI.h"

#include "base/Checked.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceResultData.h"
#include "features/mail/windows/WinMailParam.h"
#include "hud/minimap/MiniMap.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(MapInfoUI, Component,
          FIELDS(m_MapNameTxt, m_MapPointTxt, m_NormalObj, m_FightObj, exitBtnObj, autoBattleObjs),
          OPTIONAL(exitEffectObj),
          HANDLERS(ExitFuBenClickEvent, EmailClickEvent, MapSwitchClickEvent, SettingClickEvent, GuaJiEvent,
                   AutoAttackClickEvent, OpenChoiceLineUI));

namespace {

constexpr float kRefreshSeconds = 0.1f;
constexpr float kResultSeconds = 3;
constexpr int kMsgLeaveArena = 100419;
constexpr int kMsgLeaveDuel = 100890;
constexpr int kMsgLeaveInstance = 100273;
constexpr int kMsgLeaveCampWar = 100898;  // the war's result window asks the same

// Halves go away from zero, so 37.5 becomes 38 and -37.5 becomes -38.
int Rounded(float value) { return TruncateToInt(RoundHalfAway(value)); }

}  // namespace

bool MapInfoUI::m_DuplicateScene() const { return SceneMgr::Inst().IsDuplicate(); }

void MapInfoUI::HandlerObjEnabled(bool enabled) { m_FightObj->SetActive(enabled); }

void MapInfoUI::OnStarted() {
  m_NormalObj->SetActive(false);
  HandlerObjEnabled(m_DuplicateScene());
  ResLoadLsnMgr::Inst().AddResPath(kMiniMapPath, 1);
  ResMgr::Inst().Load(ABType::Prefab, kMiniMapPath, {this, &MapInfoUI::LoadCallBack});
}

void MapInfoUI::LoadCallBack(const std::string& path, const Any& resource) {
  const Ref<Node> minimap = As<Node>(resource);
  // After a failed load the corner simply stays without a minimap.
  if (path.empty() || !minimap) {
    Log::Error("MapInfoUI  LoadCallBack fail!");
    return;
  }
  if (const auto map = minimap->GetComponent<MiniMap>()) map->m_IsFromMain = !m_DuplicateScene();
  minimap->SetParent(GetNode());
  minimap->SetLocalPosition({0, 0, 0});
}

void MapInfoUI::OnShown() {
  // Asked again at each showing, as OnStarted does it only once.
  HandlerObjEnabled(m_DuplicateScene());
  WhileShown& shown = WhileShown::Of(this);
  // Called directly as well, because the repeating call first comes after a tenth of a second.
  ShowMapInfo();
  shown.Repeat(kRefreshSeconds, kRefreshSeconds, {this, &MapInfoUI::ShowMapInfo});
  shown.Listen(enumGameEvent::Instance, {this, &MapInfoUI::InstanceRetn});
  ShowAutoBattle();
  isResultBegin = false;
  // Both listeners receive the same event, and each picks out its own kinds by the notice's type.
  shown.Listen(enumGameEvent::Instance, {this, &MapInfoUI::InstnaceResultEventCallBack});
  if (exitEffectObj) exitEffectObj->SetActive(false);
  if (InstanceMgr::Inst().IsNewRoleInstance()) {
    exitBtnObj->SetActive(false);
  } else {
    // Outside a new role's instance the button shows unless the result window is up.
    exitBtnObj->SetActive(!UIMgr::Inst().GetWinShow(WinID::InstanceResult));
  }
}

// This call was set with CallAfter and not through WhileShown, so it is cancelled by hand. The
// flag it would have cleared is reset in OnShown.
void MapInfoUI::OnHidden() { CancelCall({this, &MapInfoUI::InstanceResultEnd}); }

void MapInfoUI::ShowExitButton() { exitBtnObj->SetActive(!InstanceMgr::Inst().IsNewRoleInstance()); }

void MapInfoUI::InstanceRetn(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  if (!notice) return;
  if (notice->type == InstanceMgr::InstanceRetnType::EnterRetn) ShowExitButton();
  if (notice->type == InstanceMgr::InstanceRetnType::AutoFight) ShowAutoBattle();
}

void MapInfoUI::InstnaceResultEventCallBack(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  const auto result = InstanceMgr::Inst().ResultData();
  // Only a win goes on from here; after a defeat the exit button stays as it was.
  if (!notice || notice->type != InstanceMgr::InstanceRetnType::InstanceResult || !result || !result->iswin()) return;
  isResultBegin = true;
  // InstanceResultEnd clears only the flag. The button is decided anew by the next EnterRetn
  // notice or the next showing.
  exitBtnObj->SetActive(false);
  CallAfter(kResultSeconds, {this, &MapInfoUI::InstanceResultEnd});
}

void MapInfoUI::InstanceResultEnd() {
  CancelCall({this, &MapInfoUI::InstanceResultEnd});
  isResultBegin = false;
}

void MapInfoUI::ShowAutoBattle() {
  const int mode = InstanceMgr::Inst().curFightType;
  // The mode serves as an index into the list, so a mode outside it turns all the marks off.
  for (int i = 0; i < autoBattleObjs.Count(); ++i) autoBattleObjs[i]->SetActive(i == mode);
}

void MapInfoUI::ShowMapInfo() {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  const auto& map = SceneMgr::Inst().mapConfig;
  // Without a hero or a map the old texts stay until a later tick finds both.
  if (!hero || !map) return;
  const Vec3 position = hero->GetPosition();
  sString.SetLengthZero();
  m_MapNameTxt->SetText(map->radarName);
  // A hero who stands still costs no new text. vLast starts empty, so the first pass writes the
  // coordinates.
  if (vLast && *vLast == position) return;
  vLast = position;
  // Right-aligned in the builder's 32 characters; the height is not shown.
  const int x = Rounded(position.x);
  const int z = Rounded(position.z);
  // The 3 stands for the two brackets and the comma: x 105.4 and z 37.5 give "(105,38)", which is
  // 3 + 2 + 3 = 8 characters.
  sString.Start(StaticString::GetLength(x) + StaticString::GetLength(z) + 3);
  sString.Append("(");
  sString.Append(x);
  sString.Append(",");
  sString.Append(z);
  sString.Append(")");
  m_MapPointTxt->SetSupportEncoding(false);
  m_MapPointTxt->SetText(sString.Value());
}

// Takes the cases in order, and the first that fits ends the press: the camp war asks its own
// question, a scene that is no instance only hides m_FightObj, and the seconds after a win ignore
// the press. What is left either opens the drop window or asks before leaving.
void MapInfoUI::ExitFuBenClickEvent() {
  // An open fight panel is destroyed whatever the press leads to, even if the player then stays.
  if (m_FightUI) {
    m_FightUI->Destroy();
    m_FightUI = nullptr;
  }
  // The field is left as an instance is, on a yes: one tap by mistake would take the player out of the war.
  if (ActivityMgr::Inst().IsInCampWarScene()) {
    AlertMgr::Inst().Show(AlertType::CANCELEXIT, kMsgLeaveCampWar, {this, &MapInfoUI::OnCampWarExitAnswered});
    return;
  }
  if (!m_DuplicateScene()) {
    m_FightObj->SetActive(false);
    return;
  }
  if (isResultBegin) return;
  InstanceMgr& instance = InstanceMgr::Inst();
  const bool arena = instance.IsArenaInstance();
  const bool duel = instance.IsCompeteInstance();
  // Arena and duel skip this and go straight to their question. Another instance that is won, and
  // whose row has isShowEnd at 1, opens the drop window instead of asking.
  if (!arena && !duel) {
    const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instance.curInstanceId);
    if (row && row->isShowEnd == 1 && instance.ResultData() && instance.ResultData()->iswin()) {
      UIMgr::Inst().Open(WinID::InstanceDrop);
      return;
    }
  }
  const int message = arena ? kMsgLeaveArena : duel ? kMsgLeaveDuel : kMsgLeaveInstance;
  AlertMgr::Inst().Show(AlertType::CANCELEXIT, message, {this, &MapInfoUI::OnExitAnswered});
}

void MapInfoUI::OnExitAnswered(AlertReturnType answer) {
  // Any other answer leaves the player in the instance.
  if (answer == AlertReturnType::EXIT) InstanceMgr::Inst().RequestInstanceLeave();
}

void MapInfoUI::OnCampWarExitAnswered(AlertReturnType answer) {
  if (answer == AlertReturnType::EXIT) ActivityMgr::Inst().RequestLeaveCampWar();
}

void MapInfoUI::EmailClickEvent() { UIMgr::Inst().Open(WinID::Mail, New<WinMailParam>()); }

void MapInfoUI::MapSwitchClickEvent() {
  GameEvent::Inst().DispatchEvent(enumGameEvent::Main_Scroll_Event, true);
  ResMgr::Inst().Load(ABType::Prefab, kFightPanelPath, {this, &MapInfoUI::FightPanelLoaded});
}

void MapInfoUI::FightPanelLoaded(const std::string&, const Any& resource) {
  // Kept so that the next exit press can destroy the panel. A failed load leaves it null, which
  // that press takes as no panel being open.
  m_FightUI = As<Node>(resource);
  if (m_FightUI) m_FightUI->SetParent(GetNode());
}

void MapInfoUI::SettingClickEvent() { UIUtility::WaitOpen(); }
void MapInfoUI::GuaJiEvent() { UIUtility::WaitOpen(); }
void MapInfoUI::AutoAttackClickEvent() {}
void MapInfoUI::OpenChoiceLineUI() {}

}  // namespace kelm

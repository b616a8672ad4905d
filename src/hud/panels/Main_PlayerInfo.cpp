/*
 * Fills the player's portrait: gauges, level, experience, head icon, fight power, PK mode, leader
 * flag and buffs. OnShown subscribes to four events and then draws everything once, because the
 * events tell only of changes; afterwards each event refreshes its own part. Records pass through
 * ShowPlayerInfo, which checks them and leaves the numbers to ShowPlayerInfos. The buff icons are
 * kept by m_buffs, bound in OnCreated, filled in OnShown and emptied in OnHidden.
 */
#include "hud/panels/Main_PlayerInfo.h"

#include "base/Format.h"
#include "combat/buffs/BuffMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Pkmode.h"
#include "config/tables/Role.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/sprites/SpriteCollection.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/guides/Unlocks.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/team/UITeamMgr.h"
#include "hud/MainUI.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(Main_PlayerInfo, Component,
          FIELDS(m_HeadIconSprite, m_StateSprite, m_LvTxt, m_HpTxt, m_MpTxt, m_HpProgressBar, m_MpProgressBar, m_ExpBg,
                 m_ExpProgress, m_ExpEndIcon, fight, headfighting, leaderFlag, strengthenIcon, btnForum, BuffContainer,
                 Buff0),
          HANDLERS(Main_PlayerInfo_OnClick, OnClickStrengthen, Main_PVP_OnClick, OnClickBuffList, CalendarClickEvent,
                   OnClickForum));

namespace {

constexpr int kMsgNotInInstance = 100561;
constexpr int kStrengthenAdviceLink = 219;  // The advice window, on all its topics.
constexpr int kBuffColumns = 4;

bool IsPkOpen() { return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK, false); }

// A whole of zero gives an empty bar instead of a division by zero, and the result stays within 0
// and 1: 30 of 120 gives 0.25, 150 of 100 gives 1.
float Fraction(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; }

void ShowGauge(const Ref<sp2dUILabel>& text, const Ref<ProgressBar>& bar, uint32_t current, uint32_t full) {
  // The text shows the plain numbers even where the bar is capped, so 120 of 100 reads "120/100"
  // beside a full bar.
  text->SetText(Format("{0}/{1}", current, full));
  bar->SetValue(Fraction(current, full));
}

}  // namespace

void Main_PlayerInfo::OnCreated() {
  m_buffs.Bind(BuffContainer, Buff0, kBuffColumns);
  btnForum->SetActive(false);
}

void Main_PlayerInfo::OnShown() {
  WhileShown& events = WhileShown::Of(this);
  events.Listen(enumGameEvent::Player_Info_Update, {this, &Main_PlayerInfo::PlayerInfoUpdate});
  events.Listen(enumGameEvent::UI_Pk_Event, {this, &Main_PlayerInfo::PkModeUpdate});
  events.Listen(enumGameEvent::Player_Buff_Update, {this, &Main_PlayerInfo::BuffUpdateEvent});
  events.Listen(enumGameEvent::UI_Team_Event, {this, &Main_PlayerInfo::OnTeamUpdate});

  // The parent is switched, so that everything around the icon goes with it.
  strengthenIcon->Parent()->SetActive(!SceneMgr::Inst().IsDuplicate());
  headfighting->SetActive(UIPkMgr::Inst().EnablePKMode());
  OnTeamUpdate({});
  // This works without a player too: the icons are then just cleared.
  m_buffs.ShowAllOf(GameData::player());
  // The record is blank until a role has entered the world.
  if (GameData::playerProperty()->id != 0) ShowPlayerInfo(GameData::playerProperty());
  ShowFightPower();
}

// The player's own, whichever record changed: gear and points change it while the panel shows.
void Main_PlayerInfo::ShowFightPower() {
  fight->SetText(ToText(GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER)));
}

void Main_PlayerInfo::OnHidden() { m_buffs.Clear(); }

void Main_PlayerInfo::ShowPlayerInfo(const Ptr<PlayerProperty>& property) {
  // The head icon comes from this row. Without it the whole update is dropped, and the panel keeps
  // what it showed before.
  if (!property->config()) {
    Log::Error("No birth row for the hero's class and sex");
    return;
  }
  // While PK is locked the sprite is hidden, whoever the record belongs to. Once it is open, only
  // the player's own record brings the sprite up, since the mode is read from UIPkMgr and not from
  // the record; another record leaves the sprite as it is.
  if (!IsPkOpen()) {
    m_StateSprite->SetActive(false);
  } else if (property->id == GameData::playerProperty()->id) {
    m_StateSprite->SetActive(true);
    ShowPkMode();
  }
  m_HeadIconSprite->SetSprite(property->config()->icons);
  ShowPlayerInfos(*property);
  // Has to follow ShowPlayerInfos, which sets the width that this marker is placed at the end of.
  m_ExpEndIcon->SetLocalX(m_ExpProgress->Dimensions().x);
}

void Main_PlayerInfo::ShowPlayerInfos(const Property& property) {
  using enum PlayerAttr;
  ShowGauge(m_HpTxt, m_HpProgressBar, property.GetAttr(P_HP), property.GetAttr(P_MAX_HP));
  ShowGauge(m_MpTxt, m_MpProgressBar, property.GetAttr(P_MP), property.GetAttr(P_MAX_MP));
  const uint32_t level = property.GetAttr(P_LEVEL);
  m_LvTxt->SetText(ToText(level));
  // The bar grows by its width alone: 100 points of the 400 that the level needs, over a
  // background 200 wide, give a width of 50. A level whose full amount is zero shows an empty bar.
  const float earned = Fraction(property.GetAttr(P_EXP), UIUtility::GetCurLevelFullExp(level));
  m_ExpProgress->SetDimensions({earned * m_ExpBg->Dimensions().x, m_ExpProgress->Dimensions().y});
}

void Main_PlayerInfo::ShowPkMode() {
  const auto mode = ConfigMgr::GetPkmodePkTypeCfg(UIPkMgr::Inst().mode());
  // A mode without a row, or an icon that the sprite's collection lacks, leaves the former icon in
  // place.
  if (mode && m_StateSprite->Collection()->Has(mode->typeIcon)) m_StateSprite->SetSprite(mode->typeIcon);
}

void Main_PlayerInfo::PlayerInfoUpdate(const Any& property) {
  m_StateSprite->SetActive(IsPkOpen() && !ActivityMgr::Inst().IsInCampWarScene());
  // The event may come with something other than a player's record. The gauges then stay as they
  // are, and only the fight power is read again.
  if (const auto record = As<PlayerProperty>(property)) ShowPlayerInfo(record);
  ShowFightPower();
}

void Main_PlayerInfo::PkModeUpdate(const Any& notice) {
  // Only a Select notice changes the icon, and only while PK is open. The mode itself is read from
  // UIPkMgr, not from the notice.
  if (Cast<UIPkMgr::PkModeRetnObj>(notice)->m_Type == UIPkMgr::PkModeRetnType::Select && IsPkOpen()) ShowPkMode();
}

// The flag is read from the team manager and the notice is ignored, which is why OnShown can call
// this with an empty one.
void Main_PlayerInfo::OnTeamUpdate(const Any&) { leaderFlag->SetActive(UITeamMgr::Inst().isLeader()); }

// The notice must be a BuffAction, as the result of the cast is dereferenced at once.
void Main_PlayerInfo::BuffUpdateEvent(const Any& change) { m_buffs.Apply(*Cast<BuffAction>(change)); }

void Main_PlayerInfo::Main_PlayerInfo_OnClick() {
  // In an instance a message takes the place of the click. Elsewhere the click is passed up, so
  // this component has to sit below a MainUI.
  if (SceneMgr::Inst().IsDuplicate()) {
    AlertMgr::Inst().ShowMsg(kMsgNotInInstance);
  } else {
    GetNode()->GetComponentInParent<MainUI>()->PlayerIconClickEvent();
  }
}

void Main_PlayerInfo::OnClickStrengthen() { NpcMultiFunction::openUI(kStrengthenAdviceLink); }

void Main_PlayerInfo::Main_PVP_OnClick() { UIMgr::Inst().Open(WinID::Pk); }

void Main_PlayerInfo::OnClickBuffList() { m_buffs.OpenList(Anchor::LowerRight); }

void Main_PlayerInfo::CalendarClickEvent() {
  // Leaving here while the system is locked also skips the tracking call below, so only clicks
  // that get as far as opening the window are counted.
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACTIVE_OPEN)) return;
  const auto param = New<ActivityParam>();
  param->m_Type = ActivityParam::kDailyPage;
  param->isShowCalendar = true;
  UIMgr::Inst().Open(WinID::Activity, param);
  VorskSDKManager::Inst().track().NormalTrack("ScheduleButton");
}

void Main_PlayerInfo::OnClickForum() { SDKService::Instance().ShowNaverCafe(); }

}  // namespace kelm

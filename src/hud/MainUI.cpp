/*
 * Shows and hides the parts of the main screen by a few flags: which layer is wanted, whether the
 * top menu is out, and whether the player is fighting automatically. UISceneRes applies the layer
 * flag, both for HandlerActive and for the UI_Scene event, so the two layers are not shown
 * together. Open returns to the first layer and then chooses the ordinary or the instance part by
 * the scene. The top menu runs on its own, through ScrollTopMenu and the tween's completion.
 */
#include "hud/MainUI.h"

#include "combat/controls/FightUI.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "core/utility/Nodes.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/instances/UIGlobalEventLsn.h"
#include "features/settings/ChangeGraphicQualityGuideMgr.h"
#include "hud/DuplicateMainUI.h"
#include "hud/entries/MainEntryUnlockEffect.h"
#include "resources/LoadParams.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/overlays/UIprefabInst.h"
#include "update/preload/PrefabLoad.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

// The fields under OPTIONAL may be absent, which is why m_FightUI is tested before use.
COMPONENT(MainUI, IWin,
          FIELDS(m_FristLayer, m_SecondLayer, commonSceneUI, dupSceneUI, m_instanceSettings, uiEffectObj,
                 m_TopMiddleScrollContent, m_TopMenuSwithObj, m_TopTargetPoint, topmenuEfx, m_LimitTime, m_ScrollTime,
                 m_CurState),
          OPTIONAL(sevenDaysObj, m_FightUI, m_HideFightingObjs, m_HideNormalObjs),
          HANDLERS(CloseSecondLayer, PlayerIconClickEvent, TopMuneSwitchClickEvent, WelfareClickEvent,
                   OperateClickEvent, ActivityClickEvent, ShopClickEvent, WelfareMallClickEvent, ArenaClickEvent,
                   RankClickEvent, StrengthTipClickEvent, RechargeActivityClickEvent, TodayLimitClickEvent,
                   FirstRechargeClickEvent, GMClickEvent, FriendClickEvent, GoToLevelClickEvent, GoToCampClickEvent,
                   SaleClickEvent, SmithingClickEvent, StarSoulOpenEvent, SevenDaysEvent, RoleBtnEvent, EquipBtnEvent,
                   RideBtnEvent, SkillBtnEvent, FuYeBtnEvent, AchieventBtnEvent, CampBtnEvent, SportsBtnEvent,
                   EmailEvent, SetBtnEvent, GuideBtnEvent, GuildBtnEvent, VipBtnClickEvent, BuyTiLiClickEvent,
                   BuyGoldClickEvent, BuyDiamondClickEvent, DisCountClickEvent, RechargeClickEvent, OkClickEvent,
                   GoToUnionClickEvent, GeniusClickEvent, MercenaryClickEvent, SidelineClickEvent, DailyBtnEvent,
                   DressBtnEvent, BecomeStrongEvent, PKBtnEvent, RechargeEvent));

void MainUI::OnCreated() {
  IWin::OnCreated();
  if (!GlobalSettings::ShowLoginChange) _tools::SetActive(GetNode()->FindInTree("gm_btn"), false);
}

void MainUI::OnStarted() {
  // Applies the state that the component starts with, so the nodes to hide agree with it from the
  // beginning.
  SetPlayerState(m_CurState);
  GuildData::Instance().CloseMainSecondLayer = {this, &MainUI::CloseSecondLayer};
}

void MainUI::Register() {
  Listen(enumGameEvent::UI_Scene, {this, &MainUI::UISceneRes});
  lastSecondeLayer = false;
  // An event sent before this screen listened is lost to it, so the last known value is applied by
  // hand.
  UISceneRes(UIGlobalEventLsn::uiSceneShow);
  Listen(enumGameEvent::UI_Main, {this, &MainUI::SetTopMenuState});

  // These came during the login, when there was no screen to show them.
  auto& waiting = GuildMgr::Inst().GuildActivityNotifyQueue;
  // The queue is emptied before the first dispatch, so each notice is sent once, and one that a
  // handler queues meanwhile does not disturb the list being walked.
  for (const Any& notice : std::exchange(waiting, {}))
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, notice);

  // Covers an activity that ran out before the listener below was added.
  SevenDays({});
  Listen(enumGameEvent::UI_SevenDays, {this, &MainUI::SevenDays});
}

void MainUI::Open(const Ptr<IWinParam>&) {
  SetActive(true);
  HandlerActive(true);
  // The field is static, so features reach the node of the screen opened last.
  mainEffectObj = uiEffectObj;
  ShowUIByScene();
  AwaitParts();
}

void MainUI::Close() {
  ChangeGraphicQualityGuideMgr::Inst().ClearData();
  SetActive(false);
}

// Keeps the loading screen up until the parts that load by themselves have come.
void MainUI::AwaitParts() {
  for (const Ref<PrefabLoad>& part : GetNode()->GetComponentsInChildren<PrefabLoad>()) {
    if (!part->loader().isLoading()) continue;
    const Ptr<LoadParams> load = ResMgr::Inst().getLoadData(part->loadPath);
    // A part is waited for when its load has no record yet or is still in WAIT; in another state
    // its path is not added.
    if (!load || load->state == LoadParams::WAIT) ResLoadLsnMgr::Inst().AddResPath(part->loadPath);
  }
}

void MainUI::ShowUIByScene() {
  const bool inInstance = SceneMgr::Inst().IsDuplicate();
  dupSceneUI->SetActive(inInstance);
  commonSceneUI->SetActive(!inInstance);
  // With no parameter, the instance part falls back on the time in its preference.
  if (inInstance) dupSceneUI->Open(nullptr);
}

// Sets the wanted layer, then applies it as if no window covered the screen.
void MainUI::HandlerActive(bool first) {
  lastSecondeLayer = !first;
  UISceneRes(true);
  if (SevenDaysActivityMgr::Inst().isOverdue) _tools::SetActive(sevenDaysObj, false);
}

bool MainUI::IsSecondLayerShown() const { return m_SecondLayer->IsActiveSelf(); }

void MainUI::CloseSecondLayer() { HandlerActive(true); }

void MainUI::PlayerIconClickEvent() {
  HandlerActive(false);
  OnUIOpened();
}

void MainUI::UISceneRes(const Any& show) {
  const bool uncovered = Cast<bool>(show);
  // A window that an entry of the character menu opens takes the menu's place: closed, it leaves the main screen, so
  // that one Escape is the way back to the world.
  if (!uncovered) lastSecondeLayer = false;
  m_FristLayer->SetActive(uncovered && !lastSecondeLayer);
  m_SecondLayer->SetActive(uncovered && lastSecondeLayer);
  // The instance's Settings stand beside its own panels, which go with the main screen too.
  m_instanceSettings->SetActive(uncovered);
  // When the screen is covered, UIprefabInst is left in the state it had.
  if (!uncovered) return;
  if (lastSecondeLayer) {
    UIprefabInst::Inst().HideUI();
  } else {
    UIprefabInst::Inst().ShowUI();
  }
}

void MainUI::SevenDays(const Any&) {
  if (!SevenDaysActivityMgr::Inst().isOverdue) return;
  if (UIMgr::Inst().GetWin(WinID::SevenDays)) UIMgr::Inst().Close(WinID::SevenDays);
  _tools::SetActive(sevenDaysObj, false);
}

void MainUI::TopMuneSwitchClickEvent() {
  topmenuEfx->Stop();
  ScrollTopMenu();
}

// Only ever opens the menu; one that is already out stays out.
void MainUI::SetTopMenuState(const Any&) {
  if (!m_IsTopShow) ScrollTopMenu();
}

void MainUI::ScrollTopMenu() {
  // With the default of 0.1 seconds, a call 0.05 seconds after the last accepted one is dropped,
  // and one after 0.2 seconds counts, even while the content is still moving.
  if (Clock::GameTime() - m_TopLastClickTime < m_LimitTime) return;
  m_TopLastClickTime = Clock::GameTime();
  m_IsTopShow = !m_IsTopShow;
  if (m_IsTopShow) topmenuEfx->SetActive(true);
  m_TopMenuSwithObj->SetLocalEuler({0, 0, m_IsTopShow ? 0 : 180});

  const Ref<Node>& content = m_TopMiddleScrollContent;
  // Taken once, before the first move; read again later, it could be a place halfway along or the
  // shut one.
  if (!m_TopInitPos) m_TopInitPos = content->LocalPosition();
  // The target point is given in world space, but the tween moves in the parent's space, so it is
  // converted first.
  const Vec3 place = m_IsTopShow ? *m_TopInitPos : content->Parent()->ToLocal(m_TopTargetPoint->Position());
  Tween::MoveTo(content, place,
                {.time = m_ScrollTime, .local = true, .onComplete = {this, &MainUI::ScrollTopMenuComplete}});
}

// Reads the flag on arrival, so the effect of a shutting menu goes out when the content has
// reached its place.
void MainUI::ScrollTopMenuComplete() { topmenuEfx->SetActive(m_IsTopShow); }

void MainUI::SetPlayerState(PlayerState state) {
  m_CurState = state;
  const bool fighting = state == PlayerState::AutoFighting;
  // The lists are named for when their nodes are hidden: the first goes away in a fight, the
  // second outside one.
  SetObjsActive(m_HideFightingObjs, !fighting);
  SetObjsActive(m_HideNormalObjs, fighting);
  // Leaving the fight switches the fight panel off; entering one does not switch it on here.
  if (!fighting && m_FightUI) m_FightUI->SetEnabled(false);
}

void MainUI::SetObjsActive(const List<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace kelm

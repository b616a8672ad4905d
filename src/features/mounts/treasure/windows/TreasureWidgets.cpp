/*
 * Keeps the main screen in step with the treasure hunt that TreasureMgr holds. Some widgets poll
 * the manager in Update, others wait for its Treasure event, whose payload is a notice with a type
 * and a value. A dig goes in a circle: ClickItem sends the request, the manager's Notify comes
 * back through RefreshItem, and CollectNotify starts, stops or ends the bar. TreasureEffect hears
 * the same notice and plays its effect when the dig is finished.
 */
#include "features/mounts/treasure/windows/TreasureWidgets.h"

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/lifeskills/CollectTimer.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/mounts/windows/TreasureWinParm.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgOtherScene = 100722;
// The dig's start moment falls three quarters into its bar.
constexpr float kDigStartShare = 0.75f;

}  // namespace

COMPONENT(TreasureMainUI, Component, FIELDS(icon), HANDLERS(TreasureClicked));
COMPONENT(TreasureItem, Component, FIELDS(progress, show, m_CdTime), HANDLERS(ClickItem));
COMPONENT(TreasureEffect, Component);
COMPONENT(TreasureCurrent, Component, OPTIONAL(camera));

void TreasureMainUI::Update() {
  TreasureMgr& treasure = TreasureMgr::Inst();
  icon->SetActive(treasure.TreasureID() != 0 && !treasure.ShowMainTreasure());
}

// A map that belongs to another scene only gets a message naming that scene, with an empty name if
// its Map row is lacking. If the Area row is lacking the scene can't be compared and the click
// goes on; the window checks for its own row when it opens. While a dig runs the click does
// nothing.
void TreasureMainUI::TreasureClicked() {
  TreasureMgr& treasure = TreasureMgr::Inst();
  const Ptr<BagCommonItem> map = treasure.BagGid;
  if (!map) return;
  const auto area = ConfigMgr::GetAreaAreaCfg(map->areaid);
  if (area && area->belongToSceneID != SceneMgr::Inst().m_sceneID) {
    const auto scene = ConfigMgr::GetMapMapCfg(area->belongToSceneID);
    AlertMgr::Inst().ShowMsg(kMsgOtherScene, Utility::changeEnterString(scene ? scene->mapName : std::string()));
    return;
  }
  if (treasure.IsTreasuring()) return;
  auto param = New<TreasureWinParm>();
  param->treasureID = treasure.TreasureID();
  param->gid = treasure.BagGid;
  UIMgr::Inst().Open(WinID::Treasure, param);
}

// Listens from creation to destruction, unlike TreasureEffect, which listens only while shown.
void TreasureItem::OnCreated() {
  show->SetActive(false);
  GameEvent::Inst().AddEventListener(enumGameEvent::Treasure, {this, &TreasureItem::RefreshItem});
}

void TreasureItem::OnDestroyed() { GameEvent::Inst().RemoveListenersOf(this); }

void TreasureItem::Update() {
  if (TreasureMgr::Inst().TreasureID() == 0 && show->IsActiveSelf()) show->SetActive(false);
}

// The type of notice->obj depends on the notice: a bool for Show, an int for Notify. A value of
// another type counts as false or 0.
void TreasureItem::RefreshItem(const Any& change) {
  const auto notice = As<TreasureMgr::TreasureRetnObj>(change);
  if (!notice) return;
  if (notice->type == TreasureMgr::TreasureRetnType::Show) {
    show->SetActive(As<bool>(notice->obj).value_or(false));
  } else if (notice->type == TreasureMgr::TreasureRetnType::Notify) {
    CollectNotify(As<int>(notice->obj).value_or(0));
  }
}

// A stopped dig empties the bar but keeps the hunt, so the player can dig again; a finished one
// clears the hunt's data. temp is null until the first dig has started, hence the checks.
void TreasureItem::CollectNotify(int state) {
  if (state == TreasureMgr::kDigRunning) {
    StartCollect();
  } else if (state == TreasureMgr::kDigStopped) {
    if (temp) temp->Interupt();
    progress->SetFillAmount(0);
  } else if (state == TreasureMgr::kDigFinished) {
    if (temp) temp->Interupt();
    TreasureMgr::Inst().ClearTreasureData();
  }
}

// Finds or adds the timer once and reuses it for later digs. With the default 4.5 s bar,
// actionTime becomes 4.5 * 0.75 = 3.375 s. The player may be absent, and the bar runs all the
// same.
void TreasureItem::StartCollect() {
  if (!temp) temp = GetNode()->GetComponent<CollectTimer>();
  if (!temp) temp = GetNode()->AddComponent<CollectTimer>();
  temp->actionTime = m_CdTime * kDigStartShare;
  temp->actionEnd = {this, &TreasureItem::InteruptEnd};
  temp->SetFillSprite(progress);
  temp->SetDurationTime(m_CdTime);
  temp->SetWorking(true);
  if (const Ref<Player> player = GameData::player()) player->ToDig();
}

// Given to the timer as actionEnd; it undoes what StartCollect began, the filled bar and the
// digging pose.
void TreasureItem::InteruptEnd() {
  progress->SetFillAmount(0);
  if (const Ref<Player> player = GameData::player()) player->ToIdle();
}

// Only asks for the dig. The bar and the pose wait for the kDigRunning notice, so a refused
// request leaves nothing to undo.
void TreasureItem::ClickItem() {
  TreasureMgr& treasure = TreasureMgr::Inst();
  if (treasure.VerifyTreasure() && treasure.BagGid) treasure.TreasureDigRequest(treasure.BagGid->gid);
}

void TreasureEffect::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Treasure, {this, &TreasureEffect::RefreshBtn});
}

void TreasureEffect::OnHidden() { UIEffectMgr::Inst().RemoveEffect(effect); }

void TreasureEffect::RefreshBtn(const Any& change) {
  const auto notice = As<TreasureMgr::TreasureRetnObj>(change);
  if (!notice || notice->type != TreasureMgr::TreasureRetnType::Notify) return;
  if (As<int>(notice->obj).value_or(0) != TreasureMgr::kDigFinished) return;
  // The old effect goes first, because the field holds just one and a second finished dig would
  // lose hold of the first.
  UIEffectMgr::Inst().RemoveEffect(effect);
  effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::TreasureEffect, GetNode());
}

}  // namespace kelm

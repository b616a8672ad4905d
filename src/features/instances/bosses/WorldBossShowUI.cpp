/*
 * Lists the world bosses of the show table and joins each row with what WorldBossMgr knows of it.
 * Show builds fresh row data and hands it to the container, whose items draw it in BindData and
 * Refresh. A choice of row opens the boss window, while the watch button only sends a request. The
 * mark moves when the server's next list raises UI_BOSSInfo and Refresh rebuilds the rows.
 */
#include "features/instances/bosses/WorldBossShowUI.h"

#include "base/Text.h"
#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/windows/BossParam.h"
#include "protocol/Activities.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(WorldBossShowUI, Component, FIELDS(itemContaienr));
COMPONENT(WorldBossShowItemUI, BaseItem,
          FIELDS(nameObj, descObj, levelObj, picLoadObj, bossParent, sel, alive, dead, count, countNum),
          HANDLERS(SetBoss));

void WorldBossShowUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_BOSSInfo, {this, &WorldBossShowUI::Refresh});
}

void WorldBossShowUI::Refresh(const Any&) { Show(-1); }

void WorldBossShowUI::Reset() {
  itemContaienr->selIndex = 0;
  GetNode()->SetActive(false);
}

void WorldBossShowUI::Show(int selected) {
  // Only a choice from 0 up replaces the selection, so Refresh can pass -1 and leave the player's
  // row chosen.
  if (selected >= 0) itemContaienr->selIndex = selected;
  const WorldBossMgr& bosses = WorldBossMgr::Inst();
  list.Clear();
  for (const auto& row : ConfigMgr::Inst().MapbossMapbossshow.configs()) {
    const auto entry = New<WorldBossShowData>();
    entry->config = row;
    // A boss the server has not listed keeps the defaults: not watched, state 0 and return time 0,
    // so its item takes the dead branch.
    if (const Ptr<MBInfo> state = bosses.GetBInfoByBossid(static_cast<uint32_t>(row->bosid))) {
      entry->relivetime = static_cast<uint32_t>(state->reliveTime());
      entry->sel = state->bossId() == bosses.bossWatchID;
      entry->state = static_cast<int>(state->status());
    }
    list.Add(entry);
  }
  itemContaienr->BindData(list);
  itemContaienr->Show();
}

void WorldBossShowItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mItem = As<WorldBossShowData>(data);
  if (mItem) Refresh();
}

void WorldBossShowItemUI::Refresh() {
  const auto& row = mItem->config;
  picLoadObj->set_iconPath("UI/Texture/Boss/" + row->mapbossIcon);
  picLoadObj->ShowData();
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(row->monsterid);
  nameObj->SetText(monster ? monster->monsterName : std::string());
  descObj->SetText(row->detaileddescribe);
  levelObj->SetText(row->lvdescribe);
  sel->SetActive(mItem->sel);
  const bool living = mItem->state != 0;
  alive->SetActive(living);
  if (living) {
    dead->SetActive(false);
    count->SetActive(false);
    return;
  }
  const bool soon = WorldBossMgr::ReturnsSoon(mItem->relivetime);
  dead->SetActive(!soon);
  count->SetActive(soon);
  // Refresh is the count-down's callback and judges the same row data again; a new status comes
  // only with a new list.
  if (soon) countNum->Init(mItem->relivetime, {this, &WorldBossShowItemUI::Refresh});
}

void WorldBossShowItemUI::SetSelected() {
  BaseItem::SetSelected();
  if (!mItem) return;
  const auto& row = mItem->config;
  const auto param = New<BossParam>();
  param->bossid = row->monsterid;
  // The list is optional in the parameter and must be created before rewards are added; "a,,b"
  // gives two entries.
  param->rewards.emplace();
  for (const std::string& part : Split(row->rewardList, ',', EmptyPieces::Drop)) param->rewards->Add(part);
  param->scale = row->bossScale;
  param->parent = bossParent;
  UIMgr::Inst().Open(WinID::BossUI, param);
}

void WorldBossShowItemUI::SetBoss() {
  if (mItem) WorldBossMgr::Inst().RequestSetWatch(static_cast<uint32_t>(mItem->config->bosid));
}

}  // namespace kelm

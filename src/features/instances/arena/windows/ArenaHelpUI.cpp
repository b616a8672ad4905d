/*
 * Builds the reward table anew each time the panel is shown. ArenaHelpUI passes ArenaMgr's sorted
 * brackets to the container, and each row is filled by ArenaHelpItemUI::BindData, which reads the
 * own rank itself to decide on its marker. A rank that changes while the panel is open shows only
 * after the next binding.
 */
#include "features/instances/arena/windows/ArenaHelpUI.h"

#include "base/Format.h"
#include "config/tables/Arena.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/arena/ArenaMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(ArenaHelpUI, Component, FIELDS(container, myRanking), HANDLERS(Close));
COMPONENT(ArenaHelpItemUI, BaseItem, FIELDS(sel, bg1, rank, rewards, diamond, gold, point));
COMPONENT(ArenaHelpBaseItemUI, Component, FIELDS(icon, num));

void ArenaHelpUI::OnShown() {
  ArenaMgr& arena = ArenaMgr::Inst();
  myRanking->SetText(ToText(arena.MyArenaInfo()->rank));
  container->ShowNewItems(arena.GetRewardConfig());
}

void ArenaHelpUI::Close() { GetNode()->SetActive(false); }

void ArenaHelpItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  // Data of another type leaves the cell's widgets as they were.
  const auto row = As<ArenaRankawardConfig>(data);
  if (!row) return;
  bg1->SetActive(m_Index % 2 == 0);
  rank->SetText(Format("{0}~{1}", row->arenaDown, row->arenaUp));
  const int own = ArenaMgr::Inst().MyArenaInfo()->rank;
  // Both ends belong to the bracket, and arenaDown is the smaller number: for 11~20, ranks 11 and
  // 20 are marked, 21 is not.
  sel->SetActive(row->arenaDown <= own && own <= row->arenaUp);
  diamond->BindData(CurrencyType::BindDiamond, row->RewardDia, false);
  gold->BindData(CurrencyType::Gold, row->RewardGold, false);
  point->BindData(CurrencyType::Arena, row->RewardPoint, false);
  // The table is laid out last, once all three amounts are bound.
  rewards->repositionNow();
  rewards->Reposition();
}

void ArenaHelpBaseItemUI::BindData(std::string_view sprite, int number) {
  icon->SetSprite(sprite);
  num->SetText(ToText(number));
}

}  // namespace kelm

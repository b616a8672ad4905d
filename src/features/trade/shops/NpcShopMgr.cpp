/*
 * Derives from the mall tables which NPC keeps which pages, and builds the goods of a society's
 * sell page on request. The map from NPC to pages is built at the first lookup and kept, also
 * across Reset. PagesOf and PageAt read it, and GetItemSocietyMallList uses it to find the sell
 * page before joining that page's offers with the bag.
 */
#include "features/trade/shops/NpcShopMgr.h"

#include "base/Text.h"
#include "config/tables/Mall.h"
#include "features/bag/BagMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"

namespace kelm {
bool NpcShopMgr::Reset() {
  curNpcId = 0;
  curMallType = 0;
  curSocietyMallType = 0;
  curSocietyList.Clear();
  tempMallItemList.Clear();
  return true;
}

const std::unordered_map<int, NpcShopMgr::PageRows>& NpcShopMgr::NpcMallConfig() {
  if (npcMallConfig) return *npcMallConfig;
  npcMallConfig.emplace();
  for (const auto& row : ConfigMgr::Inst().MallMalltype.configs()) {
    // A parameter of "12;15;12" adds the page twice for NPC 12 and once for NPC 15; a part that is
    // not a number is skipped.
    for (const auto& part : Split(row->groupParam, ';')) {
      if (const auto npc = ParseInt(Trim(part))) (*npcMallConfig)[*npc].Add(row);
    }
  }
  return *npcMallConfig;
}

const NpcShopMgr::PageRows& NpcShopMgr::PagesOf(int npcId) {
  static const PageRows none;
  const auto& config = NpcMallConfig();
  const auto found = config.find(npcId);
  return found == config.end() ? none : found->second;
}

Row<MallMalltypeConfig> NpcShopMgr::PageAt(int npcId, int tab) { return PagesOf(npcId).GetOr(tab); }

const NpcShopMgr::PageRows& NpcShopMgr::GetMallListByType(int type) {
  curSocietyList.Clear();
  for (const auto& row : ConfigMgr::Inst().MallMalltype.configs()) {
    if (row->groupType == type) curSocietyList.Add(row);
  }
  return curSocietyList;
}

List<Ptr<SocietyMallPriceItem>>& NpcShopMgr::TempMallItemList() { return tempMallItemList; }

List<Ptr<SocietyMallPriceItem>>& NpcShopMgr::GetItemSocietyMallList(int npcid) {
  // The NPC id plays no part here: a list built for another NPC is returned too.
  if (!tempMallItemList.IsEmpty()) return tempMallItemList;
  int sellPage = 0;
  for (const auto& row : PagesOf(npcid)) {
    if (row->groupType == TradeRules::kSocietySell) {
      sellPage = row->id;
      break;
    }
  }
  const auto page = UIMallMgr::Inst().AllMallPageLib()->GetItemByID(sellPage);
  if (!page) return tempMallItemList;
  for (const auto& offer : *page->mallLib) {
    auto good = New<SocietyMallPriceItem>();
    good->buyPrice = static_cast<int>(offer->buyPrice);
    good->sellPrice = static_cast<int>(offer->sellPrice);
    // With an offer price of 50 and 3 held at a mean of 42, the good gets hadAmount 3 and buyPrice
    // 42; with none held it stays at 0 and 50.
    if (const auto held = BagMgr::Inst().GetBagItemFromID(offer->itemID(), ItemBindType::All)) {
      good->hadAmount = held->num;
      good->buyPrice = held->buyAvePrice;
    }
    good->mallItemId = offer->id;
    good->mallInfo = New<MallInfoItem>();
    good->mallInfo->id = offer->id;
    tempMallItemList.Add(good);
  }
  return tempMallItemList;
}

}  // namespace kelm

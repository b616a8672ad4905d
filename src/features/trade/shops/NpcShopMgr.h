// The shops that NPCs keep, all of them pages of the mall tables: which NPC offers which pages (a page's group
// parameter names its NPCs), which NPC's shop and which of its tabs the player has open, and the sell list of the
// society mall with what the player holds of each good. The offers themselves are the mall manager's.
#pragma once

#include <optional>
#include <unordered_map>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class MallInfoItem;
struct MallMalltypeConfig;

// One good of a society's sell page, with the player's holding.
class SocietyMallPriceItem : public Object {
 public:
  int mallItemId = 0;
  int hadAmount = 0;
  int remainAmount = 0;
  // The offer's buy price, or the mean price the player paid when holding the good.
  int buyPrice = 0;
  int sellPrice = 0;
  // Carries only the offer's id, to show its item.
  Ptr<MallInfoItem> mallInfo;
};

class NpcShopMgr : public ISingleton<NpcShopMgr>, public IModule {
 public:
  using PageRows = List<Row<MallMalltypeConfig>>;

  // Forgets the shop the role had open and the holdings of the society's sell list; the pages of the tables stay.
  bool Reset() override;

  int CurNpcId() const { return curNpcId; }
  void set_CurNpcId(int value) { curNpcId = value; }
  // 1 while an NPC mall with page tabs is open: its cells show buy prices, otherwise sell prices.
  int CurMallType() const { return curMallType; }
  void set_CurMallType(int value) { curMallType = value; }
  // The society tab shown: 0 the buy page, any other the sell page.
  int CurSocietyMallType() const { return curSocietyMallType; }
  void set_CurSocietyMallType(int value) { curSocietyMallType = value; }

  // Every NPC that some page names, with those pages in table order, once per mention: a page's place in the list is
  // its tab.
  const std::unordered_map<int, PageRows>& NpcMallConfig();
  // The NPC's pages; an empty list for an NPC that no page names.
  const PageRows& PagesOf(int npcId);
  // The NPC's page at that tab, or nothing.
  Row<MallMalltypeConfig> PageAt(int npcId, int tab);
  // The pages of one group type. Every call refills and returns the same list.
  const PageRows& GetMallListByType(int type);
  List<Ptr<SocietyMallPriceItem>>& TempMallItemList();
  // The sell page's goods of that NPC with the player's holdings. While the list last built is not empty, it is
  // returned as it stands; a caller that wants it afresh empties it first.
  List<Ptr<SocietyMallPriceItem>>& GetItemSocietyMallList(int npcid);

 private:
  friend class ISingleton<NpcShopMgr>;
  NpcShopMgr() = default;

  int curNpcId = 0;
  int curMallType = 0;
  int curSocietyMallType = 0;
  std::optional<std::unordered_map<int, PageRows>> npcMallConfig;
  PageRows curSocietyList;
  List<Ptr<SocietyMallPriceItem>> tempMallItemList;
};

}  // namespace kelm

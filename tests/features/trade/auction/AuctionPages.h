// What the auction's tests and journeys read and do alike: the goods rows in view, and closing the keypad.
#pragma once

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "sandbox/server/SandboxAuction.h"
#include "tests/support/TestPlayer.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm::AuctionPages {

// The rows shown, top first.
inline List<Ref<AuctionBuyGoodsItem>> Rows(TestPlayer& player, const Ref<ItemContainer>& list) {
  player.Settle();
  List<Ref<AuctionBuyGoodsItem>> rows;
  for (const Ref<BaseItem>& cell : Cast<ListItemContainer>(list)->GetAllShow()) {
    if (const auto row = As<AuctionBuyGoodsItem>(cell); row && row->IsActiveSelf()) rows.Add(row);
  }
  rows.Sort([](const auto& a, const auto& b) { return a->m_Index < b->m_Index; });
  return rows;
}

// The house prices a sale by what the shop pays, a diamond for each silver piece of it. The shop pays coppers for the
// goods of the starting bag; priced so many times dearer, each of them keeps a rule with room for its ladder's steps.
inline void DearerAtTheShop(std::initializer_list<int> items) {
  for (const int id : items) {
    ItemItemConfig row = *ConfigMgr::GetItemItemCfg(id);
    row.sellPrice *= static_cast<int>(SandboxAuction::kCopperPerDiamond);
    ConfigMgr::Inst().ItemItem.Put(row);
  }
}

// A tap beside the keypad closes it.
inline void Beside(TestPlayer& player) { player.TapAt({-620, -340}); }

// Taps each in turn; "beside" closes the keypad.
inline void Press(TestPlayer& player, std::initializer_list<std::string_view> taps) {
  for (const std::string_view what : taps) {
    if (what == "beside") {
      Beside(player);
    } else {
      player.Tap(what);
    }
  }
}

}  // namespace kelm::AuctionPages

// What the auction's tests and journeys read and do alike: the goods rows in view, and closing the keypad.
#pragma once

#include "features/trade/auction/AuctionBuyGoodsItem.h"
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

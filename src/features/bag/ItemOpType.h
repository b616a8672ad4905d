// What the buttons of an item's tip offer. The number is the row of the button's caption in the tips text table.
#pragma once

namespace kelm {

enum class ItemOpType {
  Op_Unload = 1,
  Op_In,
  Op_Compose,
  Op_Source,
  Op_AuctionSell,
  Op_Wear,
  Op_Use,
  Op_Show,
  Op_Sell,
  Op_Forging,
  Op_AuctionBuy,
  Op_AuctionFocus,
  Op_AuctionUnFocus,
  Op_AuctionContact,
  Op_Rune_Inlay,
  Op_Out,
  Op_Mark,
  Op_Setting_Medician,
  Op_Identified,
  Op_Activated,
  Op_Recycle,
  Op_Inlay,
  Op_Remove,
  Op_Out_Reel,
  Op_Start_Treasure,
  Op_Stop_Treasure,
  Op_More,
  Op_Gift,
  Op_Consignment,
  OP_Disintegrate,
  OP_Fusion = 33,
};

}  // namespace kelm

// The auction replies go to the views as they are: each view reads the return code of its own.
#include "net/Replies.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "protocol/Trade.h"

namespace kelm::LogicNetHandle {

// Like the handlers below, this one gives the whole reply to the one AuctionHouseData instance
// without looking at any of its fields. A refused request therefore takes the same path as a
// granted one, and a check added here would keep the refusal from the views.
ON_REPLY(OnAuctionSearchItemData, AuctioneerSearchItemRsp) { AuctionHouseData::Instance().DispatchSearchResult(reply); }

ON_REPLY(OnAuctioneerBuyItemRsp, AuctioneerBuyItemRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerBuyItemRsp(reply);
}

ON_REPLY(OnAuctioneerSaleItemRsp, AuctioneerSaleItemRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerSaleItemRsp(reply);
}

ON_REPLY(OnAuctioneerSoldOutRsp, AuctioneerSoldOutRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerSoldOutRsp(reply);
}

ON_REPLY(OnAuctioneerAddFocusIdRsp, AuctioneerAddFocusIdRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerAddFocusIdRsp(reply);
}

ON_REPLY(OnAuctioneerDeleteFocusIdRsp, AuctioneerDeleteFocusIdRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerDeleteFocusIdRsp(reply);
}

ON_REPLY(OnAuctioneerMysaleItemListRsp, AuctioneerMysaleItemListRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerMysaleItemListRsp(reply);
}

ON_REPLY(OnAuctioneerSamItemListRsp, AuctioneerSamItemListRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerSamItemListRsp(reply);
}

// The reply type has Item in its name, while the handler and the dispatch method do not, so a
// search for one spelling misses the other.
ON_REPLY(OnAuctioneerPriceRsp, AuctioneerItemPriceRsp) {
  AuctionHouseData::Instance().DispatchAuctioneerPriceRsp(reply);
}

}  // namespace kelm::LogicNetHandle

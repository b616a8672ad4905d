// Inside both shelving panels: what other sellers ask for the same item, to compare prices with. Their goods can be
// looked at but not acted on.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class AuctionOtherSellView : public Component {
 public:
  void Reset();
  void Init(uint32_t configId);
  void Show();
  void Hide();
  void AuctionDataHandler(const Any& payload);
  void InitGoodsList(const ProtoBuf::AuctioneerSamItemListRsp& reply);
  void GoodsListEvent(int index, const Any& listing);

  Ref<ItemContainer> GoodsList;
  Ref<sp2dUILabel> LTip;
  Ref<sp2dUILabel> LTitle;

 private:
  void OnShown() override;
  Any NoOperations();

  // The goods index of the list behind, given back when the view hides.
  int32_t _index = 0;
};

}  // namespace kelm

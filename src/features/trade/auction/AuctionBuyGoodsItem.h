// A row of every auction goods list: one listing with its item, price, count, time left and watch mark.
#pragma once

#include "protocol/Trade.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Sprite;
class sp2dUILabel;

class AuctionBuyGoodsItem : public BaseItem {
 public:
  // More pieces than this show as "9999...".
  static constexpr int kMostShown = 9999;

  using BaseItem::BindData;
  // The data is an AuctioneerItemData.
  void BindData(const Any& data, int index) override;
  void CountDownTime();
  void SetSelected() override;
  void SetUnSelected() override;
  // The look of a chosen row, without telling the list.
  void MarkSelected(bool chosen);

  // "9999..." past kMostShown.
  static std::string CountText(int count);

  Ref<Node> UnSelected;
  Ref<Node> Selected;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LDiamondPrice;
  Ref<sp2dUILabel> LGoldPrice;
  Ref<sp2dUILabel> LSilverPrice;
  Ref<sp2dUILabel> LTime;
  Ref<Node> PDiamond;
  Ref<Node> PGoldSilver;
  Ref<Node> IconFocus;
  Ref<BaseItemUi> Item;
  Ref<Sprite> ImgProf;
  Ref<sp2dUILabel> LNum;

  Ptr<BagItem> bagItem;
  ProtoBuf::AuctioneerItemData auctioneerItemData;

 private:
  void OnShown() override;
};

}  // namespace kelm

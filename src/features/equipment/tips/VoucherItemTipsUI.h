// The tip of trade-road goods: what they are and the money they carry.
#pragma once

#include "ui/framework/tips/BaseTipsUi.h"

namespace kelm {

class BagItem;
class sp2dUILabel;

class VoucherItemTipsUI : public BaseTipsUi {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  bool UnInit() override;
  void AdjustPosition();
  // The height of the content for an info block of that height.
  static float ContentHeight(float infoHeight);

  Ptr<ItemTipsParam> tipParam;
  Ptr<BagItem> bagItem;

 protected:
  void ShowData() override;
  float GetContentSize() override;

 private:
  Ref<sp2dUILabel> nameTxt;
  Ref<sp2dUILabel> descTxt;
  Ref<sp2dUILabel> funcTxt;
  Ref<sp2dUILabel> fundTxt;
  Ref<Sprite> icon;
  Ref<Sprite> qualityBorder;
  Ref<Sprite> qualityBg;
  Ref<Node> tradeObj;
  Ref<Node> itemInfo;
};

}  // namespace kelm

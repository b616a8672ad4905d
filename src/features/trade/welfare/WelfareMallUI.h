// The welfare mall: the offers of the level band that holds the player's level, how many levels remain to the next
// band, and a purchase panel whose confirmation buys only the offer it was asked about.
#pragma once

#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class MallDataLibrary;
class MallPageInfoItem;
class sp2dUILabel;

// The purchase panel, whose confirmation buys only while the panel still shows the offer it asked about.
class WelfareMallInfoUI : public MallInfoDescriptionUI {
 public:
  void OnclickBuy() override;
  void MallRetn(AlertReturnType answer) override;

  // The offer of the last buy attempt.
  int m_MallItemId = 0;

 protected:
  int BuyLimitMessage() const override;
};

class WelfareMallUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void ReadData();
  void BindData();
  void RefreshData(const Any& change);
  void MallIndexRes(int index, const Any& offer);
  void OnClickCloseBtn();

  Ref<ItemContainer> itemContainer;
  Ref<MallInfoDescriptionUI> infoDescription;
  Ref<sp2dUILabel> m_nextLv;
  Ref<Node> m_tipObj;
  Ref<Node> m_nextNone;
  int m_currentSel = 0;
  Ptr<MallDataLibrary> m_showDataList;
  Ptr<MallPageInfoItem> m_MallData;

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm

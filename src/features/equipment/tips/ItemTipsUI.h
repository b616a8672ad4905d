// The tip of every item that is not equipment: what it is and does, where it comes from, and a bar of what can be done
// with it. Operations that the tip does not carry out itself go back to the window that opened it.
#pragma once

#include "config/Row.h"
#include "ui/framework/tips/BaseTipsUi.h"

namespace kelm {

class BagCommonItem;
class BaseItemUi;
class BindItemTipData;
class CurrencyItemUI;
class ItemContainer;
class PlayerProperty;
class StarSoulTipsUI;
class sp2dUILabel;

struct ItemItemConfig;

class ItemTipsUI : public BaseTipsUi {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  bool UnInit() override;
  // Fills the line of the life skill or emblem level. True if it is to be shown.
  bool IsShowLifeSkillItemLv();
  void Callback(const Any& obj);

  void BtnUseEvent();
  void BtnSellEvent();
  void BtnComposeEvent();
  void BtnSourceEvent();
  void BtnMarkEvent();
  void MedicianSetting();
  void AcitivateEvent();
  void StartTreasureEvent();
  void StopTreasureEvent();
  void FusionEvent();
  void ConsignEvent();

  Ptr<BagCommonItem> bagItem;
  Row<ItemItemConfig> itemData;
  Ptr<ItemTipsParam> tipParam;

 protected:
  void ShowButton() override;
  void ShowData() override;
  float GetContentSize() override;
  void AdjustSourcePosition() override;

 private:
  void OnHidden() override;
  void ShowEmblem();
  void ShowCommon();
  void ShowTreasureMap();
  void ShowFunctionText();
  void ShowStarSoul();
  void ShowSellPrice();
  void ShowSources();
  // The first requirement of the item that the player misses, as a message, or 0.
  int MissedRequirement() const;
  // False if the item may not be used where the player is; says why when it can.
  bool PlaceAllows();
  void Dispatch();
  bool UseStarSoul();
  void SellOne();

  Ptr<PlayerProperty> m_PlayerProperty;

  Ref<Node> mainObj;
  Ref<Node> emblemObj;
  Ref<BaseItemUi> itemUI;
  Ref<sp2dUILabel> nameTxt;
  Ref<Sprite> qualityBg;
  Ref<Node> tradeObj;
  Ref<Node> useLevelObj;
  Ref<sp2dUILabel> useLevelTxt;
  Ref<sp2dUILabel> funcTxt;
  Ref<Node> mapObj;
  Ref<sp2dUILabel> mapTxt;
  Ref<sp2dUILabel> campTxt;
  Ref<Node> lifeSkillObj;
  Ref<sp2dUILabel> lifeSkillTxt;
  Ref<Node> priceObj;
  Ref<CurrencyItemUI> priceNum;
  Ref<sp2dUILabel> recycleTip;
  Ref<Node> starSoulObj;
  Ref<ItemContainer> starSoulList;
  Ref<Node> noPosObj;
  Ref<sp2dUILabel> leftTimesTxt;
  Ref<BindItemTipData> m_SourceData;
  Ref<StarSoulTipsUI> starSoulTips;
};

}  // namespace kelm

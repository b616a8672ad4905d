// The honor page of the camp window: the player's kills, military honor, military coin and popularity, office and
// peerage, with their help texts, the tables of offices and peerages, the medal table, the dividend panel, the camp
// shop and the two camp rankings. Everything comes from the player's attributes and the camp tables.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseCurrencyItemUi;
class BaseItemUi;
class ItemContainer;
class PicLoadUI;
class Sprite;
class UITable;
class sp2dUILabel;

// A row of the office or peerage table.
class HonorLevelItem : public Object {
 public:
  std::string name;
  std::string value;
  bool sel = false;  // the player's own
};

class HonorLevelItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> value;
  Ref<Node> bgSel;
};

// The table of a camp's offices or of its peerages, with the player's own marked.
class HonorLevelUI : public Component {
 public:
  // The span of places or reputation: "H", "H+" when the span is open, else "H~L".
  static std::string SpanText(int first, int last);

  void BindData();
  void Close();

  Ref<ItemContainer> container;
  bool isOfficer = false;
};

// A row of the medal table: the office, the medals it gains and those it loses.
class CampHonorHelperItem : public Object {
 public:
  List<std::string> items;
};

class CampHonorHelperItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

  List<Ref<sp2dUILabel>> labelList;
};

class CampHonorHelper : public Component {
 public:
  void CloseBtn();

  Ref<ItemContainer> container;

 private:
  void OnShown() override;
};

// An amount of a currency, with group separators.
class BaseCurrencyItemUi : public Component {
 public:
  void BindData(int currencyType, int amount);

  Ref<sp2dUILabel> currencyNum;
  Ref<Sprite> currencyIcon;
};

// The dividend of the player's peerage: its gold and items, or the text that it has been taken.
class HonorBonusUI : public Component {
 public:
  static constexpr int kGoldID = 180111002;

  void Show(bool nothingToTake);
  void BindData();
  void GetHonorBonus();
  void CloseBtn();

  Ref<sp2dUILabel> contentTxt;
  Ref<sp2dUILabel> emptyContentTxt;
  Ref<UITable> itemTable;
  Ref<UITable> goldTable;
  Ref<BaseItemUi> item;
  Ref<BaseCurrencyItemUi> currencyItem;
  Ref<Node> reward;
  Ref<Node> empty;
  List<Ref<BaseItemUi>> items;
  List<Ref<BaseCurrencyItemUi>> currencyItems;
};

class CampHonorUI : public Component {
 public:
  void ShowPlayerAsset(const Any& change);
  void BindData();
  void MilitaryHonorHelpClick();
  void MilitaryCoinHelpClick();
  void PolularityHelpClick();
  void OfficerClick();
  void PeerageClick();
  void BonusClick();
  void CampShopClick();
  void CampPopularityRankingClick();
  void CampMilitaryRankingClick();

  Ref<PicLoadUI> pic;
  Ref<sp2dUILabel> killNum;
  Ref<sp2dUILabel> militaryHonor;
  Ref<sp2dUILabel> militaryCoin;
  Ref<sp2dUILabel> polularity;
  Ref<Node> militaryHonorHelp;
  Ref<Node> militaryCoinHelp;
  Ref<Node> polularityHelp;
  Ref<sp2dUILabel> officer;
  Ref<sp2dUILabel> peerage;
  Ref<HonorLevelUI> officerLevel;
  Ref<HonorLevelUI> peerageLevel;
  Ref<HonorBonusUI> bonus;

 private:
  void OnShown() override;
};

}  // namespace kelm

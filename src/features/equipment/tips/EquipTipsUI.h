// The tip of one piece of equipment, wherever it lies: its header, attribute panels, gems, suit and maker, or the
// small panel of a piece not yet identified; beside it, on demand, the piece that the player wears in its place, the
// places where it is found and the ranges its attributes may take. The same template holds a second instance, the
// compare window, which the main window fills and shows.
#pragma once

#include "config/Row.h"
#include "ui/framework/tips/BaseTipsUi.h"

namespace kelm {

class BaseAttrInfosUI;
class BindItemTipData;
class CommomInfosUI;
class CurrencyItemUI;
class EquipDetailsDiamondInfo;
class EquipForingAttr;
class EquipInfoYulan;
class EquipItem;
class EquipRefineAttrInofsUI;
class EquipSuitInfo;
class EquipWinparam;
class NotIdentifiedEquipTipsUI;
class PlayerProperty;
class RefineAttInfosUI;
class ScrollArea;
class ShopTimerCount;
class UITable;
class sp2dUILabel;

struct EquipEquipConfig;
struct EquipSuitConfig;

class EquipTipsUI : public BaseTipsUi {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  // Adds nothing where defaults are not allowed, and nothing in the compare window.
  void AddButtons(ItemOpType op) override;
  void UpdateTable() override;

  Ptr<EquipItem> GetCompareItem() const { return m_CompareItem; }
  void SetCompareIcon(const Ref<Sprite>& sprite, bool isMoreThan) const;
  static Row<EquipEquipConfig> GetItem(int id);
  // The main player's worn piece of that id.
  static Ptr<EquipItem> IsEquip(int id);
  static bool IsAllZero(const List<uint32_t>& values);

  void BtnForgingEvent();
  void DisintgrateEvent();
  void BtnWearEvent();
  void IdentifyEvent();
  void BtnSellEvent();
  void BtnSourceEvent();
  void BtnStoneEvent();
  void YulanClicked();

  // What the panels read.
  bool m_IsCompare = false;
  Ptr<EquipItem> equipItem;
  Row<EquipEquipConfig> equipData;
  Row<EquipSuitConfig> m_SuitConfig;
  Ptr<PlayerProperty> m_PlayerProperty;
  Ptr<EquipItem> refEquipItem;  // What the main player wears in its place, found by the header.
  float animationTime = 0.2f;

 protected:
  void BaseInit() override;
  void ShowButton() override;
  void ShowData() override;
  float GetContentSize() override;
  void AdjustSourcePosition() override;

 private:
  void Register() override;
  void UnRegister() override;
  void Update() override;
  void EquipShowData();
  void ShowEqupInfo();
  bool VerifyCompare() const;
  void BtnCompareEvent();
  void ShowDescInfo();
  void ShowPriceInfo();
  void ShowLimitGod();
  void ShowCreator();
  void AddDefaultButtons();
  void SetCompareItem(const Ptr<EquipItem>& item);
  // Moves this window back onto the screen together with that other object.
  void AdjustPosition(const Ref<Node>& other);
  void AdjustDetailsPosition();
  void AnimationStart();
  void AnimationEnd();
  void Complete();
  void OnExpired();
  void Dress();
  void SellOne();
  void SetLocalPosition(const Ref<Node>& node, float y) const;
  Ptr<ItemOpParam> Operations() const;
  bool OpenCompare() const;
  void SetOpenCompare(bool open);

  Ref<Node> mask;
  Ref<EquipTipsUI> m_Compare;
  Ref<CommomInfosUI> m_CommonInfos;
  Ref<ScrollArea> scroll;
  Ref<BaseAttrInfosUI> m_BaseAttrs;
  Ref<EquipRefineAttrInofsUI> m_RefineAddAttrs;
  Ref<RefineAttInfosUI> m_RefineAttrs;
  Ref<EquipDetailsDiamondInfo> stoneInfo;
  Ref<EquipSuitInfo> suitInfo;
  Ref<sp2dUILabel> desc;
  Ref<Node> creator;
  Ref<UITable> creatorTable;
  Ref<Sprite> creatorSprit;
  Ref<sp2dUILabel> creatorText;
  Ref<Node> priceInfo;
  Ref<CurrencyItemUI> priceNum;
  Ref<UITable> priceTable;
  Ref<BindItemTipData> m_SourceData;
  Ref<Node> equipInfo;
  Ref<NotIdentifiedEquipTipsUI> notIdentifyEquip;
  Ref<sp2dUILabel> tip;
  Ref<UITable> gold;
  Ref<ShopTimerCount> timeCount;
  Ref<Node> tradeObj;
  Ref<EquipForingAttr> foringAttr;
  Ref<EquipInfoYulan> yulanObj;
  Ref<Node> base2obj;
  Ref<sp2dUILabel> strengthenlevel;
  std::string m_MoreThanIcon = "beibao_JT_shangsheng";
  std::string m_LessThanIcon = "beibao_JT_xiajiang";
  Ptr<EquipWinparam> m_EquipParam;
  Ptr<EquipItem> m_CompareItem;
  bool m_tweening = false;
};

}  // namespace kelm

// The refine page: one step of refining at a time for the chosen piece, with its success rate, its costs, an
// optional lucky or bless scroll and the bless bar; every fifth level a break-through first, which consumes materials
// and a piece of a fixed kind. A tab switches to inheritance, and automatic refining repeats the step by itself.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/collections/BaseCacheLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "features/bag/ItemOpType.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class CurrencyItemUI;
class EquipAutoRefineUI;
class EquipBarInfo;
class EquipInheirtUI;
class EquipItem;
class EquipListUI;
class EquipRefineStarUI;
class EquipSelUI;
class ItemContainer;
class MaterialItem;
class MaterialItemUI;
class Toggle;
class ToggleGroup;
class UITable;
class sp2dUILabel;
struct EquipRealRefineSelItemData;

class EquipRealRefineUI : public Component {
 public:
  static constexpr int kRefineTab = 0;
  static constexpr int kInheritTab = 1;
  static constexpr int kDefaultScroll = 180104010;
  static constexpr int kBlessScroll = 180104014;
  static constexpr int kScrolls[] = {180104010, 180104011, 180104012, kBlessScroll};

  // How far the piece refines: its own cap, or the highest level of its position.
  static int RefineCap(const EquipItem& equip);
  // The success rate as the page shows it, from the row's hundredths of a percent and the scroll's bonus.
  static std::string SuccessRateText(int successSet, int bonus);
  // The bonus of a scroll in percent: none for the bless scroll, at most 100.
  static int ScrollBonus(int scrollId, const std::string& functionValue);
  // The scroll's line under its slot.
  static std::string ScrollDescription(const BagItem& scroll, bool isLucky);

  void ShowData(const Ptr<EquipItem>& item);
  void SelRetn(const Ptr<EquipItem>& item);
  void RefineToOrignCheck(const Ptr<EquipItem>& item);
  void refineToggleBtn_OnChange(const Ref<ToggleGroup>& group);
  void checkRune_OnToggle();
  void checkRefineBind_OnToggle();
  void checkRefineBreakBind_OnToggle();
  void refineBtn_OnClick();
  void breakBtn_OnClick();
  void EquipBtn();
  void OpenSelContainer();
  void SelIndex(int index, const Any& data);
  void CloseSelContainer();
  bool ShowEquipTips();
  void EquipTipsRetn(ItemOpType retnType, const Any& param);
  void equipSelRetn(const Ptr<BagItem>& item);

  // Automatic refining.
  bool IsAutoRefine() const { return isAutoRefine; }
  void SetAutoRefine(bool on);
  void StartRefine();
  void AutoRefine();
  void CloseRefine();
  void StopAutoRefine();

  int ScrollId() const;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  enum class Verdict { Refused, Ask, Go };

  void ApplyTab(int index);
  void ShowContent();
  void UpdateMaterialData();
  void ShowRune();
  void ShowSuccessRate();
  void ReleaseMaterials();
  List<Ptr<BagItem>> BreakCandidates(int breakId) const;
  // The bag's first stack of a scroll, or a stand-in that holds none.
  Ptr<BagItem> ScrollItem(int id);
  // The checks that a refine step shares; each refusal shows its own message.
  bool CheckCosts(int shortMessage);
  Verdict CheckRefine(int shortMessage);
  void SendRefine();
  void OnRefineConfirmed(AlertReturnType answer);
  void OnAutoConfirmed(AlertReturnType answer);
  void OnBreakWarned(AlertReturnType answer);
  void OnBreakConfirmed(AlertReturnType answer);
  void BreakBindCheck();
  void SendBreak();
  void ShowShort(const MaterialItem& material, int message);

  void BagDataChangeRetn(const Any&);
  void PlayerAttriCallback(const Any&);
  void EquipCallback(const Any& retn);
  Routine Opening(Ref<Node> from, bool continueChain);
  Routine Closing(bool breakThrough);

  Ref<BaseItemUi> equipObj;
  Ref<EquipRefineStarUI> starUI;
  Ref<sp2dUILabel> curComatObj;
  Ref<ItemContainer> attriItemContainer;
  Ref<UITable> tableObj;
  Ref<sp2dUILabel> successRateObj;
  Ref<Node> refineObj;
  Ref<CurrencyItemUI> materialObj;
  Ref<MaterialItemUI> material2Obj;
  Ref<Node> refineBreakObj;
  Ref<ItemContainer> breakItemContainer;
  Ref<Button> breakBtn;
  Ref<Node> maxObj;
  Ref<Node> noMaxObj;
  Ref<Node> noneObj;
  Ref<Node> contentObj;
  Ref<Node> refineContentObj;
  Ref<EquipInheirtUI> inheirtObj;
  Ref<ToggleGroup> refineToggleBtn;
  Ref<Toggle> checkRune;
  Ref<Toggle> checkRefineBind;
  Ref<Toggle> checkRefineBreakBind;
  Ref<MaterialItemUI> runeItemObj;
  Ref<sp2dUILabel> runeDescObj;
  Ref<Node> selObj;
  Ref<ItemContainer> selContainer;
  Ref<EquipBarInfo> expbar;
  Ref<EquipSelUI> equipSelUI;
  Ref<EquipListUI> equipListObj;
  Ref<Node> materialComposePosObj;
  Ref<Node> UIEffectPosStart;
  Ref<Node> UIEffectPosStart2;
  Ref<Node> UIEffectPosEnd;
  Ref<Button> refineBtn;
  Ref<Button> autoRefine;
  Ref<Button> stopRefine;
  Ref<EquipAutoRefineUI> autoRefineUI;

  Ptr<EquipItem> equipItem;
  Ptr<EquipRealRefineSelItemData> materialItem;
  BaseCacheLibrary<MaterialItem> lib;
  Ptr<MaterialItem> equipMaterialItem;
  Ref<MaterialItemUI> materialItemUi;
  Ptr<BagItem> selRefineMaterialItem;
  List<Ptr<EquipRealRefineSelItemData>> datalist;
  Dict<int, Ptr<BagItem>> standIns;  // scrolls that the bag lacks, by id
  bool isSuccess = false;
  bool isAutoRefine = false;
};

}  // namespace kelm

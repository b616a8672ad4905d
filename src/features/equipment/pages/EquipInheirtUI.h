// The inheritance tab of the refine page: a target piece takes the refine level of a material piece of the same
// position and profession, less a fixed number of levels and within its own cap, with the material's
// break-throughs. The tab shows what the material costs and previews the target's stars before and after.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "features/equipment/windows/EquipSelUI.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class BagLibrary;
class BaseItemUi;
class Button;
class CurrencyItemUI;
class EquipItem;
class EquipRefineStarUI;
class ItemContainer;
class MaterialItem;
class RunningRoutine;
class sp2dUILabel;

class EquipInheirtUI : public Component {
 public:
  // Refine levels lost by inheriting; read anew whenever a target is shown.
  static int decLv;

  // The level that the target would reach from the material.
  static int InheritedLevel(const EquipItem& target, const EquipItem& material);

  void ShowData(const Ptr<EquipItem>& equipItem, bool isReset);
  void equipSelBtn_OnClick();
  void SelEquipRetn(const Ptr<BagItem>& item);
  void inheirtBtn_OnClick();
  void ShowMaterialData();
  void ShowRefineStarRepeat();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Redraw(const Any&);
  void EquipCallback(const Any& retn);
  void OnConfirmed(AlertReturnType answer);
  void ReleaseRows();
  Routine Fly();
  Routine Land();
  Routine RepeatStars();

  Ref<BaseItemUi> equipObj;
  Ref<EquipRefineStarUI> starUI;
  Ref<sp2dUILabel> decLvObj;
  Ref<Button> inheirtBtn;
  Ref<BaseItemUi> equipMaterialItemUI;
  Ref<EquipRefineStarUI> materialStarUI;
  Ref<Button> equipSelBtn;
  Ref<EquipSelUI> equipSelUI;
  Ref<ItemContainer> materialItemContainer;
  Ref<CurrencyItemUI> materialObj;
  Ref<Node> selObj;
  Ref<Node> UIEffectPosStart;
  Ref<Node> UIEffectPosEnd;

  Ref<RunningRoutine> repeat;
  Ptr<BagLibrary> lib;
  bool isRefineRepeat = true;
  Ptr<MaterialItem> item1;  // coin
  Ptr<EquipItem> mEquipItem;
  List<Ptr<MaterialItem>> list;
  Ptr<EquipItem> materialEquipItem;
};

// A candidate of the inheritance chooser, grey when its refine level would give the target nothing.
class EquipInheritSelItemUI : public EquipSelItemUI {
 public:
  using EquipSelItemUI::BindData;
  void BindData(const Any& data, int index) override;
  void ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& param) override;
  void InheritTipsRetn(ItemOpType retnType, const Any& param);

  bool isgray = false;
};

}  // namespace kelm

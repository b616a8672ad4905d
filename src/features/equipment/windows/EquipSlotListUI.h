// The wearer's equipment slots, in position order, for the slot strengthen page; and a row of that list.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class EquipSlotItem;
class EquipSlotLibrary;
class ItemContainer;
class Sprite;
class sp2dUILabel;

// ShowData is the page's entry and passes on to ShowListData with the slot selected as well as
// marked.
class EquipSlotListUI : public Component {
 public:
  EquipSlotListUI();

  void ShowData(const Ptr<EquipSlotItem>& equipItem);
  virtual void ShowListData(const Ptr<EquipSlotItem>& item, bool isShowToSel);
  void EquipSelIndexRes(int index, const Any& data);

  // Holds the rows in list order after ShowListData and is empty once the list has been hidden.
  const Ptr<EquipSlotLibrary>& Shown() const { return lib; }

  // May be left unset, in which case a selection is not reported.
  Delegate<void(const Ptr<EquipSlotItem>&)> SelRetn;

 protected:
  void OnHidden() override;

 private:
  Ref<ItemContainer> listItemContainer;
  Ptr<EquipSlotLibrary> lib;
};

// The parts are optional, and BindData and ShowMarks skip those that the template lacks.
class EquipSlotItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  // "<slot name>" as the list shows it.
  static std::string SlotName(const EquipSlotItem& slot);

  // The slot, not the piece worn in it; null before binding and after hiding.
  Ptr<EquipSlotItem> equipItem;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Rebind(const Any&);
  void ShowMarks(bool selected);

  Ref<Sprite> slotIconObj;
  Ref<BaseItemUi> baseItemUi;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> scoreObj;
  Ref<sp2dUILabel> strengthenLvObj;
  Ref<Node> selectObj;
  Ref<Node> unSelectedObj;
};

}  // namespace kelm

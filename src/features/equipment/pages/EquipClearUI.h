// The scrutiny page: the extra attributes that refining gave a piece, rolled anew for a material with the locked
// ones kept, the roll taken over in their place, and further attribute slots unlocked for money.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BaseItemUi;
class Button;
class CurrencyItemUI;
class EquipItem;
class EquipListUI;
class ItemContainer;
class MaterialItem;
class MaterialItemUI;
class Node;
class RichText;
class Toggle;
class sp2dUILabel;
struct EquipClearAttr;

class EquipClearUI : public Component {
 public:
  struct EquipClearAttrCmp {
    // Static so that it can be called without an object, while the operator below lets Sort take
    // the struct as a functor.
    static int Compare(const Ptr<EquipClearAttr>& a, const Ptr<EquipClearAttr>& b);
    int operator()(const Ptr<EquipClearAttr>& a, const Ptr<EquipClearAttr>& b) const { return Compare(a, b); }
  };

  void ShowData(const Ptr<EquipItem>& item);
  void SelRetn(const Ptr<EquipItem>& item);
  void ClearToOrignCheck(const Ptr<EquipItem>& item);
  void clearBtn_OnClick();
  // Sends the roll without the material check, which clearBtn_OnClick makes before it calls this.
  void ClearEquip();
  void replaceBtn_OnClick();
  void checkClearBind_OnToggle();
  void checkex_ontoggle();
  // The row must already carry its new lock state; data of another type or a closed slot is
  // ignored.
  void AttriLockIndexRes(int index, const Any& row);
  void Obj3Clicked();
  void MsgRetn(AlertReturnType answer);

  // What the page shows.
  const Ptr<EquipItem>& shown() const { return equipItem; }
  // Open slots come first and closed ones after them. Test hasopen before using attri1, which is
  // null on a closed slot.
  const List<Ptr<EquipClearAttr>>& rows() const { return attriLib; }
  const List<uint32_t>& locked() const { return lockAttri; }
  // Null until a piece has been shown and again after the page is hidden. Its bagItem can be null
  // as well, when there is no cost row.
  const Ptr<MaterialItem>& material() const { return needmitem; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowAttri();
  void ShowMaterial();
  void Redraw(const Any&);
  void EquipCallback(const Any& retn);
  void SendUnlock(bool keepOrder);
  Routine FlyReplaced();

  Ref<BaseItemUi> equipItemObj;
  Ref<EquipListUI> equipListUI;
  Ref<Node> contentObj;
  Ref<ItemContainer> attriItemContainer;
  Ref<Node> noAttriObj;
  Ref<Node> noneObj;
  Ref<Node> maxAttriObj;
  Ref<sp2dUILabel> scoreObj1;
  Ref<sp2dUILabel> scoreObj2;
  Ref<Button> replaceBtn;
  Ref<Button> clearBtn;
  Ref<Toggle> checkClearBind;
  Ref<Toggle> extoggle;
  Ref<RichText> extext;
  Ref<MaterialItemUI> needItem;
  Ref<CurrencyItemUI> materialObj;
  Ref<Node> UIEffectPosStart;
  Ref<Node> UIEffectPosEnd;

  Ptr<EquipItem> equipItem;
  // These are attribute numbers and not row positions, so a lock still finds its attribute after
  // the rows are rebuilt or sorted.
  List<uint32_t> lockAttri;
  List<Ptr<EquipClearAttr>> attriLib;
  // The page has to return this holder's stack to BagMgr whenever the stack is replaced or the
  // page hides.
  Ptr<MaterialItem> needmitem;
  bool unrefresh = false;
};

}  // namespace kelm

// The decompose page: one piece of bag equipment, what taking it apart gives back (its decompose item, the return of
// its refine level, its gems and its rune), and the button that takes it apart, asking first for valuable pieces.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class BagLibrary;
class BaseItemUi;
class Button;
class EquipItem;
class EquipListUI;
class ItemContainer;
class Node;

class EquipRecyleUI : public Component {
 public:
  EquipRecyleUI();

  void SelRetn(const Ptr<EquipItem>& piece);
  void ShowData(const Ptr<EquipItem>& piece);
  void checkBtn_OnToggle();
  void recycleBtn_OnClick();
  void RecycleRtn(AlertReturnType answer);

  // What the page shows: the chosen piece and its yield, in order.
  const Ptr<EquipItem>& chosen() const { return mEquipItem; }
  const Ptr<BagLibrary>& yield() const { return lib; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowContent();
  void ShowCheck();
  // Gives the yield's item objects back to the bag, all but the rune, which belongs to its piece.
  void ClearYield();
  void BagDataChangeRetn(const Any&);
  void EquipCallback(const Any& retn);
  Routine FlyToEnd();

  Ref<BaseItemUi> equipObj;
  Ref<ItemContainer> itemContainer;
  Ref<EquipListUI> equipListObj;
  Ref<Button> recycleBtn;
  Ref<Node> contentObj;
  Ref<Node> UIEffectPosStart;
  Ref<Node> UIEffectPosEnd;

  Ptr<BagLibrary> lib;
  Ptr<EquipItem> mEquipItem;
  Ptr<BagItem> rune;  // the piece's own object, which the yield shows but does not own
  uint32_t mEquipGid = 0;
};

}  // namespace kelm

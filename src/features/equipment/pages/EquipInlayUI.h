// The gem page: a piece with its four gem holes and what its gems add, the list to choose another piece from, and
// the bag's gems that fit it, by type. Opened with a rune from the bag, it starts from the worn piece that takes it.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class EquipGemListUI;
class EquipItem;
class EquipListUI;
class ItemContainer;
class Node;

class EquipInlayUI : public Component {
 public:
  void ShowData(const Ptr<EquipItem>& equipItem, bool isRefreshGem);
  void ShowContent();
  void SelRetn(const Ptr<EquipItem>& equipItem);
  void EquipBtn();

  const Ptr<EquipItem>& shown() const { return mEquipItem; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Redraw(const Any&);
  // The piece that a rune from the bag goes on, if the window was opened with one.
  static Ptr<EquipItem> PieceForRune(const Ptr<EquipItem>& current);

  Ref<EquipListUI> equipListObj;
  Ref<EquipGemListUI> gemListObj;
  Ref<ItemContainer> equipGemItemContainer1;
  Ref<ItemContainer> equipGemItemContainer2;
  Ref<ItemContainer> equipGemAttriItemContainer;
  Ref<BaseItemUi> equipObj;
  Ref<Node> contentObj;

  Ptr<EquipItem> mEquipItem;
};

}  // namespace kelm

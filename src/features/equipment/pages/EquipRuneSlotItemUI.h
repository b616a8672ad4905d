// A rune hole of the rune page: locked until the runes open, empty, or holding the rune of its piece, whose tip can
// take it off.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagCommonItem;
class BagItem;
class BaseItemUi;
class Button;
class EquipItem;
class Node;
class Sprite;
enum class ItemOpType;

class EquipRuneSlotItemUI : public BaseItem {
 public:
  // Gives the cell its piece, then binds the rune on it (or nothing).
  void ShowData(const Ptr<EquipItem>& equipItem, const Ptr<BagItem>& item, int index);
  void BindData(const Any& data, int index) override;
  void SetState(int state);
  void bgItem_OnClick();
  void OpRetn(ItemOpType operation, const Any& param);
  void OnUpdateTween(float value);
  void SetSelected() override;
  void SetUnSelected() override;
  // True while the runes are not open.
  bool lockstate() const;

  bool isShowEffect = false;
  Ptr<BagCommonItem> bagItem;
  Ptr<EquipItem> mEquipItem;

 protected:
  void OnShown() override;

 private:
  void Inaly(const Any& retn);

  Ref<Button> bgItem;
  Ref<BaseItemUi> iconObj;
  Ref<Node> lockObj;
  Ref<Node> addObj;
  Ref<Node> selObj;
  Ref<Node> UIEffectPos;
  Ref<Sprite> sprite;
};

}  // namespace kelm

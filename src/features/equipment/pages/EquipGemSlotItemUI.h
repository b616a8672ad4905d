// A gem hole on the gem page: closed (tap to open it and those before it), empty (tap to choose it) or holding a gem
// (tap for its tip, which can take it out).
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class EquipSlotData;
class Node;
class OpenSlotUI;
class Sprite;
class UIEffect;
enum class ItemOpType;

class EquipGemSlotItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  // 0 the gem, 1 the add mark, 2 the lock.
  void SetState(int state);
  void bgItem_OnClick();
  void SetSelObj(int index);
  void OpRetn(ItemOpType operation, const Any& param);
  void OpenSlotRetn();
  void OnUpdateTween(float value);

  Ptr<EquipSlotData> slotData;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void OpenSlot(const Any& retn);
  void Inaly(const Any& retn);

  Ref<Button> bgItem;
  Ref<BaseItemUi> iconObj;
  Ref<Node> lockObj;
  Ref<Node> addObj;
  Ref<OpenSlotUI> openSlotUI;
  Ref<Node> selObj;
  Ref<Node> UIEffectPos;
  Ref<Sprite> sprite;
  Ref<UIEffect> uiEffectOpenSlot;
  Ref<UIEffect> uiEffectInaly;
};

}  // namespace kelm

// One slot in a list of slots: locked (with its opening level, or a lock for a slot that a key opens), open and
// empty, or holding its emblem. Touching it offers the emblem's tips and chooses the slot; a locked slot explains how
// it opens instead.
#pragma once

#include "features/bag/ItemOpType.h"
#include "features/emblems/EmblemLibrary.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class EOpenSlotUI;
class EmblemUI;
class Sprite;
class sp2dUILabel;

// Where a slot cell stands: in the slot panel, or in the title of the compose panel.
enum class SlotState { Attri = 0, Compose = 1 };

class EmblemSlotItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void OnClickItem();
  void ClickRetn(ItemOpType retnType, const Any& param);
  bool IsCanSelected() override;
  void SetSelected() override;
  void SetUnSelected() override;
  void OpenSlotEvent();

  SlotState slotState = SlotState::Attri;
  Ptr<EmblemSlot> m_slotData;

 private:
  Ref<EmblemUI> mainUI() const;
  Ref<EOpenSlotUI> OpeningPopUp() const;

  Ref<Button> m_bgItem;
  Ref<BaseItemUi> m_iconObj;
  Ref<Sprite> m_bgSpr;
  Ref<Node> m_openObj;
  Ref<Node> m_lockObj;
  Ref<sp2dUILabel> m_levelTxt;
  Ref<Sprite> m_embelmTypeSpr;
  Ref<Node> m_selObj;
  Ref<EOpenSlotUI> m_openSlotUI;
};

}  // namespace kelm

// The slot panel of the emblem window: the grade tabs, the slots of the grade on show, and the suit that the grade's
// slot group has formed or would form. It chooses the slot that a page works on, and plays the effect of an opening
// or an inlay on that slot's cell.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "features/emblems/EmblemMgr.h"

namespace kelm {

class EmblemComposeBaseitemUI;
class EmblemUI;
class ItemContainer;
class ToggleGroup;
class UIEffect;

class ESlotUI : public Component {
 public:
  int GetSelIndex() const;
  void SetSelIndex(int grade);
  // The chosen cell of the grade on show, -1 for none.
  int GetItemIndex() const;
  void SetItemIndex(int cell);

  void GradeBtnsEven(const Ref<ToggleGroup>& btns);
  // Rebuilds the grade, choosing that cell (-1 for none).
  void InitView(int index);
  void SelIndex(int index, const Any& data);
  void Refresh(const Any& param);

  // The slot list of a grade.
  Ref<ItemContainer> ListOf(EmblemSlotType grade) const;

  EmblemSlotType m_curGradeType = EmblemSlotType::Primary;
  Ref<UIEffect> effect;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void BaseGradeBtnsEven();
  void PlayEffect(EmblemMgr::EmblemRetnType retn);
  EmblemUI& mainUI() const;

  Ref<ToggleGroup> m_gradeBtns;
  Ref<Node> m_elementaryUI;
  Ref<Node> m_middleUI;
  Ref<Node> m_hightUI;
  Ref<ItemContainer> primaryContainer;
  Ref<ItemContainer> middleContainer;
  Ref<ItemContainer> highContainer;
  Ref<EmblemComposeBaseitemUI> emblemItem;
  Ref<Node> unactive;
  Ref<Node> mask;

  int tempSelIndex = -1;
  bool m_hearsGrades = false;
};

}  // namespace kelm

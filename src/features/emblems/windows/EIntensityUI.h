// The strengthen page: the chosen slot's emblem, its attributes now and at the next level, and what strengthening
// costs in gold and emblem essence.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class ItemContainer;
class UIEffect;
class sp2dUILabel;

class EIntensityUI : public Component {
 public:
  void BindData();
  void ClearData();
  void Strenth();

  bool goldnotEnough = false;
  bool othernotEnough = false;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnEmblem(const Any& change);

  Ref<sp2dUILabel> empty;
  Ref<Node> otherInfo;
  Ref<sp2dUILabel> m_name;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> nextNeedlevel;
  Ref<sp2dUILabel> curEmblemType;
  Ref<ItemContainer> attriContainer;
  Ref<ItemContainer> nextAttriContainer;
  Ref<CurrencyItemUI> gold;
  Ref<CurrencyItemUI> other;
  Ref<Node> conditionObj;
  Ref<Node> expendObj;
  Ref<Node> fullObj;
  Ref<Node> effectTrans;
  Ref<UIEffect> effect;
};

}  // namespace kelm

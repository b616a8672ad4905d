// The wanted list inside the PK window: each wanted level from its strike value, and the rules of being wanted.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class PkKillRankUI : public Component {
 public:
  void Init();
  void SetEnable(bool enable);
  void OnclickClose();

 protected:
  void OnShown() override;

 private:
  Ref<ItemContainer> wantedList;
  Ref<ItemContainer> wantedRuleDesc;
  Ref<sp2dUILabel> killValue;
  Ref<sp2dUILabel> wantedLevelIntro;
};

}  // namespace kelm

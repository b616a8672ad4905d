// The plague instance's counter on the instance screen: how many players survive and how many are infected.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class DuplicatePlagueUI : public Component {
 public:
  void BindData(const Any& obj);

 private:
  void OnShown() override;
  void OnHidden() override;
  void ShowNumbers();

  Ref<sp2dUILabel> revive;
  Ref<sp2dUILabel> infection;
};

}  // namespace kelm

// The question before a rare emblem is chosen to melt or reset, with the toggle that stops it being asked again.
#pragma once

#include "base/Delegate.h"
#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class Toggle;
class sp2dUILabel;
struct ItemItemConfig;

class SelEmbelmItemTips : public Component {
 public:
  void InitDate(const Row<ItemItemConfig>& config);
  void t_closeBtn_OnClick();
  void t_selBtn_OnClick();

  Row<ItemItemConfig> curItemconfig;
  Delegate<void()> SelOkRetn;
  Ref<Toggle> t_noShow;

 private:
  Ref<Node> t_tips;
  Ref<sp2dUILabel> t_showTipsCont;
};

}  // namespace kelm

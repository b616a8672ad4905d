// One vice-president of the transfer dialog: grey while offline, ticked while chosen.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class GuildTransferItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void ClickSelItem() override;
  void CheckFlag();

  Ref<Sprite> IMGN;
  Ref<Node> IMGHL;
  Ref<Node> IMGHook;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LNameGray;

  bool IsOnline = false;
};

}  // namespace kelm

// The panel that opens gem holes: how many, and the ingots that they cost together.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class EquipItem;
class sp2dUILabel;

class OpenSlotUI : public Component {
 public:
  // `slotindex` is the number of holes to open, from the first closed one.
  void ShowData(const Ptr<EquipItem>& equipitem, int slotindex);
  void unlockBtn_OnClick();
  void closeBtn_OnClick();
  int cost() const;

  Delegate<void()> UnlockRetn;  // once, after the cost has been found payable
  int opennum = 0;

 protected:
  void OnShown() override;

 private:
  void EquipRes(const Any& retn);

  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> numObj;
  Ref<Button> unlockBtn;
  Ref<Button> closeBtn;
};

}  // namespace kelm

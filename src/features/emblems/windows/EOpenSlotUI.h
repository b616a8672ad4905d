// The pop-up of a slot that a key opens: the key with how many the player holds against how many it takes, and what
// the slot is. Its unlock button runs what the slot cell gave it, once.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class EmblemSlot;
class sp2dUILabel;

class EOpenSlotUI : public Component {
 public:
  void ShowData(const Ptr<EmblemSlot>& slotitem);
  void OnUnlock();
  void OnClose();

  Delegate<void()> UnlockRetn;

 private:
  void OnShown() override;
  void OnEmblem(const Any& change);

  Ref<BaseItemUi> needItem;
  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> needNum;
};

}  // namespace kelm

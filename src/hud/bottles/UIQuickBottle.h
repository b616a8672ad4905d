// The two quick potion slots of the main screen: mana, then health. A tap, or the key of either, drinks one.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;

class UIQuickBottle : public Component {
 public:
  void InitQuickBottle();
  // Binds the slots anew. Also the listener of SetQuickBottleEvent.
  void Init(const Any& unused);
  // A tap on a slot; `data` is whether it is cooling down.
  void ListEvent(int index, const Any& data);

 private:
  void Update() override;
  void OnDestroyed() override;

  Ref<ItemContainer> LI;
  bool started = false;
};

}  // namespace kelm

// The rune page: the main player's figure, the rune holes of the worn weapon (0) and clothes (the others), and the
// bag's runes that fit the chosen hole.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class EquipGemListUI;
class ItemContainer;
class Node;
class RemotePlayer;
class RotateActor;

class EquipRuneUI : public Component {
 public:
  void SelSlot(int index, const Any& data);
  void ShowData(bool isReset);
  void LoadActor();
  void ClearActor();
  void InfoUpdate(const Any&);
  void EquipRetn(const Any& retn);

  int modelSlot() const { return modelIndex; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  Ref<EquipGemListUI> gemList;
  Ref<ItemContainer> slotContainer;
  Ref<Node> playerPos;
  Ref<RotateActor> rotateActor;
  Ref<RemotePlayer> player;
  int modelIndex = -1;
};

}  // namespace kelm

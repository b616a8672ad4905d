// The prompt on the main screen that offers a better piece than the one worn, with a wear and a close button. The
// queue of candidates is the bag's; the prompt shows its head and follows it. It does not come up in a fight, and
// steps aside while a guide or a plot masks the screen; it shows once they are over.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItem;
class sp2dUILabel;

class ChangeEquipTipsUI : public Component {
 public:
  void BindData(const Any& ignored);
  // Shows the piece, or hides the prompt for nothing, or while the player is busy.
  void Show(const Ptr<BagItem>& item);
  void LevelRefresh(const Any& ignored);
  void ShowData(const Any& bagChange);
  // The player's level as the prompt last saw it: read on first use.
  int Level();

  void WearClicked();
  void Close();

  const Ptr<BagItem>& Current() const { return currentItem; }

 protected:
  void OnShown() override;
  void Update() override;

 private:
  Ref<Node> obj;
  Ref<BaseItem> item;  // the slot
  Ref<sp2dUILabel> pieceName;
  Ptr<BagItem> currentItem;
  int level = 0;
  bool held = false;  // A piece waits for the player to be free.
};

}  // namespace kelm

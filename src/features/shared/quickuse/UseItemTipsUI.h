// Offers one item at a time for use with a single press: what was just gained, what the place asks for, and what the
// tracked task wants used here. The task's item comes first; the automatic task logic presses for it.
#pragma once

#include <cstdint>
#include "base/List.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class UseItemTipsScript;

struct useitem_data {
  uint64_t tagId = 0;  // The task condition, or 0.
  Ptr<BagItem> item;
  int num = 0;

  void clear() { *this = {}; }
  bool operator==(const useitem_data&) const = default;
};

class UseItemTipsUI : public UIprefabData<UseItemTipsUI, UseItemTipsScript> {
 public:
  // A task's item to use so many of. True if the bag holds it.
  static bool SetUseItem(int itemId, uint64_t sid, int num);
  static void addUseItem(const Ptr<BagItem>& item);
  static void addUseItem(int itemId);
  // Closes for 0, or for that task condition's offer.
  static void TryClose(uint64_t sId = 0);
  static bool IsVisible();

  // The use button.
  void Use(int count);
  void next();
  void clearAll();

  List<Ptr<BagItem>> itemlist;
  useitem_data task;
  useitem_data tasktmp;

 private:
  void onUpdateData() override;
};

class UseItemTipsScript : public UIPrefabScript {
 public:
  void OnBtn();
  // The close button: lets every offer go, as the bag window does when it opens.
  void Dismiss();
  // Shows the item, or nothing.
  void Show(const Ptr<BagItem>& item, int count);
  Delegate<void()> Press() { return {this, &UseItemTipsScript::OnBtn}; }

 private:
  void OnStarted() override;
  void OnDestroyed() override;

  Ref<BaseItemUi> item;
  Ref<Button> btn;
  int m_count = 0;  // What the count label says.
};

}  // namespace kelm

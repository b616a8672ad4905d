// The equipment list that the enhancement pages choose from: the main player's worn pieces or the bag's, behind an
// optional pair of tabs (0 worn, 1 carried). A tap reports the piece to the page through SelRetn; only the list's own
// refills after a tab change store their choice in EquipMgr.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagLibrary;
class EquipItem;
class ItemContainer;
class ToggleGroup;

class EquipListUI : public Component {
 public:
  static constexpr int kWornTab = 0;
  static constexpr int kCarriedTab = 1;

  EquipListUI();

  // A page's entry when it is shown: picks the source of `equipItem` and shows it chosen.
  void ShowData(const Ptr<EquipItem>& equipItem, bool isReset);
  virtual void ShowListData(const Ptr<BagLibrary>& libtmp, Ptr<EquipItem> item, bool isShowToSel, bool isToggle,
                            bool isReset);
  // The source as the list sees it: in scrutiny mode only what is better than white.
  Ptr<BagLibrary> GetLib(const Ptr<BagLibrary>& source) const;
  void EquipSelIndexRes(int index, const Any& data);

  // What the list shows, in its order.
  const Ptr<BagLibrary>& Shown() const { return lib; }

  Delegate<void(const Ptr<EquipItem>&)> SelRetn;
  bool isRefreshList = false;  // refill when the bag changes
  bool isEquipClear = false;
  bool isEquipment = false;  // without tabs: worn pieces first
  Ptr<EquipItem> mEquipItem;

 protected:
  void OnShown() override;
  void OnHidden() override;

  Ref<ItemContainer> listItemContainer;

 private:
  Ptr<BagLibrary> SourceOf(int tab) const;
  // The library that ShowData would show for this piece, and the tab that goes with it.
  Ptr<BagLibrary> SourceFor(const Ptr<EquipItem>& item, int& tab) const;
  bool Passes(const Ptr<class BagItem>& item) const;
  void OnTabChanged(const Ref<ToggleGroup>& group);
  void OnBagChanged(const Any& change);

  Ref<ToggleGroup> btnGroup;
  Ptr<BagLibrary> lib;
  int lastCount = 0;
  bool m_settingTab = false;  // ShowData's own choice of tab is no change of the player's
};

// A list that shows one of two containers of different layouts, as its page chooses; it binds nothing itself.
class EquipStrengthenListUI : public EquipListUI {
 public:
  void ShowListData(int type, const Ptr<EquipItem>& item, bool isShowToSel);

 private:
  Ref<ItemContainer> container1;
  Ref<ItemContainer> container2;
};

}  // namespace kelm

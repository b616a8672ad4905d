// What the offer lists of the main mall and of an NPC's mall share: one page's open offers in a list, the chosen
// offer handed to the window's panel with a request for its times, and the mall's news of the shown page followed
// while the list is shown. The two lists differ in how they choose an offer again after a rebuild.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class MallDataLibrary;
class MallInfoItem;
class MallPageInfoItem;

class MallOfferList : public Component {
 public:
  void SetCurrentSel(int index) { currentSel = index; }
  // A page anew: the cells rebuilt, the list from the top.
  virtual void BindData(const Ptr<MallPageInfoItem>& page) = 0;
  // The list's choice: the panel shows the offer, and the server is asked for its times.
  void MallIndexRes(int index, const Any& offer);
  // A purchase on the shown page redraws it in place; a refresh of the page binds it anew.
  void RefreshData(const Any& change);

  Ref<ItemContainer> container;
  Ptr<MallDataLibrary> showDataList;
  // The chosen offer's place in the shown list; -1 for none.
  int currentSel = -1;
  Ptr<MallPageInfoItem> m_MallData;

 protected:
  void OnShown() override;
  // Binds the page's open offers, in the page's order, to the list as its fields now say, and shows it.
  void Show(const Ptr<MallPageInfoItem>& page);

 private:
  // The same page again, with its cells and scroll position.
  virtual void Redraw(const Ptr<MallPageInfoItem>& page) = 0;
  virtual void Describe(const Ptr<MallInfoItem>& offer) = 0;
};

}  // namespace kelm

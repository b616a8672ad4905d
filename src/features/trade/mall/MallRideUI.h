// The mall's mount page: every mount of the game in shop order, the chosen one's bonus, lock state and how to get it,
// a turning preview of the player riding it, and buying or giving it where the mall sells it.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class ListItemContainer;
class RemotePlayer;
class RideItemData;
class RotateActor;
class Sprite;
class sp2dUILabel;

class MallRideUI : public SBasePanel {
 public:
  // The item whose mount is chosen when the list is next built; 0 for none.
  void SetRideItemID(int itemId) { selRideItemID = itemId; }
  void ShowRideUI();
  void SelRide(int index, const Any& data);
  void ShowSelectRideInfo();
  // Slots 0, 1 and 2 are the places of the page's buttons from left to right.
  static void SetButtonPosition(int position, const Ref<Node>& button);
  void ShowPrice();
  void ShowModel();
  void DeleteModel();
  void LoadPlatform();
  void OnGetButton();
  void OnPresentButton();
  void OnBuyButton();
  // The offer of that item among those listed by the first page of group 8; 0 for none.
  static int FindMallIdByType8(int itemId);

  Ref<ListItemContainer> m_listItemContainer;
  Ref<Node> m_modelPictureNode;
  Ref<RotateActor> m_rotateActor;
  Ref<sp2dUILabel> m_rideAttr;
  Ref<Node> m_lockDesc;
  Ref<sp2dUILabel> m_getPath;
  Ref<Button> m_getButton;
  Ref<Button> m_presentButtion;
  Ref<CurrencyItemUI> m_presentPrice;
  Ref<Button> m_buyButton;
  Ref<CurrencyItemUI> m_buyPrice;

  Ptr<RideItemData> selectedRideInfo;
  int selRideItemID = 0;
  int modelIndex = -1;
  Ref<RemotePlayer> actor;
  // The offer of the chosen mount's card; 0 when the mall does not sell it.
  int mallId = 0;

 protected:
  void InitComponent() override { ShowRideUI(); }

 private:
  void OnShown() override;
  void OnHidden() override;
};

// A mount in the page's list: its icon and name in the colour of its best permanent card, and its price or where it
// is got.
class MallRideItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> m_selectedCircle;
  Ref<sp2dUILabel> m_name;
  Ref<Sprite> m_rideIcon;
  Ref<Sprite> m_rideIconBg;
  Ref<CurrencyItemUI> diamondIcon;
  Ref<sp2dUILabel> getPath;
  Ptr<RideItemData> rdata;

 private:
  void OnShown() override;
  // The offer's price, in the warning colour while the player holds less.
  void ShowPrice();
  void OnPlayerInfo(const Any&) { ShowPrice(); }
};

}  // namespace kelm

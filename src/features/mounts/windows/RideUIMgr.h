// The mount page of the surface window: the player's mounts, the chosen one's bonuses on a turning model of the player
// riding it, its lock state with the ways to unlock it, riding, the level block with feeding, and the collect bonuses
// for the number of mounts unlocked.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "base/Ptr.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class ItemContainer;
class MaterialItemUI;
class RemotePlayer;
class RideCollectListUIItem;
class RideFeedPanel;
class RideItemData;
class RideUnlockCardUIMgr;
class RotateActor;
class Sprite;
class TimeUnit;
class sp2dUILabel;

class RideUIMgr : public SBasePanel {
 public:
  // Shows the mounts again when the page is open.
  static void UpdateUI();
  // After a compose: the chosen mount is drawn again.
  static void RideCompoundSuccess();
  // Slots 0, 1 and 2 are the places of the page's buttons from left to right.
  static void SetButtonPosition(int pos, const Ref<Node>& node);

  void Hide() override;
  void ShowRideUI();
  void ShowSelectRideInfo();
  void Refresh(const Any& argument);
  void OnGetButton();
  void OnUnlockButton();
  void OnRidingButton();
  void OnUnRidingButton();
  void OnCompoundButton();
  void OnClickLookBtn();
  void CollectBgTouch();

  Ref<ItemContainer> m_listItemContainer;
  Ref<Node> m_modelPictureNode;
  Ref<Node> m_activeEffectNode;
  Ref<RotateActor> m_rotateActor;
  Ref<sp2dUILabel> m_rideAttr;
  Ref<Node> m_lockDesc;
  Ref<sp2dUILabel> m_unlockCond;
  Ref<sp2dUILabel> m_getPath;
  Ref<Node> m_unlockDesc;
  Ref<Node> m_permanent;
  Ref<sp2dUILabel> m_leftTime;
  Ref<Sprite> m_rideInfoBg;
  Ref<RideUnlockCardUIMgr> m_unlockCardUIMgr;
  Ref<Button> m_getButton, m_unlockButton, m_ridingButton, m_unRidingButton;
  Ref<Node> m_compoundButton;
  Ref<Button> m_compoundUIitem;
  Ref<MaterialItemUI> m_itemPiece;
  Ref<sp2dUILabel> m_collectWindowTitle, m_collectAttrTitle, m_collectAttr, m_countTitle, m_count;
  Ref<Node> m_collectPrivewTable;
  Ref<Button> m_previeBtn;
  Ref<ItemContainer> m_collectListContainer;
  Ref<RideCollectListUIItem> m_getSizeItem;
  Ref<Sprite> m_rideCollectBg;
  Ref<Node> m_lookBtnEffect;
  Ref<Node> m_feedObj;
  Ref<sp2dUILabel> m_curLevel, m_nextLevel;
  Ref<sp2dUILabel> m_curAttrList, m_nextAttrList;  // one attribute a line
  Ref<Node> go_attr_left, go_attr_right;
  Ref<RideFeedPanel> rideFeedPanel;

  Ptr<RideItemData> selectedRideInfo;
  bool needActiveEffect = false;
  int lastShowId = 0;
  int count_attr_info = 0;
  int _modelIndex = -1;
  Ref<RemotePlayer> _actor;
  Dict<int, int> _collectAttrDictionary;

  static inline int selectedRideId = 0;
  // The mount just unlocked, which the next fill selects; 0 for none.
  static inline int activeRideId = 0;
  static inline Ref<RideUIMgr> script;

 protected:
  void InitComponent() override;
  void Initialize() override;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  bool PageShowing() const;
  void SetSelectRideInList();
  void SelRide(int index, const Any& data);
  std::string SetRideAttribute() const;
  void ShowFeedPanel();
  void ShowlockState(int slot);
  void ShowCompoundBtn();
  void StartCountDown();
  void StopCountDown();
  void ShowLeftTime();
  void ShowModel();
  void RemoveModel();
  void LoadPlatform();
  void FillCollect();
  void ShowCollectList();
  std::string GetCollectAttrs();
  void LayoutBlocks();
  void LayoutCollect();

  Ref<TimeUnit> m_countDown;
};

}  // namespace kelm

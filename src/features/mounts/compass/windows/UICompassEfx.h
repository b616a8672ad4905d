// The compass window's effect page: the transport effects, the chosen one played on a turning copy of the player,
// whether it is active and for how long, and the buttons to activate it with an item or to use it. Its cells are
// below.
#pragma once

#include "base/List.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CompassEfxData;
class Effect;
class ItemContainer;
class PlayerProperty;
class RemotePlayer;
class RotateActor;
class sp2dUILabel;

class UICompassEfx : public Component {
 public:
  static constexpr int kTransportPose = 37;
  static constexpr int kIdlePose = 1;

  void Init(bool openCostItem);
  void OnSelectItem(int index, const Any& data);
  void OnClickActive();
  void OnClickTipUse(int itemId);
  void OnClickUse();
  void CloseCostPanel();
  void EfxEvent(const Any& change);
  void UpdateState();
  void SetButtonState(bool canUse);
  void SetDescState(bool showDesc, bool isActive);
  void LoadActor();
  void LoadPlatform();
  void ShowEffect(const Ptr<CompassEfxData>& effect);
  void StopAction();

  Ref<ItemContainer> container;
  Ref<Button> btnActivate;
  Ref<Button> btnUse;
  Ref<sp2dUILabel> btnUseText;
  Ref<Node> descRoot;
  Ref<Node> notActive;
  Ref<Node> actived;
  Ref<sp2dUILabel> timeLabel;
  Ref<sp2dUILabel> efxName;
  Ref<Node> costItemPanel;
  Ref<ItemContainer> costItemList;
  Ref<kelm::RotateActor> rotateActor;
  Ref<Node> m_ActorParent;
  Ref<Node> topMaskObj;
  Ref<Node> bottomMaskObj;
  int modelIndex = -1;
  Ref<RemotePlayer> player;
  Ptr<PlayerProperty> m_PlayerProperty;
  Ptr<CompassEfxData> _data;  // the selected effect; it stays chosen while the window is hidden
  List<Ref<Effect>> showingEfx;

 private:
  void OnShown() override;
  void OnHidden() override;
  void CountDown();
  void RemoveShownEffects();

  bool m_counting = false;
};

// An effect of the list.
class UICompassEfxItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> label;
  Ref<Node> selected;
};

// An item that activates the selected effect; a tap activates it at once.
class UICompassEfxCostItem : public BaseItemUi {
 public:
  static constexpr int descId[] = {100804, 100805, 100806};

  void BindData(const Any& data) override;
  void ClickSelItem() override;
  void ShowTip() override {}

  Ref<sp2dUILabel> desc;
};

}  // namespace kelm

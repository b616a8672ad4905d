// The gifts tab: friends to give physical power to, the gifts waiting to be collected, the progress towards the gift
// box and the box itself, and the log of the friends who collected the player's gifts.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class ItemContainer;
class ListItemContainer;
class PathMove;
class SlicedSprite;
class SocialItem;
class Sprite;
class ToggleGroup;
class sp2dUILabel;

class PhysicalExchangeUI : public Component {
 public:
  static constexpr int EASYID = 180110000;

  // Takes the sub-tab from the toggles and refreshes.
  void SetButtonGroup();
  void RefreshContainer();
  void ShowStatus();
  void RefreshData(const Any& change);
  void BindBoxData(const List<Ptr<BagItem>>& items);
  void BindFeedbackData();

  void Present(const Ref<Node>& button);
  void Recieve(const Ref<Node>& button);
  void OpenChest();
  void BoxClicked();
  void OnClickLog();
  void OnClickClose();
  void Close();

  int index = 0;  // 0 give, 1 receive
  int MaxRecieve = 10;
  int presented = 0;
  int presentCount = 0;

 private:
  void OnCreated() override;
  void OnShown() override;
  Ptr<SocialItem> EntryOf(const Ref<Node>& button) const;

  Ref<ToggleGroup> group;
  Ref<ListItemContainer> container;
  Ref<BaseItemUi> m_easyItem;
  Ref<PathMove> PathMoveEFF;
  Ref<Node> Got;
  Ref<sp2dUILabel> recieveTxt;
  Ref<SlicedSprite> recieveSprite;
  Ref<SlicedSprite> recieveBg;
  Ref<Node> recieveBottom;
  Ref<Sprite> redShow;
  Ref<Node> boxGift;
  Ref<ItemContainer> boxContainer;
  Ref<Node> feedbackLog;
  Ref<ListItemContainer> logContainer;
  List<Ptr<SocialItem>> datalists;
  List<Ptr<SocialItem>> feedbackDataLists;
};

}  // namespace kelm

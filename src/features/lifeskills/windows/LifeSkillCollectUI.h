// The collect tab of the life-skill window: for one gathering type and one skill level, what can be gathered, with a
// lock text where the player's level is lower; the skill header; an item's details; and the way to where it grows.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class ItemContainer;
class LifeSkillBaseItemData;
class LifeSkillConfigInfo;
class LifeSkillDetailsUI;
class ListItemContainer;
class Sprite;
class UIEffect;
class sp2dUILabel;
enum class AlertReturnType;

class LifeSkillCollectUI : public Component {
 public:
  // The window calls these in this order: the type, level and item to preselect (-2 for none), the type buttons, an
  // item to open, the level caption, the list.
  void SetCurrentType(int typeInfo, int levelInfo, int itemIndex);
  void LeftDataBind();
  void SelItemInfo(int itemID);
  void ButtonShowName();
  void BindData();
  // The list again, with nothing preselected.
  void Refresh();

  void LeftContainerSel(int index, const Any& data);
  void ContainerSel(int index, const Any& data);
  void ButtonContainerSel(int index, const Any& data);
  void RefreshData(const Any& retnObj);

  // The template's buttons.
  void MoveTo();
  void ButtonClicked();
  void ButtonClosed();
  void ReturnClicked();

  const List<std::string>& ButtonNameList();

  int CurrentType() const { return currentType; }
  int Level() const { return level; }
  int ItemID() const { return itemID; }
  const List<Ptr<LifeSkillBaseItemData>>& Items() const { return itemInfos; }

  Ref<ItemContainer> leftContainer;
  Ref<ListItemContainer> container;
  Ref<Node> myEffect;
  Ref<LifeSkillDetailsUI> detailsInfo;
  Ref<sp2dUILabel> buttonName;
  Ref<ItemContainer> buttonContainer;
  Ref<Node> itemDetails;
  Ref<sp2dUILabel> levelName;
  Ref<BaseItemUi> item;
  Ref<sp2dUILabel> desc;
  Ref<sp2dUILabel> mapName;
  Ref<Node> buttonBg;
  Ref<Sprite> buttonBgSprite;

 private:
  void OnShown() override;
  void OnHidden() override;
  void ShowList(int selected);
  // The level filter within the type's configured levels.
  void ClampLevel();
  void StartMove(int map, Vec3 target);
  void OnTravelAnswer(AlertReturnType answer);

  int currentType = 1;
  int level = 1;
  int mapID = 0;
  int itemID = 0;
  int itemIndex = -2;
  Ptr<LifeSkillConfigInfo> currentConfigInfo;
  List<Ptr<LifeSkillBaseItemData>> itemInfos;
  List<std::string> buttonNameList;
  Ref<UIEffect> uiEffect;
  // The point that a move across maps goes to, once the player agrees.
  Vec3 pendingTarget{0};
};

}  // namespace kelm

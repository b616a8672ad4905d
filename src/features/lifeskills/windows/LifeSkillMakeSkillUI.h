// The make tab of the life-skill window: a button per making type, a level drop-down, the skill header, and either
// the recipes of the chosen type and level or, in their place, the details of one recipe.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class LifeSkillBaseItemData;
class LifeSkillDetailsUI;
class LifeSkillMakeDetailsUI;
class ListItemContainer;
class Sprite;
class UIEffect;
class sp2dUILabel;

class LifeSkillMakeSkillUI : public Component {
 public:
  // The window calls these in this order: the type, level, profession (-1 any), reel and item to preselect; the type
  // buttons; for a recipe to open at once, SetFirstEnter and SelItemInfo with its product; the caption; the page.
  void SetCurrentType(int typeInfo, int levelInfo, int vocation, int selReelID, int index);
  void SetFirstEnter();
  void SelItemInfo(int productID);
  void LeftDataBind();
  void ButtonShowName();
  void BindData();

  void LeftContainerSel(int index, const Any& data);
  void ContainerSel(int index, const Any& data);
  void LevelButtonContainerSel(int index, const Any& data);
  void RefreshData(const Any& retnObj);

  // The template's buttons; the profession button does nothing.
  void LevelButtonClicked();
  void LevelButtonClosed();
  void ReturnClicked();
  void ProfButtonClicked() {}
  void ProfButtonClosed() {}

  int CurrentType() const { return currentType; }
  int Level() const { return level; }
  int Prof() const { return prof; }
  const List<Ptr<LifeSkillBaseItemData>>& Items() const { return itemInfos; }

  Ref<ItemContainer> leftContainer;
  Ref<ListItemContainer> container;
  Ref<Node> myEffect;
  Ref<sp2dUILabel> levelButtonName;
  Ref<ItemContainer> levelButtonContainer;
  Ref<Node> levelButtonBg;
  Ref<Sprite> levelBgSprite;
  Ref<LifeSkillDetailsUI> titleDetails;
  Ref<LifeSkillMakeDetailsUI> detailsUI;

 private:
  void OnShown() override;
  void OnHidden() override;
  void ShowDetailsPanel(bool shown);
  void ClampLevel();
  const List<std::string>& LevelButtonNameList();

  bool firstEnter = false;
  int currentType = 1;
  int level = 1;
  int prof = -1;
  int selReel = 0;
  int selItemID = 0;
  int itemIndex = -2;
  List<Ptr<LifeSkillBaseItemData>> itemInfos;
  List<std::string> levelButtonNameList;
  Ref<UIEffect> uiEffect;
};

}  // namespace kelm

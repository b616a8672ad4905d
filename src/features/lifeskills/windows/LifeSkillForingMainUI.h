// The forging tab of the life-skill window: the forging recipes narrowed by level, profession and place of the gear,
// each chosen in a drop-down, and the forge panel that opens in the same tab on a recipe.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class ItemContainer;
class LifeSkillForingUI;
class Sprite;
class sp2dUILabel;
struct AvocationComposeConfig;

class LifeSkillForingMainParam : public Object {
 public:
  int level = 0;  // each filter 0 for all
  int prof = 0;
  int position = 0;
  bool showDetails = false;  // the forge panel instead of the list
  int reelID = 0;
  int composeID = 0;
};

class LifeSkillForingMainUI : public Component {
 public:
  static constexpr int kLevel = 0;
  static constexpr int kProf = 1;
  static constexpr int kPosition = 2;

  // Without a parameter the filters stay as the player left them.
  void BindData(const Ptr<LifeSkillForingMainParam>& param = nullptr);
  void RefreshData();
  void SetButtonName();
  void ForingSel(int index, const Any& data);
  void ContainerSel(int index, const Any& data);

  // The template's buttons.
  void LevelButtonClicked() { DropDownClicked(kLevel); }
  void ProfButtonClicked() { DropDownClicked(kProf); }
  void PositionButtonClicked() { DropDownClicked(kPosition); }
  void ReturnClicked();

  void ClearOtherButton();
  void CloseButton(int index);
  void CurrenctButtonClosed() { CloseButton(currentSel); }

  const List<std::string>& LevelButtonNameList();
  const List<std::string>& ProfButtonNameList();
  const List<std::string>& PositionButtonNameList();

  int Level() const { return level; }
  int Prof() const { return prof; }
  int Position() const { return position; }
  const List<Row<AvocationComposeConfig>>& Recipes() const { return recipes; }

  Ref<LifeSkillForingUI> foringUI;
  Ref<Node> containerObj;
  Ref<ItemContainer> container;
  List<Ref<sp2dUILabel>> buttonName;
  List<Ref<ItemContainer>> buttonContainer;
  List<Ref<Node>> buttonbgObj;
  List<Ref<Sprite>> buttonBg;

 private:
  void DropDownClicked(int index);
  const List<std::string>& NamesOf(int index);
  void ShowList(bool shown);

  int level = 0;
  int prof = 0;
  int position = 0;
  int currentSel = 0;
  List<std::string> levelButtonNameList;
  List<std::string> profButtonNameList;
  List<std::string> positionButtonNameList;
  List<Row<AvocationComposeConfig>> recipes;
};

// A forging recipe in the list: its item, and its level text with the place of its gear.
class LifeSkillForingListItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<BaseItemUi> item;
  Ref<sp2dUILabel> level;
};

// The place name of the recipe's first product, blank where there is none.
std::string ForingPositionName(const AvocationComposeConfig& recipe, int productIndex = 0);
// The recipe's level text followed by that place name. Table texts come trimmed, so a level text cannot end in the
// space that keeps the two words apart: it is put between them here.
std::string ForingLevelText(const AvocationComposeConfig& recipe, int productIndex = 0);

}  // namespace kelm

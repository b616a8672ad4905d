/*
 * Shows the forging recipes that pass three filters, or the forge panel in their place, never
 * both. A choice in a drop-down becomes a filter value, and the recipes are then fetched, sorted
 * and listed again. Picking a recipe hides the list and hands its id to the panel, and returning
 * rebuilds the list with the same filters. The three drop-downs share one set of handlers, so
 * currentSel has to name the open one before a choice arrives.
 */
#include "features/lifeskills/windows/LifeSkillForingMainUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Avocation.h"
#include "config/tables/Equip.h"
#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillForingUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// The row of the UI text table whose notesContent becomes the first entry of the level drop-down.
constexpr int kTextAllLevels = 10;
constexpr int kForging = 1;
// The height that one name takes in an open drop-down; the background is sized from it.
constexpr int kDropDownLine = 42;

}  // namespace

// The lists buttonName, buttonContainer, buttonbgObj and buttonBg run in parallel: the template
// has to fill each in the order kLevel, kProf, kPosition, as the code indexes them with those
// constants.
COMPONENT(LifeSkillForingMainUI, Component,
          FIELDS(foringUI, containerObj, container, buttonName, buttonContainer, buttonbgObj, buttonBg),
          HANDLERS(LevelButtonClicked, ProfButtonClicked, PositionButtonClicked, ReturnClicked));
COMPONENT(LifeSkillForingListItem, BaseItem, FIELDS(item, level));

std::string ForingPositionName(const AvocationComposeConfig& recipe, int productIndex) {
  const int product = recipe.newItem.HasIndex(productIndex) ? recipe.newItem[productIndex].Id : 0;
  const auto equip = ConfigMgr::GetEquipEquipCfg(product);
  // A product that is no gear, or of a place the names do not reach, has no place name.
  return equip ? LifeSkillMgr::Inst().PositionName().GetOr(equip->position, "") : "";
}

std::string ForingLevelText(const AvocationComposeConfig& recipe, int productIndex) {
  const std::string place = ForingPositionName(recipe, productIndex);
  return place.empty() ? recipe.listName : recipe.listName + " " + place;
}

void LifeSkillForingMainUI::ShowList(bool shown) {
  foringUI->GetNode()->SetActive(!shown);
  containerObj->SetActive(shown);
}

// A request for the forge panel returns before the filters are read, so the list keeps its old
// filters when the player goes back to it.
void LifeSkillForingMainUI::BindData(const Ptr<LifeSkillForingMainParam>& param) {
  if (param && param->showDetails) {
    ShowList(false);
    if (param->reelID != 0) {
      foringUI->BindData(param->composeID, param->reelID);
    } else {
      // Without a reel in the parameter, the panel redraws the recipe it already holds.
      foringUI->RefreshData();
    }
    SetButtonName();
    return;
  }
  if (param) {
    level = param->level;
    prof = param->prof;
    position = param->position;
  }
  ShowList(true);
  RefreshData();
  SetButtonName();
}

void LifeSkillForingMainUI::RefreshData() {
  recipes = LifeSkillMgr::Inst().GetForingList(level, prof, position);
  recipes.Sort(&ForginConfigCmp::Compare);
  container->m_selIndexRes += {this, &LifeSkillForingMainUI::ForingSel};
  container->ShowNewItems(recipes);
}

void LifeSkillForingMainUI::ForingSel(int, const Any& data) {
  const auto recipe = As<AvocationComposeConfig>(data);
  if (!recipe) return;
  ShowList(false);
  // Reel 0 leaves the choice of a reel to the panel.
  foringUI->BindData(recipe->id, 0);
}

void LifeSkillForingMainUI::ReturnClicked() {
  ShowList(true);
  RefreshData();
}

const List<std::string>& LifeSkillForingMainUI::NamesOf(int index) {
  if (index == kLevel) return LevelButtonNameList();
  if (index == kProf) return ProfButtonNameList();
  return PositionButtonNameList();
}

// A second click on an open drop-down closes it. Otherwise the others are closed first, so that
// one at most is open; currentSel is set before that because ClearOtherButton spares the one it
// names.
void LifeSkillForingMainUI::DropDownClicked(int index) {
  currentSel = index;
  if (buttonbgObj[index]->IsActiveSelf()) return CloseButton(index);
  ClearOtherButton();
  buttonbgObj[index]->SetActive(true);
  const auto& names = NamesOf(index);
  buttonContainer[index]->m_selIndexRes += {this, &LifeSkillForingMainUI::ContainerSel};
  buttonContainer[index]->ShowNewItems(names);
  const Ref<Sprite>& back = buttonBg[index];
  // The background grows with the number of names: 5 names give a height of 5 * 42 = 210, and the
  // width stays.
  back->SetDimensions({back->Dimensions().x, static_cast<float>(kDropDownLine * names.Count())});
}

void LifeSkillForingMainUI::ClearOtherButton() {
  for (int index = 0; index < buttonbgObj.Count(); ++index) {
    if (index != currentSel && buttonbgObj[index]->IsActiveSelf()) CloseButton(index);
  }
}

void LifeSkillForingMainUI::CloseButton(int index) {
  if (!buttonbgObj.HasIndex(index)) return;
  buttonbgObj[index]->SetActive(false);
  // The empty list clears the cells, which DropDownClicked fills again at the next opening.
  buttonContainer[index]->ShowNewItems(List<std::string>());
}

// The index in the drop-down is itself the filter value, which works because the names are listed
// by that value, with entry 0 standing for all. The third entry of the level list, for instance,
// sets level to 2.
void LifeSkillForingMainUI::ContainerSel(int index, const Any& data) {
  const std::string text = As<std::string>(data).value_or("");
  buttonName[currentSel]->SetText(text);
  if (currentSel == kPosition) {
    position = index;
  } else if (currentSel == kProf) {
    prof = index;
  } else {
    level = index;
  }
  CurrenctButtonClosed();
  RefreshData();
}

void LifeSkillForingMainUI::SetButtonName() {
  buttonName[kLevel]->SetText(LevelButtonNameList().GetOr(level, ""));
  buttonName[kProf]->SetText(ProfButtonNameList().GetOr(prof, ""));
  buttonName[kPosition]->SetText(PositionButtonNameList().GetOr(position, ""));
}

// Built on the first call and then kept. The text for all levels comes first, so the configured
// rows start at index 1, in step with the level filter.
const List<std::string>& LifeSkillForingMainUI::LevelButtonNameList() {
  if (levelButtonNameList.IsEmpty()) {
    const auto all = ConfigMgr::GetUiLifeSkillUICfg(kTextAllLevels);
    levelButtonNameList.Add(all ? all->notesContent : "");
    if (const auto* levels = LifeSkillMgr::Inst().MakeSkillConfig().Find(kForging)) {
      for (const auto& row : *levels) {
        // A level has no name of its own here: it borrows the list name of the first recipe it
        // shows. A row without one still adds a blank, since skipping it would shift the index of
        // each later level.
        const auto recipe = row->showList.IsEmpty() ? Row<AvocationComposeConfig>()
                                                    : ConfigMgr::GetAvocationComposeCfg(row->showList.First().itemId);
        levelButtonNameList.Add(recipe ? recipe->listName : "");
      }
    }
  }
  return levelButtonNameList;
}

const List<std::string>& LifeSkillForingMainUI::ProfButtonNameList() {
  if (profButtonNameList.IsEmpty()) profButtonNameList = LifeSkillMgr::Inst().ProfName;
  return profButtonNameList;
}

const List<std::string>& LifeSkillForingMainUI::PositionButtonNameList() {
  if (positionButtonNameList.IsEmpty()) positionButtonNameList = LifeSkillMgr::Inst().PositionName();
  return positionButtonNameList;
}

void LifeSkillForingListItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto recipe = As<AvocationComposeConfig>(data);
  if (!recipe) return;
  // The cell pictures the recipe's linked item with a count of 0, whereas the place in the level
  // text comes from the recipe's first product.
  item->BindData(BagMgr::Inst().NewBagItemFromId(recipe->linkId, 0, ItemBindType::OutBind));
  level->SetText(ForingLevelText(*recipe));
}

}  // namespace kelm

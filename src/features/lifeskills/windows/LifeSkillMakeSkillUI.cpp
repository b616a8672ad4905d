/*
 * Runs the make tab, where a type and a level choose the recipes listed and one recipe's details
 * can take the list's place. The type buttons and the level drop-down store their choice in
 * currentType or level and call BindData, which rebuilds the list from the configuration; picking
 * an entry hands its recipe to detailsUI. With firstEnter set, BindData skips the list once and
 * opens the recipe that SelItemInfo found, so the type must be set before that search and the
 * search done before BindData. An upgrade notice rebuilds the page, because locks depend on the
 * player's level.
 */
#include "features/lifeskills/windows/LifeSkillMakeSkillUI.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillCells.h"
#include "features/lifeskills/windows/LifeSkillDetailsUI.h"
#include "features/lifeskills/windows/LifeSkillMakeDetailsUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100295;  // "level xxx"
constexpr int kMake = 2;
constexpr int kMakeTypes = 5;
constexpr int kFirstOpenType = 4;  // from here on, every profession's recipes show
constexpr int kDropDownLine = 42;
// Given to the list as its index when no recipe is to be preselected; itemIndex starts with the
// same value.
constexpr int kNone = -2;

// Null for a type without configuration, which callers check apart from an empty list.
const List<Ptr<LifeSkillConfigInfo>>* LevelsOf(int type) { return LifeSkillMgr::Inst().MakeSkillConfig().Find(type); }

}  // namespace

COMPONENT(LifeSkillMakeSkillUI, Component,
          FIELDS(leftContainer, container, myEffect, levelButtonName, levelButtonContainer, levelButtonBg,
                 levelBgSprite, titleDetails, detailsUI),
          HANDLERS(LevelButtonClicked, LevelButtonClosed, ReturnClicked, ProfButtonClicked, ProfButtonClosed));

void LifeSkillMakeSkillUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::CollectSkillUpgrade, {this, &LifeSkillMakeSkillUI::RefreshData});
}

void LifeSkillMakeSkillUI::OnHidden() {
  // A reel passed in for one visit must not be preselected on the next.
  selReel = 0;
  UIEffectMgr::Inst().RemoveEffect(uiEffect, true);
}

void LifeSkillMakeSkillUI::SetCurrentType(int typeInfo, int levelInfo, int vocation, int selReelID, int index) {
  currentType = typeInfo;
  level = levelInfo;
  prof = vocation;
  selReel = selReelID;
  itemIndex = index;
}

void LifeSkillMakeSkillUI::SetFirstEnter() { firstEnter = true; }

void LifeSkillMakeSkillUI::ClampLevel() {
  const auto* levels = LevelsOf(currentType);
  // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in order.
  // With 5 rows a level of 7 becomes 5; with no rows it becomes 1.
  level = std::clamp(level, 1, levels ? std::max(levels->Count(), 1) : 1);
}

void LifeSkillMakeSkillUI::LeftDataBind() {
  List<Ptr<LifeSkillButtonBaseItemData>> buttons;
  for (int type = 1; type <= kMakeTypes; ++type) {
    const auto* levels = LevelsOf(type);
    if (!levels || levels->IsEmpty()) continue;
    const auto button = New<LifeSkillButtonBaseItemData>();
    button->buttonName = levels->First()->name;
    button->iconName = LifeSkillUIConst::GetMakePicNameByType(type);
    buttons.Add(button);
  }
  leftContainer->m_selIndexRes += {this, &LifeSkillMakeSkillUI::LeftContainerSel};
  leftContainer->ShowNewItems(buttons, currentType - 1);
}

void LifeSkillMakeSkillUI::LeftContainerSel(int index, const Any&) {
  // Types count from 1 and buttons from 0, so the button at index 2 gives type 3.
  currentType = index + 1;
  // While a recipe waits to be opened directly, only the type is taken. Calling BindData here
  // would use up firstEnter and selReel before the page's own call.
  if (firstEnter) return;
  // The preselected index belonged to the former type's list.
  itemIndex = kNone;
  BindData();
}

// The details and the list share one place, so exactly one of the two is switched on.
void LifeSkillMakeSkillUI::ShowDetailsPanel(bool shown) {
  detailsUI->GetNode()->SetActive(shown);
  container->GetNode()->SetActive(!shown);
}

void LifeSkillMakeSkillUI::BindData() {
  titleDetails->ShowDetails(kMake, currentType, 0);
  if (currentType >= kFirstOpenType) {
    // These types list recipes of every profession, so a filter left from an earlier choice is
    // dropped.
    prof = -1;
    ButtonShowName();
  }
  if (firstEnter) {
    ShowDetailsPanel(true);
    detailsUI->BindData(selItemID, selReel);
    // Both are used once: a later BindData shows the list, and a recipe picked from it does not
    // get this reel.
    selReel = 0;
    firstEnter = false;
    return;
  }
  ShowDetailsPanel(false);
  const auto* levels = LevelsOf(currentType);
  if (!levels || levels->IsEmpty()) return;
  ClampLevel();
  const Ptr<LifeSkillItem> skill = LifeSkillMgr::Inst().MakeSkill().GetOr(currentType);
  // A skill the player does not have counts as level 0, which locks every row from level 1 up.
  const int playerLevel = skill ? skill->level : 0;

  itemInfos.Clear();
  if (const auto row = levels->Find([this](const Ptr<LifeSkillConfigInfo>& info) { return info->level == level; })) {
    for (const auto& shown : row->showList) {
      const auto recipe = ConfigMgr::GetAvocationComposeCfg(shown.itemId);
      // With a profession set, an entry without a recipe row is dropped as well; with -1 it is
      // still listed.
      if (prof != -1 && (!recipe || recipe->jobList != prof)) continue;
      const auto entry = New<LifeSkillBaseItemData>();
      entry->itemID = shown.itemId;
      entry->mapID = shown.mapID;
      entry->lockedLevel = row->level;
      entry->skillName = row->name;
      // At player level 3 the recipes of level 3 are open and those of level 4 locked; locked ones
      // are listed too.
      entry->locked = playerLevel < row->level;
      itemInfos.Add(entry);
    }
  }
  container->m_selIndexRes += {this, &LifeSkillMakeSkillUI::ContainerSel};
  container->ShowNewItems(itemInfos, itemIndex);
}

// Works from the entry's data and not its index; data of another kind opens nothing.
void LifeSkillMakeSkillUI::ContainerSel(int, const Any& data) {
  const auto chosen = As<LifeSkillBaseItemData>(data);
  if (!chosen) return;
  ShowDetailsPanel(true);
  detailsUI->BindData(chosen->itemID, selReel);
}

void LifeSkillMakeSkillUI::ReturnClicked() { ShowDetailsPanel(false); }

// Takes a product, not a recipe: it searches the current type's levels for the first recipe whose
// linkId matches. It also moves level and prof to that recipe, so the caption and the filter agree
// with what opens. Without a match all three stay as they were.
void LifeSkillMakeSkillUI::SelItemInfo(int productID) {
  const auto* levels = LevelsOf(currentType);
  if (!levels) return;
  for (const auto& row : *levels) {
    for (const auto& shown : row->showList) {
      const auto recipe = ConfigMgr::GetAvocationComposeCfg(shown.itemId);
      if (!recipe || recipe->linkId != productID) continue;
      selItemID = recipe->id;
      level = recipe->creatList;
      prof = recipe->jobList;
      return;
    }
  }
}

const List<std::string>& LifeSkillMakeSkillUI::LevelButtonNameList() {
  if (levelButtonNameList.IsEmpty()) {
    if (const auto* levels = LevelsOf(currentType)) {
      for (const auto& row : *levels) levelButtonNameList.Add(Utility::getMsgContentFromId(kMsgLevel, row->level));
    }
  }
  return levelButtonNameList;
}

void LifeSkillMakeSkillUI::ButtonShowName() {
  ClampLevel();
  // The name at index 0 is that of level 1, so the configured rows have to run from level 1
  // upwards without gaps; LevelButtonContainerSel counts on the same order.
  levelButtonName->SetText(LevelButtonNameList().GetOr(level - 1, ""));
}

void LifeSkillMakeSkillUI::LevelButtonClicked() {
  // A second click on the button closes the open list.
  if (levelButtonBg->IsActiveSelf()) return LevelButtonClosed();
  levelButtonBg->SetActive(true);
  const auto& names = LevelButtonNameList();
  levelButtonContainer->m_selIndexRes += {this, &LifeSkillMakeSkillUI::LevelButtonContainerSel};
  levelButtonContainer->ShowNewItems(names);
  // Only the height follows the number of names: 5 names give 210, and the width stays.
  levelBgSprite->SetDimensions({levelBgSprite->Dimensions().x, static_cast<float>(kDropDownLine * names.Count())});
}

void LifeSkillMakeSkillUI::LevelButtonClosed() {
  levelButtonBg->SetActive(false);
  levelButtonContainer->ShowNewItems(List<std::string>());
}

void LifeSkillMakeSkillUI::LevelButtonContainerSel(int index, const Any& data) {
  levelButtonName->SetText(As<std::string>(data).value_or(""));
  level = index + 1;
  // Closed only after the label has taken its text from data, because closing empties the
  // container that supplied it.
  LevelButtonClosed();
  BindData();
}

void LifeSkillMakeSkillUI::RefreshData(const Any& retnObj) {
  const auto retn = As<LifeSkillMgr::LifeSkillRetnObj>(retnObj);
  auto& skills = LifeSkillMgr::Inst();
  // Other replies, and notices without an upgrade, only refresh the header below.
  if (retn && retn->m_Type == LifeSkillMgr::LifeSkillRetnType::Notify && skills.isUpgrade) {
    myEffect->SetActive(true);
    // The former effect goes first, as uiEffect holds just one and OnHidden could no longer remove
    // an overwritten one.
    UIEffectMgr::Inst().RemoveEffect(uiEffect, true);
    uiEffect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectUpgrade, myEffect, 1);
    // Cleared so that the next notice does not play the same upgrade again.
    skills.isUpgrade = false;
    // Works out the locks again for the new level; unless a direct opening is pending, this also
    // returns from the details to the list.
    BindData();
  }
  titleDetails->ShowDetails(kMake, currentType, 0);
}

}  // namespace kelm

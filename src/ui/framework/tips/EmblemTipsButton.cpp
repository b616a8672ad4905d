/*
 * Offers the levels of one suit type as a drop-down list. The button opens or shuts it; a choice
 * puts its name on the button, shuts the list and passes the suit's ID to mainUI. Names and IDs
 * are read anew from the config table at each use, for the suit type that ShowData has set.
 */
#include "ui/framework/tips/EmblemTipsButton.h"

#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/windows/EmblemItemTipsUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

namespace {

constexpr int kTextSuitLevel = 8;  // "Level xxx"
constexpr float kRowHeight = 42;

// Keeps the table's order, on which LevelButtonNameList and ComposeIDList rely: an index has to
// mean the same row in both.
List<Row<EmblemZuhe_shengjiConfig>> LevelsOf(int suitType) {
  List<Row<EmblemZuhe_shengjiConfig>> levels;
  for (const auto& row : ConfigMgr::Inst().EmblemZuhe_shengji.configs()) {
    if (row->suitType == suitType) levels.Add(row);
  }
  return levels;
}

}  // namespace

COMPONENT(EmblemTipsButton, Component, FIELDS(button, buttonLabel, itemContainer, bg, bgBtn), OPTIONAL(mainUI),
          HANDLERS(CloseBtn));

void EmblemTipsButton::OnShown() {
  if (!mainUI) mainUI = GetNode()->GetComponentInParent<EmblemItemTipsUI>();
  button->clicked += {this, &EmblemTipsButton::OnButtonClicked};
  itemContainer->m_selIndexRes += {this, &EmblemTipsButton::ContainerSel};
  ShowList(false);
}

List<std::string> EmblemTipsButton::LevelButtonNameList() const {
  List<std::string> names;
  for (const auto& level : LevelsOf(suitType)) {
    names.Add(Utility::getContentFromString(ConfigMgr::GetUiEmblemUICfg(kTextSuitLevel)->notesContent, level->suitLv));
  }
  return names;
}

List<int> EmblemTipsButton::ComposeIDList() const {
  List<int> ids;
  for (const auto& level : LevelsOf(suitType)) ids.Add(level->suitID);
  return ids;
}

void EmblemTipsButton::ShowData(int level, int suitType) {
  this->suitType = suitType;
  // Levels count from 1, so level 3 takes the name at index 2. The level has to lie between 1 and
  // the number of rows.
  buttonLabel->SetText(LevelButtonNameList()[level - 1]);
}

void EmblemTipsButton::OnButtonClicked() {
  ShowList(!showBtn);
  if (!showBtn) return;
  const List<std::string> names = LevelButtonNameList();
  itemContainer->BindData(names);
  itemContainer->Show();
  // The background grows with the list: five levels make it 5 * 42 = 210 high.
  bg->SetDimensions({bg->Dimensions().x, kRowHeight * names.Count()});
}

void EmblemTipsButton::ContainerSel(int index, const Any& data) {
  buttonLabel->SetText(Cast<std::string>(data));
  ShowList(false);
  mainUI->RefreshData(ComposeIDList()[index]);
}

void EmblemTipsButton::CloseBtn() { ShowList(false); }

// Keeps showBtn in step with what is visible, as OnButtonClicked decides by it whether to open or
// shut.
void EmblemTipsButton::ShowList(bool show) {
  showBtn = show;
  bg->SetActive(show);
  itemContainer->SetActive(show);
  bgBtn->SetActive(show);
}

}  // namespace kelm

/*
 * Fills two linked lists from the config tables. Control runs one way: ChangeTab binds the
 * catalogue for a tab, the catalogue's selection event reaches OnSelectCatalog, and that binds the
 * content list by the row's type. GetCatalog and GetContent rebuild their member list on each
 * call, so catalogConfig and contentConfig hold the latest result and nothing older.
 */
#include "features/emblems/strengthen/StrengthenTipUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Strong.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/emblems/StrTipParam.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(StrengthenTipUI, IWin, FIELDS(m_Topics, ListCatalog, ListContent), HANDLERS(OnCloseClicked, ChangeTab));

namespace {

// A way without a level range counts as level 0, so it sorts ahead of those with a positive level.
int LowerLevel(const StrongStrongConfig& row) { return row.lv.IsEmpty() ? 0 : row.lv[0].down; }

}  // namespace

void StrengthenTipUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // The tabs tell only of a change, so the first opening fills the catalogue of the tab they show.
  if (catalogConfig.IsEmpty()) ChangeTab(m_Topics);
  if (const auto param = As<StrTipParam>(winParam)) {
    // The parameter's type serves as a row index here. It has to be set after ChangeTab, which
    // puts the choice back to 0.
    ListCatalog->clickSelIndex = static_cast<int>(param->type);
    ListCatalog->Show();
  }
}

void StrengthenTipUI::Close() {
  IWin::Close();
  PlayerAction::Reset(false);
  MainTrackerMgr::selectId(0);
}

void StrengthenTipUI::OnCloseClicked() { UIMgr::Inst().Close(WinID::StrengthenTip); }

void StrengthenTipUI::ChangeTab(const Ref<ToggleGroup>& toggleGroup) {
  ListCatalog->m_selIndexRes += {this, &StrengthenTipUI::OnSelectCatalog};
  ListCatalog->clickSelIndex = 0;
  // SelectedIndex counts from 0 and mainType from 1, so the second tab, index 1, asks for type 2.
  ListCatalog->BindData(GetCatalog(toggleGroup->SelectedIndex() + 1));
  ListCatalog->Show();
}

void StrengthenTipUI::OnSelectCatalog(int, const Any& data) {
  const auto row = As<StrongGuidanceConfig>(data);
  if (!row) return;
  ListContent->selIndex = 0;
  ListContent->BindData(GetContent(row->type));
  ListContent->Show();
}

List<Row<StrongGuidanceConfig>> StrengthenTipUI::GetCatalog(int type) {
  catalogConfig.Clear();
  for (const auto& row : ConfigMgr::Inst().StrongGuidance.configs()) {
    if (row->mainType == type) catalogConfig.Add(row);
  }
  return catalogConfig;
}

List<Row<StrongStrongConfig>> StrengthenTipUI::GetContent(int type) {
  contentConfig.Clear();
  const std::string wanted = ToText(type);
  for (const auto& row : ConfigMgr::Inst().StrongStrong.configs()) {
    for (const std::string& entry : Split(row->type, ',')) {
      // Entries are compared as whole trimmed texts: "3, 17" matches 3 and 17 but not 7. The break
      // below keeps a row that names the type twice from being added twice.
      if (Trim(entry) != wanted) continue;
      contentConfig.Add(row);
      break;
    }
  }
  contentConfig.Sort([](const auto& a, const auto& b) { return LowerLevel(*a) < LowerLevel(*b); });
  return contentConfig;
}

}  // namespace kelm

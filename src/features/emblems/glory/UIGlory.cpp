/*
 * Switches between three pages that share one index: the tab, the title sprite and the page node
 * all go by the value of GloryType. Open picks the first page from its parameter, and
 * OnSelectIndex answers the tabs. Both set curIndex before they call OnSelect, which brings the
 * tabs and the pages in line with it.
 */
#include "features/emblems/glory/UIGlory.h"

#include <array>

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/GloryParam.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/glory/achievements/AchievementUI.h"
#include "features/guides/Unlocks.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kAchievementPage = static_cast<int>(GloryType::Achievement);
constexpr int kFamePage = static_cast<int>(GloryType::Fame);
constexpr int kTitlePage = static_cast<int>(GloryType::Title);

}  // namespace

COMPONENT(UIGlory, IWin, FIELDS(achievement, group, pageName, famePage, titlePage), HANDLERS(OnSelectIndex, CloseUI));

bool UIGlory::Init() {
  // The order must match the GloryType values and pageNames, since OnSelect uses one index for
  // both lists.
  pageItems = {achievement->GetNode(), famePage, titlePage};
  return true;
}

void UIGlory::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  const auto glory = As<GloryParam>(param);
  curIndex = glory ? static_cast<int>(glory->type) : kAchievementPage;
  // OnSelect reads pageNames with at(), which throws on an index outside 0 to 2, so a stray type
  // falls back to the achievements.
  if (curIndex < 0 || curIndex >= static_cast<int>(pageNames.size())) curIndex = kAchievementPage;
  OnSelect(curIndex);
  // Only the field is written, so nothing is redrawn here; AchievementUI::OnShown builds its list
  // from this value when it runs.
  if (glory && glory->acType != AchievementModuleType::None) achievement->m_Type = glory->acType;
}

void UIGlory::Close() { IWin::Close(); }

void UIGlory::OnSelect(int idx) {
  group->SetSelectedIndex(idx);
  UIUtility::SetSpriteName(pageName, pageNames.at(static_cast<size_t>(idx)));
  for (int page = 0; page < pageItems.Count(); ++page) {
    if (pageItems[page]) pageItems[page]->SetActive(page == idx);
  }
  // Coming back to the achievements returns to the personal kind, whichever kind was open before.
  if (idx == kAchievementPage) achievement->SetModuleType(AchievementModuleType::Personal);
}

void UIGlory::OnSelectIndex() {
  const int selected = group->SelectedIndex();
  // Also ends the call if OnSelect's own change of the group's index leads back here.
  if (selected == curIndex) return;
  if (selected == kAchievementPage || selected == kFamePage) {
    curIndex = selected;
  } else if (selected == kTitlePage && Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_TITLE)) {
    curIndex = kTitlePage;
    // Cleared before the event goes out, so that its listeners find the new value.
    TitleMgr::Inst().needShowTitle = false;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Title_Event);
  }
  // A refused tab springs back to the page shown.
  OnSelect(curIndex);
  if (curIndex == kFamePage) RedpointMgr::Inst().RemoveNotice(RedpointType::Fame);
}

void UIGlory::CloseUI() { UIMgr::Inst().Close(WinID::Glory); }

}  // namespace kelm

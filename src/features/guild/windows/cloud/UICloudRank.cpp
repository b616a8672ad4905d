/*
 * Switches between the guild rank and the member rank. Opening sets the tabs up before the base
 * window opens, and TabsEvent then shows the panel that belongs to the tab number it receives.
 */
#include "features/guild/windows/cloud/UICloudRank.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "engine/scene/Registration.h"
#include "features/guild/windows/cloud/CloudGuildRank.h"
#include "features/guild/windows/cloud/CloudPersonRank.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/SToggleButtonGroup.h"

namespace kelm {

COMPONENT(UICloudRank, IWin, FIELDS(Tabs, PGuildRank, PPersonRank), HANDLERS(CloseUI));

namespace {
constexpr int kGuildsText = 25;
constexpr int kPeopleText = 26;

std::string TextOf(int row) {
  const auto text = ConfigMgr::GetUiCommonCfg(row);
  // A missing text row gives an empty tab label.
  return text ? text->notesContent : std::string();
}
}  // namespace

void UICloudRank::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
}

void UICloudRank::InitView() {
  Tabs->Texts = {TextOf(kGuildsText), TextOf(kPeopleText)};
  Tabs->action = {this, &UICloudRank::TabsEvent};
  Tabs->Init(0);
}

void UICloudRank::TabsEvent(int data) {
  // Both panels are hidden first, so a number other than 0 or 1 leaves neither of them showing.
  PGuildRank->Hide();
  PPersonRank->Hide();
  if (data == kPeople) {
    PPersonRank->InitView();
  } else if (data == kGuilds) {
    PGuildRank->InitView();
  }
}

void UICloudRank::CloseUI() { UIMgr::Inst().Close(WinID::CloudRank); }

}  // namespace kelm

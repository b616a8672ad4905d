/*
 * Switches between three panels and gives the visible one its starting selection. The routes to a
 * tab go through ShowPanel, which records it in sel, and then bind the panel's data. Open takes
 * the selection from its parameter or keeps the panel's own, while the tab buttons start from
 * fixed values. The bind flag lives in LifeSkillMgr, where the panels' shared helpers read it.
 */
#include "features/lifeskills/windows/LifeSkillUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/LifeSkillWinParam.h"
#include "features/lifeskills/windows/LifeSkillCollectUI.h"
#include "features/lifeskills/windows/LifeSkillForingMainUI.h"
#include "features/lifeskills/windows/LifeSkillMakeSkillUI.h"
#include "login/sharing/ShareMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/things/CollectSkillType.h"

namespace kelm {
namespace {

// Ordered by tab number, and read at tab minus one because tabs count from 1.
constexpr const char* kTitles[] = {"fuye_cjjn", "fuye_jiagongbt", "fuye_shjn"};
constexpr int kMedicinal = static_cast<int>(CollectSkillType::Medicinal);
constexpr int kNone = -2;

}  // namespace

COMPONENT(LifeSkillUI, IWin, FIELDS(collectUI, makeskillUI, foringUI, titleName, group, shareButton),
          HANDLERS(CollectSkill, MakeLifeSkill, ForingLifeSkill, CloseBtn, Share));

// The panels exclude each other: one comparison per panel shows the chosen tab and hides the other
// two. The tab has to be 1 to 3, since it also indexes the titles.
void LifeSkillUI::ShowPanel(int tab) {
  sel = tab;
  collectUI->GetNode()->SetActive(tab == kCollectTab);
  makeskillUI->GetNode()->SetActive(tab == kMakeTab);
  foringUI->GetNode()->SetActive(tab == kForingTab);
  UIUtility::SetCommonIcon(titleName, kTitles[tab - 1]);
}

void LifeSkillUI::ShowCollect() { ShowPanel(kCollectTab); }
void LifeSkillUI::ShowMakeSkill() { ShowPanel(kMakeTab); }
void LifeSkillUI::ShowForingSkill() { ShowPanel(kForingTab); }

void LifeSkillUI::Open(const Ptr<IWinParam>& winParam) {
  // The bind flag is set before the window shows, so that the panels shown with it read the new one.
  auto& skills = LifeSkillMgr::Inst();
  const auto param = As<LifeSkillWinParam>(winParam);
  // Opening without a parameter clears the flag, so an earlier opening's value does not linger.
  skills.isBind = param && param->bind;
  IWin::Open(winParam);
  shareButton->SetActive(false);
  // First showing with nothing given: no tab has been recorded yet, so gathering opens on the
  // medicinal type at the player's own skill level.
  if (!param && sel == 0) {
    ShowCollect();
    collectUI->SetCurrentType(kMedicinal, skills.GetCollectSkillLevel(CollectSkillType::Medicinal), kNone);
    collectUI->ButtonShowName();
    collectUI->LeftDataBind();
    collectUI->BindData();
    return;
  }
  // Opened with nothing, the tab left shows as it was: none of its panel's set-up is done again.
  const bool given = param != nullptr;
  // The remembered tab number is cast to the skill type, so the tab constants and the enum values
  // have to agree.
  const auto tab = given ? param->skillType : static_cast<LifeSkilType>(sel);
  switch (tab) {
    case LifeSkilType::Foring: {
      ShowForingSkill();
      // The toggles count from 0, one less than the tab number.
      group->SetSelectedIndex(2);
      Ptr<LifeSkillForingMainParam> forge;
      // Without a parameter the forge panel gets null, not an empty parameter. With one, the
      // details open only if a reel is named.
      if (given) {
        forge = New<LifeSkillForingMainParam>();
        forge->reelID = param->reelID;
        forge->showDetails = param->reelID != 0;
        forge->composeID = param->itemID;
      }
      foringUI->BindData(forge);
      break;
    }
    case LifeSkilType::Make:
      ShowMakeSkill();
      group->SetSelectedIndex(1);
      if (given) makeskillUI->SetCurrentType(param->selIndex, param->level, param->vocation, param->reelID, kNone);
      makeskillUI->LeftDataBind();
      // An item id of 0 means that no recipe was asked for, so nothing is preselected.
      if (given && param->itemID != 0) {
        makeskillUI->SetFirstEnter();
        makeskillUI->SelItemInfo(param->itemID);
      }
      makeskillUI->ButtonShowName();
      makeskillUI->BindData();
      break;
    case LifeSkilType::Collect:
      ShowCollect();
      group->SetSelectedIndex(0);
      // Skipped when nothing was given, which leaves the panel's current type and level as they
      // were.
      if (given) collectUI->SetCurrentType(param->selIndex, param->level, kNone);
      collectUI->LeftDataBind();
      if (given && param->itemID != 0) collectUI->SelItemInfo(param->itemID);
      collectUI->ButtonShowName();
      collectUI->BindData();
      break;
    default:
      break;
  }
}

void LifeSkillUI::CollectSkill() {
  ShowCollect();
  // The button starts at level 1, whereas the first opening uses the player's skill level.
  collectUI->SetCurrentType(kMedicinal, 1, kNone);
  collectUI->ButtonShowName();
  collectUI->LeftDataBind();
  collectUI->BindData();
}

void LifeSkillUI::MakeLifeSkill() {
  ShowMakeSkill();
  makeskillUI->SetCurrentType(1, 1, -1, 0, kNone);
  makeskillUI->ButtonShowName();
  makeskillUI->LeftDataBind();
  makeskillUI->BindData();
}

void LifeSkillUI::ForingLifeSkill() {
  ShowForingSkill();
  // A press on the tab passes a fresh default parameter, where Open without one passes null.
  foringUI->BindData(New<LifeSkillForingMainParam>());
}

void LifeSkillUI::CloseBtn() { UIMgr::Inst().Close(WinID::LifeSkill); }

void LifeSkillUI::Share() { ShareMgr::Inst().ShareCraftInfo(); }

}  // namespace kelm

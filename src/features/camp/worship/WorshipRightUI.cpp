/*
 * Rebuilds the whole offerings side in BindData, which runs on binding, on news of the player or
 * the bag, and when the countdown ends. The god recorded in CampMgr as worshipped decides between
 * the worship controls and the countdown. ButtonClicked looks the god and the offering up again
 * from `npcID` and the selected toggle, so it does not depend on what the labels show.
 */
#include "features/camp/worship/WorshipRightUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/RefreshTime.h"
#include "config/tables/Camp.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgNoOffering = 100138;
// The limit is compared with "greater than", so devotion counts as full from 100 on; 99 is not yet
// full.
constexpr uint32_t kFullDevotion = 99;

std::string IconOf(int itemId) {
  const auto item = ConfigMgr::GetItemItemCfg(itemId);
  return item ? item->icon : std::string();
}

}  // namespace

COMPONENT(WorshipRightUI, Component,
          FIELDS(title, normal, normalIcon, highNum, highIcon, highDiamond, currentNum, currentIcon, currentDiamond,
                 empty, buttonInfo, group, button, refreshTime),
          HANDLERS(ButtonClicked));

void WorshipRightUI::OnShown() {
  Component::OnShown();
  WhileShown& shown = WhileShown::Of(this);
  // Both the player's money and the bag's contents are shown here, and each has its own event.
  shown.Listen(enumGameEvent::Player_Info_Update, {this, &WorshipRightUI::OnPlayerChanged});
  shown.Listen(enumGameEvent::BagDataChange, {this, &WorshipRightUI::BagRefresh});
}

void WorshipRightUI::BindData(int npcId) {
  npcID = npcId;
  BindData();
}

void WorshipRightUI::OnPlayerChanged(const Any&) { BindData(); }

void WorshipRightUI::BagRefresh(const Any& obj) {
  const auto change = As<BagMgr::BagRetnObj>(obj);
  // Other kinds of bag news do not lead to a rebuild.
  if (change && change->type == BagMgr::BagRetnType::UpdateRet) BindData();
}

void WorshipRightUI::CallBackByTime() {
  // Zero stands for no god worshipped. It has to be set before BindData, which would otherwise
  // find the other god still recorded and start the countdown again.
  CampMgr::Inst().SetWorshipGodID(0);
  BindData();
}

void WorshipRightUI::BindData() {
  CampMgr& camp = CampMgr::Inst();
  const auto god = camp.GetGodsConfigByNpc(npcID);
  if (!god) return;
  // With god 2 recorded, the statue of god 2 shows the button and that of god 3 the countdown;
  // with 0 recorded, every god shows the button.
  const bool open = camp.WorshipGodID() == 0 || camp.WorshipGodID() == god->godsId;
  buttonInfo->SetActive(open);
  empty->SetActive(!open);
  // The end time is worked out afresh on each rebuild, so a refresh of the window in the middle of
  // the countdown does not upset it.
  if (!open) refreshTime->Init(Utility::NextRefreshTime(), {this, &WorshipRightUI::CallBackByTime});
  const bool full = camp.DevotionOf(static_cast<uint32_t>(god->godsId)) > kFullDevotion;
  UIUtility::SetUIItemState(button, full, !full);
  title->SetText(god->godsName);
  const auto offering = ConfigMgr::GetCampFeteCfg(god->normalFete_Id);
  const auto senior = ConfigMgr::GetCampFeteCfg(god->seniorFete_Id);
  // The icon of the normal offering's item also serves for the senior offering and for the
  // player's stock. Without that config row it is empty.
  const std::string icon = offering ? IconOf(offering->sacrificeId) : std::string();
  // A missing row leaves the labels of its offering with their earlier texts.
  if (offering) {
    normal->SetText(ToText(offering->sacrificeSpend));
    UIUtility::SetItemIcon(normalIcon, icon);
  }
  if (senior) {
    highNum->SetText(ToText(senior->sacrificeSpend));
    highDiamond->SetText(ToText(senior->diamondSpend));
  }
  UIUtility::SetItemIcon(highIcon, icon);
  UIUtility::SetItemIcon(currentIcon, icon);
  currentNum->SetText(ToText(offering ? BagMgr::Inst().GetBagItemCount(offering->sacrificeId, ItemBindType::All) : 0));
  currentDiamond->SetText(ToText(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Diamond)));
}

void WorshipRightUI::ButtonClicked() {
  const auto god = CampMgr::Inst().GetGodsConfigByNpc(npcID);
  if (!god) return;
  // Index 0 is the normal offering; any other index means the senior one.
  const int feteId = group->SelectedIndex() != 0 ? god->seniorFete_Id : god->normalFete_Id;
  const auto fete = ConfigMgr::GetCampFeteCfg(feteId);
  if (!fete) return;
  if (BagMgr::Inst().GetBagItemCount(fete->sacrificeId, ItemBindType::All) >= 1) {
    CampMgr::Inst().CampWorshipRequest(god->godsId, feteId);
    return;
  }
  // The item's row is needed only for its name in the message, so a missing row still gives the
  // message, with an empty name.
  const auto item = ConfigMgr::GetItemItemCfg(fete->sacrificeId);
  AlertMgr::Inst().ShowMsg(kMsgNoOffering, item ? item->name : std::string());
}

}  // namespace kelm

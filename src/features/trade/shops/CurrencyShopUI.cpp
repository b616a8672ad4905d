/*
 * Opens the currency shop on a given shop type and switches shops as the player changes tabs. Shop
 * types count from 1 and tabs from 0, so one is added or subtracted at each crossing. curIndex
 * holds the last accepted tab, to which a refused one is set back.
 */
#include "features/trade/shops/CurrencyShopUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/shops/CampShopUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoGuild = 100761;
constexpr int kMsgNoCamp = 100762;
constexpr int kGuildTab = 1;
constexpr int kCampTab = 2;

}  // namespace

COMPONENT(CurrencyShopUI, IWin, FIELDS(group, campShopUI, mallInfo), HANDLERS(OnGroupChanged, CloseBtn));

void CurrencyShopUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = Param<CurrencyWinParam>();
  // Set first, so that the group's announcement of the tab is not taken for the player's change.
  curIndex = param->shopType - 1;
  group->SetSelectedIndex(param->shopType - 1);
  curIndex = group->SelectedIndex();
  mallInfo->Reset();
  campShopUI->BindData(param->shopType, param->itemID);
}

void CurrencyShopUI::Close() { IWin::Close(); }

void CurrencyShopUI::OnGroupChanged() {
  const auto self = GameData::playerProperty();
  // Without a player both ids are 0, so the guild and camp tabs are refused and the arena tab
  // stays open.
  const uint32_t camp = self ? self->campID() : 0;
  const uint32_t guild = self ? self->unionID() : 0;
  const int tab = group->SelectedIndex();
  // Also the group's own announcement when a refused tab is set back.
  if (tab == curIndex) return;
  if (tab == kCampTab && camp == 0) {
    // A player without a camp who goes from tab 0 to tab 2 is set back to 0; the announcement this
    // causes equals curIndex and ends above.
    group->SetSelectedIndex(curIndex);
    return AlertMgr::Inst().Show(AlertType::MSG, kMsgNoCamp);
  }
  if (tab == kGuildTab && guild == 0) {
    group->SetSelectedIndex(curIndex);
    return AlertMgr::Inst().Show(AlertType::MSG, kMsgNoGuild);
  }
  curIndex = tab;
  mallInfo->Reset();
  campShopUI->BindData(tab + 1, 0);
}

void CurrencyShopUI::CloseBtn() { UIMgr::Inst().Close(WinID::CampShop); }

}  // namespace kelm

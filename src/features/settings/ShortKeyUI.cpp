#include "features/settings/ShortKeyUI.h"

#include "engine/scene/Registration.h"
#include "features/tasks/NpcMultiFunction.h"
#include "login/LoginMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum enumShortKey;

constexpr sk_item kWindowKeys[] = {
    {ui_player, 129, WinID::Bag},          {ui_pack, 132, WinID::Package},    {ui_ride, 189, WinID::Surface},
    {ui_refine, 138, WinID::Equip},        {ui_shop, 151, WinID::Mall},       {ui_sale, 107, WinID::AuctionHouse},
    {ui_union, 117, WinID::Guild},         {ui_friend, 159, WinID::Social},   {ui_map, 213, WinID::MapUI},
    {ui_lifeSkill, 200, WinID::LifeSkill}, {ui_mail, 197, WinID::Mail},       {ui_pvp, 148, WinID::Arena},
    {ui_camp, 158, WinID::Camp},           {ui_sort, 215, WinID::Ranking},    {ui_achieve, 147, WinID::Glory},
    {ui_task, 160, WinID::Task},           {ui_team, 217, WinID::CreateTeam},
};

}  // namespace

COMPONENT(ShortKeyUI, Component);

bool ShortKeyUI::canFightKey() { return UIMgr::Inst().canShortKey(WinID::MAX); }

void ShortKeyUI::Update() {
  if (!isOpen || !LoginMgr::Inst().isOnPc()) return;
  const sk_item* found = nullptr;
  for (const sk_item& row : kWindowKeys) {
    if (!ShortKey::iskeyDown(row.key)) continue;
    found = &row;
    break;
  }
  const SceneMgr& scenes = SceneMgr::Inst();
  if (!found || !scenes.IsLoadComplete() || !scenes.mapConfig) return;
  UIMgr& windows = UIMgr::Inst();
  if (!windows.canShortKey(found->win)) return;
  if (windows.GetWinShow(found->win)) {
    windows.Close(found->win);
  } else {
    NpcMultiFunction::openUI(found->linkid);
  }
}

}  // namespace kelm

#include "features/settings/ShortKeyUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "engine/scene/Registration.h"
#include "features/bag/windows/UIPackageParam.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/guides/Unlocks.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/team/UITeamMgr.h"
#include "login/LoginMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "update/DLAlertUI.h"
#include "update/DynUpdate.h"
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

constexpr int kCharacterLink = 129;
constexpr int kMaterialsLink = 132;
constexpr int kForgeLink = 138;
constexpr int kMapLink = 213;
constexpr int kTeamLink = 217;
constexpr int kMsgNotInInstance = 101006;

// The function that a window link belongs to, or 0.
int FunctionOfLink(int link) {
  for (const auto& row : ConfigMgr::Inst().FunctionunlockFunctionUnlock.configs()) {
    if (row->linkUi.Contains(link)) return row->functionId;
  }
  return 0;
}

// The window that a key shows. Without a team the team's key shows the choice to make or find one, as the main
// screen's team tab does, rather than make a team unasked as the team's link does.
WinID WindowOf(const sk_item& row) {
  return row.linkid == kTeamLink && !UITeamMgr::Inst().isHaveTeam ? WinID::Team : row.win;
}

// The window that the link opens, with its parameter, for the windows that are built. Their links go the way that
// every window link goes: a locked function says so, and an instance lets only the bag and the map through.
bool OpenBuiltWindow(const sk_item& row) {
  Ptr<IWinParam> param;
  switch (row.linkid) {
    case kCharacterLink:
      param = New<WinBagParam>();
      break;
    case kMaterialsLink: {
      const auto bag = New<UIPackageParam>();
      bag->type = PackageType::Material;
      param = bag;
      break;
    }
    case kForgeLink:
    case kMapLink:
      break;
    case kTeamLink:
      if (UITeamMgr::Inst().isHaveTeam) return false;
      break;
    default:
      return false;
  }
  const int function = FunctionOfLink(row.linkid);
  if (function > 0 && !Utility::IsOpenSystem(static_cast<ProtoBuf::FunctionUnlock_ID_TYPE>(function))) return true;
  if (SceneMgr::Inst().IsDuplicate() && row.linkid != kMaterialsLink && row.linkid != kMapLink) {
    AlertMgr::Inst().ShowMsg(kMsgNotInInstance);
    return true;
  }
  UIMgr::Inst().Open(WindowOf(row), param);
  return true;
}

}  // namespace

COMPONENT(ShortKeyUI, Component);

bool ShortKeyUI::canFightKey() { return UIMgr::Inst().canShortKey(WinID::MAX); }

void ShortKeyUI::Update() {
  if (!isOpen || !LoginMgr::Inst().isOnPc()) return;
  // The question whether to quit lies over every window: none opens under it.
  if (DynUpdate::msInst && DynUpdate::msInst->dlAlertUI->Shows(DLAlertUI::DLAlertType::ExitGame)) return;
  const sk_item* found = nullptr;
  for (const sk_item& row : kWindowKeys) {
    if (!ShortKey::iskeyDown(row.key)) continue;
    found = &row;
    break;
  }
  const SceneMgr& scenes = SceneMgr::Inst();
  if (!found || !scenes.IsLoadComplete() || !scenes.mapConfig) return;
  UIMgr& windows = UIMgr::Inst();
  const WinID win = WindowOf(*found);
  if (!windows.canShortKey(win)) return;
  if (windows.GetWinShow(win)) {
    windows.Close(win);
  } else if (!OpenBuiltWindow(*found)) {
    NpcMultiFunction::openUI(found->linkid);
  }
}

}  // namespace kelm

#include "features/shared/busy/PlayerBusy.h"

#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm::PlayerBusy {

bool Masked() {
  const NewGuideManager& guide = NewGuideManager::Instance();
  return PlotTimeLine::IsRun || (guide.IsRun && guide.IsForcible);
}

bool Now() {
  if (Masked()) return true;
  const Ref<Player> player = GameData::player();
  return player && player->IsFightState;
}

// The quest run stays on while its task has nowhere to walk ("Reach level 30"), and between two steps the hero stands
// for a moment: what holds her is her moving, a route on its way, a talk or a map still loading.
bool NowOrWalking() {
  if (Now() || PlayerAction::Has(PlayerAction::enum_mapfind) || SceneMgr::Inst().IsLoading()) return true;
  if (UIMgr::Inst().GetWinShow(WinID::NPC)) return true;
  const Ref<Player> player = GameData::player();
  return player && player->IsMove();
}

}  // namespace kelm::PlayerBusy

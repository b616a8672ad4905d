#include "features/shared/busy/PlayerBusy.h"

#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm::PlayerBusy {

bool Now() {
  if (PlotTimeLine::IsRun) return true;
  const NewGuideManager& guide = NewGuideManager::Instance();
  if (guide.IsRun && guide.IsForcible) return true;
  const Ref<Player> player = GameData::player();
  return player && player->IsFightState;
}

bool NowOrWalking() {
  if (Now() || PlayerAction::getState() != 0) return true;
  const Ref<Player> player = GameData::player();
  return player && player->IsMove();
}

}  // namespace kelm::PlayerBusy

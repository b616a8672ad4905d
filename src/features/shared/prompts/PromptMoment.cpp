/*
 * Answers whether a plot, a forced guide step or a fight is under way.
 */
#include "features/shared/prompts/PromptMoment.h"

#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {

bool PromptMoment::PlayerIsBusy() {
  if (PlotTimeLine::IsRun) return true;
  const NewGuideManager& guide = NewGuideManager::Instance();
  if (guide.IsRun && guide.IsForcible) return true;
  const Ref<Player> player = GameData::player();
  // With no player in the world yet, there is no fight to wait for.
  return player && player->IsFightState;
}

}  // namespace kelm

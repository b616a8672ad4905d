/*
 * Writes one card's numbers into its labels; the optional parts are tested first, so layouts with
 * and without them can share this component.
 */
#include "features/instances/arena/windows/ArenaInfoUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/arena/ArenaItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(ArenaInfoUI, Component, FIELDS(level, fightforce), OPTIONAL(ranking, remainNum, vocation));

int ArenaInfoUI::DailyChallenges() { return ConfigMgrEx::GetConstant(kArenaNum); }

void ArenaInfoUI::BindData(const Ptr<ArenaItem>& card) {
  if (ranking) ranking->SetText(ToText(card->rank));
  level->SetText(ToText(card->level));
  fightforce->SetText(ToText(card->fightforce));
  if (remainNum) {
    const int daily = DailyChallenges();
    // The card's remainNum counts challenges already used, not those left. With 10 a day and 3
    // used the label shows 7; at 10 used it is hidden.
    remainNum->GetNode()->SetActive(card->remainNum < daily);
    remainNum->SetText(ToText(daily - card->remainNum));
  }
  if (vocation) UIUtility::SetCommonIcon(vocation, UIUtility::GetIconByRoleVocation(card->vocation), false);
}

}  // namespace kelm

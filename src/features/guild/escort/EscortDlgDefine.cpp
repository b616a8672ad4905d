/*
 * Looks up the escort strip's texts in the dialogue table and computes a run's experience from a
 * formula of four numbers.
 */
#include "features/guild/escort/EscortDlgDefine.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guildescort.h"
#include "core/utility/Texts.h"

namespace kelm::EscortDlgDefine {

std::string Text(int dialogueId) {
  const auto row = ConfigMgr::GetGuildescortDialogueCfg(dialogueId);
  return row ? row->dialogue : std::string();
}

std::string Text(int dialogueId, int value) { return Utility::getContentFromString(Text(dialogueId), value); }

int64_t ExpReward(std::string_view formula, uint32_t level) {
  float terms[4] = {0, 0, 0, 0};
  int i = 0;
  for (const auto& part : Split(formula, ',')) {
    // Fields past the fourth are ignored; missing or unreadable ones count as 0.
    if (i == 4) break;
    terms[i++] = ParseFloat(Trim(part)).value_or(0);
  }
  const float l = static_cast<float>(level);
  // "2,3,10,5" at level 10 gives 100 * 3 + 10 * 10 + 5 = 405.
  const float reward = std::pow(l, terms[0]) * terms[1] + l * terms[2] + terms[3];
  return TruncateTo<int64_t>(reward);
}

}  // namespace kelm::EscortDlgDefine

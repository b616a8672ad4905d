// The rules text of the camp war's entrance and ranking: a dialogue row in a scroll area sized to it.
#pragma once

#include "base/Ref.h"

namespace kelm {

class ScrollArea;
class sp2dUILabel;

namespace CampFightRules {

inline constexpr int kEntranceRules = 12;
inline constexpr int kRankingRules = 13;

void Show(const Ref<sp2dUILabel>& text, const Ref<ScrollArea>& scroll, int row);

}  // namespace CampFightRules
}  // namespace kelm

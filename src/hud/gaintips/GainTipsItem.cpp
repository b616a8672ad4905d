/*
 * Builds a notice's text on first use, from the number for gold and from the name for the other
 * types.
 */
#include "hud/gaintips/GainTipsItem.h"

#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

constexpr int kMsgGained = 100655;  // "Gained xxx"

const std::string& GainTipsItem::Text() {
  // Once made, the text stays, even if num or name changes later.
  if (!text.empty()) return text;
  switch (type) {
    case GainTipsType::Gold:
      text = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgGained, UIUtility::GetGoldName(num)));
      break;
    case GainTipsType::Exp:
    case GainTipsType::Item:
    case GainTipsType::SociatyGold:
      text = name;
      break;
  }
  return text;
}

}  // namespace kelm

/*
 * Looks up one row of the dialogue texts, puts it in the label and then sizes the scroll area to
 * the label's rendered height, so the text has to be set before the bounds are read. A row that is
 * not configured shows as an empty text.
 */
#include "features/camp/war/CampFightRules.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm::CampFightRules {

void Show(const Ref<sp2dUILabel>& text, const Ref<ScrollArea>& scroll, int row) {
  const auto rules = ConfigMgr::GetUiCampChallengeDlgUICfg(row);
  text->SetText(UIUtility::changeEnterString(rules ? rules->notesContent : std::string()));
  scroll->SetContentLength(UIUtility::GetRendererBoundsInChildren(text->GetNode()).size.y);
}

}  // namespace kelm::CampFightRules

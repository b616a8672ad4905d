/*
 * Reads the diamonds from ArenaMgr at each showing, so SetShowBestDiamond has to come before the
 * notice is activated; the button only hides the node.
 */
#include "features/instances/arena/windows/ArenaAlertUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/arena/ArenaMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(ArenaAlertUI, Component, FIELDS(numTxt), HANDLERS(OnButtonClick));

void ArenaAlertUI::OnShown() { numTxt->SetText(ToText(ArenaMgr::Inst().ShowBestDiamond())); }

void ArenaAlertUI::OnButtonClick() { GetNode()->SetActive(false); }

}  // namespace kelm

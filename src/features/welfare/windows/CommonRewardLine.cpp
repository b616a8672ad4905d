/*
 * Passes the box id and the strip's own slots to FestivalMgr, which does the filling.
 */
#include "features/welfare/windows/CommonRewardLine.h"

#include "engine/scene/Registration.h"
#include "features/welfare/FestivalMgr.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

COMPONENT(CommonRewardLine, Component, FIELDS(Items));

void CommonRewardLine::Init(int boxId) { FestivalMgr::Inst().BuildItems(boxId, Items); }

}  // namespace kelm

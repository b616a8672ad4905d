/*
 * Shows or hides a dot from the dividend state that CampMgr holds, once when shown and again on
 * camp refreshes.
 */
#include "features/camp/windows/CampRedControl.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(CampRedControl, Component, OPTIONAL(redObject));

void CampRedControl::OnShown() {
  UpdateRedShow();
  WhileShown::Of(this).Listen(enumGameEvent::UI_CampRefresh_Event, {this, &CampRedControl::RedShow});
}

void CampRedControl::UpdateRedShow() {
  if (redObject) redObject->SetActive(CampMgr::Inst().HasShowBonus());
}

void CampRedControl::RedShow(const Any& change) {
  const auto refresh = As<CampMgr::CampRetnObj>(change);
  // Other kinds of camp refresh, and payloads of another type, leave the dot as it is.
  if (refresh && refresh->type == CampMgr::CampRetnType::DividentFlag) UpdateRedShow();
}

}  // namespace kelm

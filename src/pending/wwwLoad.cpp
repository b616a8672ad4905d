/*
 * Publishes the created component through msInst and answers both loads with true, before they
 * return.
 */
#include "login/wwwLoad.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(wwwLoad, Component);

void wwwLoad::OnCreated() { msInst = this; }
void wwwLoad::LoadLoginVer(LoadRetn loadRetn) { loadRetn(true); }
void wwwLoad::LoadNoticeText(LoadRetn loadRetn) { loadRetn(true); }

}  // namespace kelm

/*
 * Each method has an empty body: the bool updates return false, and showing, hiding or resetting
 * the view changes nothing here.
 */
#include "world/presentation/plates/sp2dTopInfoRemoterPlayer.h"

namespace kelm {

void sp2dTopInfoRemoterPlayer::OnInit() {}
bool sp2dTopInfoRemoterPlayer::UpdateHp() { return {}; }
bool sp2dTopInfoRemoterPlayer::UpdateName() { return {}; }
void sp2dTopInfoRemoterPlayer::ShowBeatBack(bool) {}
void sp2dTopInfoRemoterPlayer::SetDefaultView() {}
void sp2dTopInfoRemoterPlayer::onInitShow() {}
void sp2dTopInfoRemoterPlayer::OnSetVisible(bool) {}

}  // namespace kelm

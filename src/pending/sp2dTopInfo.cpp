#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

sp2dTopInfo::sp2dTopInfo() = default;
void sp2dTopInfo::OnInit() {}
void sp2dTopInfo::updateAll() {}
bool sp2dTopInfo::UpdateHp() { return {}; }
bool sp2dTopInfo::UpdateName() { return {}; }
bool sp2dTopInfo::UpdateNPC() { return {}; }
bool sp2dTopInfo::UpdateTitle() { return {}; }
bool sp2dTopInfo::UpdateUnion() { return {}; }
void sp2dTopInfo::ShowBeatBack(bool) {}
void sp2dTopInfo::SetGuildActivityNpcHeadTime() {}
void sp2dTopInfo::SetDefaultView() {}
void sp2dTopInfo::ShowEfx() {}
void sp2dTopInfo::ReSet() {}
void sp2dTopInfo::Destroy() {}
bool sp2dTopInfo::OnLoadComplete(const Ref<Node>&) { return {}; }
void sp2dTopInfo::OnSetVisible(bool) {}
void sp2dTopInfo::onInitShow() {}

}  // namespace kelm

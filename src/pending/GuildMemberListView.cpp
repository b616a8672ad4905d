#include "features/guild/windows/GuildMemberListView.h"

#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/UIGuild.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildMemberListView, Component);

// Until the member page is built, the window goes back to the hall that asked for it.
void GuildMemberListView::Init(ListType) {
  Log::Info("the guild's member page is not built yet");
  UIUtility::WaitOpen();
  if (UIGuild::Instance) UIGuild::Instance->CloseUI();
}
void GuildMemberListView::Hide() { SetActive(false); }
void GuildMemberListView::Jurisdiction() {}
void GuildMemberListView::ClearApplyList() {}
void GuildMemberListView::ReFreshMemberList() {}
void GuildMemberListView::Back() {
  Hide();
  GuildData::Inst().UnionHallReq();
}

}  // namespace kelm

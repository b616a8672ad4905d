/*
 * Pages through guilds, listed or searched for, and lets the player join, found or contact one.
 * Requests go out through GuildData, and Init takes the page numbers and the rows from its
 * UnionListPageData. CurrentMode decides between the joining buttons and the contact button, and
 * CurrentListMode whether turning a page repeats the search or the plain list. A selected row is
 * kept as an index, which Chosen looks up in the page data when a button needs the guild.
 */
#include "features/guild/windows/GuildList.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/UIGuild.h"
#include "features/social/SocialMgr.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(GuildList, Component,
          FIELDS(LIGuild, BLeft, BRight, LInput, BSearch, BJoin, BOneKeyJoin, BCreate, BContact, LPage, LNotice,
                 LNoticeDefault),
          HANDLERS(PrevEvent, NextEvent, SearchEvent, JoinEvent, OneKeyJoinEvent, CreateEvent, ContactEvent));

namespace {

constexpr int kMsgOtherCamp = 100470;
constexpr int kMsgLevelTooLow = 100089;

// The guilds of the shown page, in the server's order.
List<Ptr<ProtoBuf::UnionProto>> PageGuilds() {
  List<Ptr<ProtoBuf::UnionProto>> guilds;
  const auto& page = GuildData::Inst().UnionListPageData;
  if (!page || !page->has_lst()) return guilds;
  for (const ProtoBuf::UnionProto& guild : page->lst().union_lst()) guilds.Add(New<ProtoBuf::UnionProto>(guild));
  return guilds;
}

uint32_t OwnGuildId() {
  const auto hall = GuildData::Inst().UnionHallData();
  // 0 stands for having no guild.
  return hall && hall->has_info() ? hall->info().union_id() : 0;
}

}  // namespace

void GuildList::Init() {
  // An index from the former page would point at another guild on this one, so the choice is
  // dropped first.
  CurrentGuildIndex = -1;
  const auto& page = GuildData::Inst().UnionListPageData;
  CurrentPage = page ? page->page_index() : 0;
  TotalPage = page ? page->page_total() : 0;
  LIGuild->m_selIndexRes += {this, &GuildList::GuildListEvent};
  LIGuild->selIndex = 0;
  LIGuild->ShowNewItems(PageGuilds(), ItemContainer::kNoneYet);
  LNotice->SetText("");
  LPage->SetText(Format("{0}/{1}", CurrentPage, TotalPage));
  if (CurrentMode == Mode::GUILD) {
    ShowGuildMode();
  } else {
    ShowNoGuildMode();
  }
  // Has to follow ShowGuildMode, which switches the contact button on unconditionally; this hides
  // it again until a guild other than the player's own is chosen.
  checkBContactState();
  Show();
}

void GuildList::ReFresh() {
  LIGuild->clickSelIndex = ItemContainer::kNoneYet;
  LIGuild->ShowItems(PageGuilds());
}

void GuildList::Jurisdiction() {}

void GuildList::Back() {
  Hide();
  GuildData::Inst().UnionMemberListReq();
}

void GuildList::Show() { SetActive(true); }

void GuildList::Hide() { SetActive(false); }

void GuildList::ShowNoGuildMode() {
  BJoin->SetActive(true);
  BOneKeyJoin->SetActive(true);
  BCreate->SetActive(true);
  BContact->SetActive(false);
  LNoticeDefault->SetActive(true);
}

void GuildList::ShowGuildMode() {
  BJoin->SetActive(false);
  BOneKeyJoin->SetActive(false);
  BCreate->SetActive(false);
  BContact->SetActive(true);
  LNoticeDefault->SetActive(false);
}

const ProtoBuf::UnionProto* GuildList::Chosen() const {
  const auto& page = GuildData::Inst().UnionListPageData;
  // No choice, no page and an index past the page's end all give null, so callers have one case to
  // handle.
  if (CurrentGuildIndex < 0 || !page || !page->has_lst()) return nullptr;
  const auto& guilds = page->lst().union_lst();
  return guilds.HasIndex(CurrentGuildIndex) ? &guilds[CurrentGuildIndex] : nullptr;
}

void GuildList::checkBContactState() {
  if (CurrentMode != Mode::GUILD) return;
  const ProtoBuf::UnionProto* guild = Chosen();
  BContact->SetActive(guild && guild->union_id() != OwnGuildId());
}

void GuildList::GuildListEvent(int index, const Any& data) {
  const auto guild = As<ProtoBuf::UnionProto>(data);
  // An item that is not a guild leaves the notice and the choice as they were.
  if (!guild) return;
  LNotice->SetText(guild->notice());
  LNoticeDefault->SetActive(false);
  CurrentGuildIndex = index;
  checkBContactState();
}

void GuildList::RequestPage() {
  // CurrentPage must already hold the wanted page; turning pages in a search sends the name again.
  if (CurrentListMode == ListMode::QUERY) {
    GuildData::Inst().UnionQueryReq(CurrentSearchGuildName, CurrentPage);
  } else {
    GuildData::Inst().UnionListReq(CurrentPage);
  }
}

void GuildList::PrevEvent() {
  // Pages count from 1: on page 3 this asks for page 2, on page 1 it sends nothing.
  if (CurrentPage <= 1) return;
  --CurrentPage;
  RequestPage();
}

void GuildList::NextEvent() {
  // Without page data both numbers are 0, so this stops there as well as on the last page.
  if (CurrentPage >= TotalPage) return;
  ++CurrentPage;
  RequestPage();
}

void GuildList::SearchEvent() {
  CurrentSearchGuildName = LInput->GetText();
  // An empty field asks for the plain list. Both requests start at page 1, since the page reached
  // before means nothing in a new result.
  if (CurrentSearchGuildName.empty()) {
    GuildData::Inst().UnionListReq(1);
  } else {
    GuildData::Inst().UnionQueryReq(CurrentSearchGuildName, 1);
  }
}

void GuildList::JoinEvent() {
  const ProtoBuf::UnionProto* guild = Chosen();
  if (!guild) return;
  const auto self = GameData::playerProperty();
  if (!self) return;
  // Camp and level are tested here so that a refusal is told at once and no request goes out. With
  // a limit of 40, level 39 is turned away and level 40 may apply.
  if (static_cast<uint32_t>(guild->camp_id()) != self->campID()) return AlertMgr::Inst().ShowMsg(kMsgOtherCamp);
  if (static_cast<int64_t>(self->level()) < guild->lev_limit()) return AlertMgr::Inst().ShowMsg(kMsgLevelTooLow);
  GuildData::Inst().UnionJoinReq({guild->union_id()});
}

// Sends an empty list of ids where JoinEvent sends one, so no row has to be chosen.
void GuildList::OneKeyJoinEvent() { GuildData::Inst().UnionJoinReq({}); }

void GuildList::CreateEvent() {
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildCreate();
}

void GuildList::ContactEvent() {
  const ProtoBuf::UnionProto* guild = Chosen();
  // The same test as for the button's visibility, so the player's own guild is ruled out here too.
  if (!guild || guild->union_id() == OwnGuildId()) return;
  SocialMgr::Inst().OpenSocial(guild->leader_cid(), guild->leader_name());
}

}  // namespace kelm

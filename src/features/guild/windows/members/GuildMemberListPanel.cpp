/*
 * Shows the stored member list, whole or narrowed by a search, and sorts it by column. The data
 * stays in the guild store; the panel keeps only the ids a search found, and looks the members up
 * anew for each binding. Sorting reorders those ids, or the stored list itself when there is no
 * search, and then binds the rows again. Touching a row hands that member to the management panel,
 * while the other buttons end in requests through the guild data.
 */
#include "features/guild/windows/members/GuildMemberListPanel.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/members/GMLPManagementOpPanel.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(GuildMemberListPanel, Component, FIELDS(LIMember, TopArrow, BQuit, BCoup, BGuildList, ManagementOpPanel),
          HANDLERS(QuitEvent, CoupEvent, GuildListEvent, SortByName, SortByLevel, SortByPower, SortByContribution,
                   SortByTotalContribution, SortByUsableContribution, SortByPost, SortByLeaveTime));

namespace {

using Member = ProtoBuf::UnionMemInfoProto;

constexpr int kMsgPresidentCannotQuit = 100384;
constexpr int kMsgPresidentCannotCoup = 100391;
constexpr int kMsgReallyQuit = 100469;
constexpr int kMsgNoMatch = 100492;
constexpr uint64_t kOnline = 1;

GuildData& Guilds() { return GuildData::Inst(); }

template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Folds ASCII letters only; the bytes of other characters pass through unchanged.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names in the reader's order: letters before case, then the exact text. It folds as it goes, for a sort of a
// large guild compares many names.
int CompareNames(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared as unsigned, for a plain char may be negative and would then put non-ASCII bytes
    // before the letters.
    const auto x = static_cast<unsigned char>(Folded(a[i]));
    const auto y = static_cast<unsigned char>(Folded(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With equal beginnings the shorter name comes first. Names that differ only in case fall
  // through to the exact text, so "Anna" precedes "anna", while "anna" precedes "Bob" despite the
  // capital's smaller code.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return Compare(a, b);
}

// An online member counts as the latest logout of all.
uint64_t LogoutKey(const Member& member) { return member.logout_time() == kOnline ? UINT64_MAX : member.logout_time(); }

// -1, 0 or +1 in the column's natural order, before the direction.
int CompareColumn(int column, const Member& a, const Member& b) {
  switch (column) {
    case 0:
      return CompareNames(a.name(), b.name());
    case 1:
      return Compare(a.level(), b.level());
    case 2:
      return Compare(a.fight(), b.fight());
    case 3:
      return Compare(a.week_contri(), b.week_contri());
    case 4:
      return Compare(a.history_contri(), b.history_contri());
    case 5:
      return Compare(a.use_contri(), b.use_contri());
    case 6:
      // Negated, so a smaller duty number counts as the higher post and comes first on the first
      // click, which sorts downwards.
      return -Compare(a.duty(), b.duty());
    case 7:
      // Negated as well: the first click puts the longest absent first and those online last, the
      // second click the reverse.
      return -Compare(LogoutKey(a), LogoutKey(b));
    default:
      return 0;
  }
}

// Points into the stored data rather than at a copy, so that a sort can write its order back. It
// is null before a member list has been stored, and is meant for use at once, not for keeping.
List<Member>* StoredMembers() {
  const auto members = Guilds().UnionMemberListData();
  return members ? &members->mutable_member_lst().mem_lst() : nullptr;
}

bool PlayerIsPresident() {
  const auto sync = Guilds().UnionSyncData();
  // Without sync data the player counts as not being president.
  return sync && sync->union_duty() == static_cast<int>(GuildData::GuildPost::President);
}

}  // namespace

List<Member> GuildMemberListPanel::CurrentDataList() const {
  const List<Member>* stored = StoredMembers();
  if (!stored) return {};
  if (!m_filter) return *stored;
  List<Member> shown;
  // The ids set the order, so a sorted search stays sorted. A member no longer in the stored list
  // drops out quietly, and the others show their latest figures.
  for (const uint64_t cid : *m_filter) {
    const int place = stored->FindIndex([&](const Member& member) { return member.cid() == cid; });
    if (place >= 0) shown.Add((*stored)[place]);
  }
  return shown;
}

void GuildMemberListPanel::Init(std::optional<List<Member>> filter) {
  CurrentCid = 0;
  ManagementOpPanel->Hide();
  if (filter) {
    // Made even for an empty result: a filter without ids shows nobody, while no filter at all
    // shows everyone.
    m_filter.emplace();
    for (const Member& member : *filter) m_filter->Add(member.cid());
  } else {
    m_filter.reset();
  }
  LIMember->m_selIndexRes += {this, &GuildMemberListPanel::MemberListEvent};
  Bind();
  // A new list starts with no sorted column, so the next click on any header sorts downwards.
  CurrentTopIndex = -1;
  InitArrow();
  Jurisdiction();
  Show();
}

void GuildMemberListPanel::Bind() {
  List<Ptr<Member>> cells;
  for (const Member& member : CurrentDataList()) cells.Add(New<Member>(member));
  LIMember->selIndex = 0;
  LIMember->ShowNewItems(cells, ItemContainer::kNoneYet);
}

void GuildMemberListPanel::InitArrow() {
  for (const Ref<Sprite>& arrow : TopArrow) arrow->GetNode()->SetActive(false);
}

// A first click on a column sorts it from high to low, and each further click on it turns the
// direction. Levels 10, 30, 20 become 30, 20, 10 and then 10, 20, 30. An index without an arrow is
// ignored.
void GuildMemberListPanel::SortList(int column) {
  if (!TopArrow.HasIndex(column)) return;
  InitArrow();
  const Ref<Sprite>& arrow = TopArrow[column];
  arrow->GetNode()->SetActive(true);
  bool flipped = true;
  if (column == CurrentTopIndex) {
    // The arrow's vertical scale is the only record of the direction: negative means downwards. A
    // positive one is therefore flipped now, and a negative one set upright.
    flipped = arrow->Scale().y > 0;
  } else {
    CurrentTopIndex = column;
  }
  const Vec2 scale = arrow->Scale();
  // Only the sign is set; the absolute value keeps the arrow's size whatever way it pointed
  // before.
  arrow->SetScale({scale.x, flipped ? -std::abs(scale.y) : std::abs(scale.y)});
  const int factor = flipped ? -1 : 1;
  List<Member> shown = CurrentDataList();
  shown.Sort([&](const Member& a, const Member& b) { return CompareColumn(column, a, b) * factor; });
  // Under a search only the ids take the new order, and the stored list keeps its own.
  if (m_filter) {
    m_filter->Clear();
    for (const Member& member : shown) m_filter->Add(member.cid());
  } else if (List<Member>* stored = StoredMembers()) {
    // With no search the stored list itself takes the order, for later searches and refreshes.
    *stored = shown;
  }
  Bind();
}

void GuildMemberListPanel::SortByName() { SortList(0); }
void GuildMemberListPanel::SortByLevel() { SortList(1); }
void GuildMemberListPanel::SortByPower() { SortList(2); }
void GuildMemberListPanel::SortByContribution() { SortList(3); }
void GuildMemberListPanel::SortByTotalContribution() { SortList(4); }
void GuildMemberListPanel::SortByUsableContribution() { SortList(5); }
void GuildMemberListPanel::SortByPost() { SortList(6); }
void GuildMemberListPanel::SortByLeaveTime() { SortList(7); }

void GuildMemberListPanel::Search(const std::string& name) {
  // An empty name ends the search and brings every member back.
  if (name.empty()) return Init();
  List<Member> found;
  if (const List<Member>* stored = StoredMembers()) {
    for (const Member& member : *stored) {
      if (Contains(member.name(), name)) found.Add(member);
    }
  }
  // Taken before the list is moved away. The message comes after the empty list is bound.
  const bool none = found.IsEmpty();
  Init(std::move(found));
  if (none) AlertMgr::Inst().ShowMsg(kMsgNoMatch);
}

// Binds the current figures again but leaves the search, the order and the arrow alone: a member
// whose post changed keeps their place until the next sort. The management panel is refreshed too,
// since its choices depend on posts.
void GuildMemberListPanel::ReFresh() {
  List<Ptr<Member>> cells;
  for (const Member& member : CurrentDataList()) cells.Add(New<Member>(member));
  LIMember->clickSelIndex = ItemContainer::kNoneYet;
  LIMember->ShowItems(cells);
  ManagementOpPanel->ReFresh();
}

void GuildMemberListPanel::Jurisdiction() { ManagementOpPanel->Jurisdiction(); }

void GuildMemberListPanel::Show() { SetActive(true); }

void GuildMemberListPanel::Hide() { SetActive(false); }

void GuildMemberListPanel::MemberListEvent(int, const Any& data) {
  const auto member = As<Member>(data);
  if (!member) return;
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  // The player's own row opens no panel, and CurrentCid keeps the member chosen before.
  if (self && member->cid() == self->GetActorId()) return;
  CurrentCid = member->cid();
  ManagementOpPanel->Init(*member);
}

void GuildMemberListPanel::QuitEvent() {
  if (PlayerIsPresident()) return AlertMgr::Inst().ShowMsg(kMsgPresidentCannotQuit);
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgReallyQuit, {this, &GuildMemberListPanel::ConfirmQuit});
}

void GuildMemberListPanel::ConfirmQuit(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) Guilds().UnionQuitReq();
}

void GuildMemberListPanel::CoupEvent() {
  if (PlayerIsPresident()) return AlertMgr::Inst().ShowMsg(kMsgPresidentCannotCoup);
  Guilds().UnionCoupInfoReq();
}

void GuildMemberListPanel::GuildListEvent() {
  auto& stack = Guilds().BackStack;
  // Adds the way back only when the stack holds a single entry. The addition makes it two, so
  // asking for the list again does not pile up further entries.
  if (stack.Count() == 1) stack.Add(GuildData::GuildViewName::MemberList);
  if (UIGuild::Instance) UIGuild::Instance->VGuildMemberList->Hide();
  GuildList::CurrentMode = GuildList::Mode::GUILD;
  Guilds().UnionListReq(1);
}

}  // namespace kelm

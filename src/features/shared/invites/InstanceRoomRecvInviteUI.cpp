/*
 * Gathers the room, team and guild invitations and the leader's call to follow into one list
 * sorted by arrival, and hands it to the row container. ShowData rebuilds the whole list; it runs
 * on opening, on notices that reach OnEvent, and from TimeShowData when a count has changed. It
 * leaves the counts in ilastcount1 to ilastcount4 for that comparison. A row's refusal sets
 * isRefuseItem, which the next ShowData takes and clears, closing the window if the three
 * libraries are empty.
 */
#include "features/shared/invites/InstanceRoomRecvInviteUI.h"

#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/team/FollowInviteItem.h"
#include "features/team/TeamInviteItem.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Team.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

constexpr int kRefused = 0;

int Count(const auto& library) { return library ? library->Count() : 0; }

}  // namespace

COMPONENT(InstanceRoomRecvInviteUI, IWin, FIELDS(itemContainer), HANDLERS(refuseAllBtn_OnClick, closeBtn_OnClick));

// Compared, not subtracted: the times are unsigned, so a large difference could come out with the
// wrong sign as an int.
int InstanceRoomRecvInviteUI::InviteItemCmp::operator()(const Ptr<InviteItem>& x, const Ptr<InviteItem>& y) const {
  if (x->time == y->time) return 0;
  return x->time < y->time ? -1 : 1;
}

void InstanceRoomRecvInviteUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  RoomMgr::Inst().InviteLib()->ClearOutTimeItem();
  UITeamMgr::Inst().TeamInviteLib()->ClearOutTimeItem();
  isFirst = true;
  ShowData();
  GameTimer::Inst().FreeTimer(m_timer);
  m_timer = GameTimer::Inst().CreateTimer({this, &InstanceRoomRecvInviteUI::TimeShowData}, 1, 1);
}

void InstanceRoomRecvInviteUI::Register() {
  IWin::Register();
  // The flag is static and outlives the window, so one left from an earlier showing could close
  // this one at its first empty refresh.
  isRefuseItem = false;
  Listen(enumGameEvent::Room, {this, &InstanceRoomRecvInviteUI::OnEvent});
  Listen(enumGameEvent::UI_Team_Event, {this, &InstanceRoomRecvInviteUI::OnEvent});
  Listen(enumGameEvent::UIGuildEvent, {this, &InstanceRoomRecvInviteUI::OnEvent});
  Listen(enumGameEvent::UI_RefuseInvite_Event, {this, &InstanceRoomRecvInviteUI::OnEvent});
}

void InstanceRoomRecvInviteUI::UnRegister() {
  GameTimer::Inst().FreeTimer(m_timer);
  IWin::UnRegister();
}

void InstanceRoomRecvInviteUI::OnEvent(const Any& notice) {
  if (const auto room = As<RoomMgr::RoomRetnObj>(notice)) {
    if (room->type == RoomMgr::RoomRetnType::ReplyInvite) ShowData();
  } else if (const auto team = As<UITeamMgr::TeamRetnObj>(notice)) {
    if (team->m_Type == UITeamMgr::TeamRetnType::InviteNotify) ShowData();
  } else if (const auto guild = As<GuildData::GuildUIEvent>(notice)) {
    if (guild->EventType == GuildData::GuildUIEventType::Invite) ShowData();
  } else {
    ShowData();
  }
}

void InstanceRoomRecvInviteUI::ShowData() {
  List<Ptr<InviteItem>> order;
  List<Any> boxed;
  // Fills two lists in step: order gives the common base for sorting, boxed keeps the concrete
  // type that a row casts back to.
  const auto add = [&](const auto& item) {
    order.Add(item);
    boxed.Add(Any(item));
  };
  const auto rooms = RoomMgr::Inst().InviteLib();
  const auto teams = UITeamMgr::Inst().TeamInviteLib();
  const auto guilds = GuildData::Instance().UnionInviteLib();
  for (const auto& item : *rooms) add(item);
  for (const auto& item : *teams) add(item);
  if (guilds) {
    for (const auto& item : *guilds) add(item);
  }
  const Ptr<FollowInviteItem> follow = UITeamMgr::Inst().nowInviteItem();
  if (follow) add(follow);
  ilastcount4 = follow ? 1 : 0;

  // Oldest first; the order of the boxed rows follows that of the invitations.
  List<int> positions;
  for (int i = 0; i < order.Count(); ++i) positions.Add(i);
  // Sorts indices, so that both lists can be read in the same order: arrival times 30, 10, 20 give
  // positions 1, 2, 0.
  positions.Sort([&](int a, int b) { return InviteItemCmp()(order[a], order[b]); });
  list.Clear();
  for (const int i : positions) list.Add(boxed[i]);

  // Only the first fill after opening sets the folds; later refreshes keep what the player opened.
  // It comes before the binding, as the rows read isOpen when they are bound.
  if (isFirst) {
    for (const auto& item : order) item->isOpen = false;
    if (!positions.IsEmpty()) order[positions[0]]->isOpen = true;
    isFirst = false;
  }
  itemContainer->m_selIndexRes += {this, &InstanceRoomRecvInviteUI::UpdateList};
  itemContainer->BindData(list);
  itemContainer->Show();

  ilastcount1 = Count(rooms);
  ilastcount2 = Count(teams);
  ilastcount3 = Count(guilds);
  // The exchange stands first so that each refresh clears the flag, even one that finds
  // invitations left and keeps the window open.
  if (std::exchange(isRefuseItem, false) && ilastcount1 + ilastcount2 + ilastcount3 == 0) {
    UIMgr::Inst().Close(WinID::RecvRoomInvite);
  }
}

void InstanceRoomRecvInviteUI::UpdateList(int, const Any&) { itemContainer->Show(); }

void InstanceRoomRecvInviteUI::TimeShowData() {
  const auto rooms = RoomMgr::Inst().InviteLib();
  const auto teams = UITeamMgr::Inst().TeamInviteLib();
  const auto guilds = GuildData::Instance().UnionInviteLib();
  rooms->ClearOutTimeItem();
  teams->ClearOutTimeItem();
  if (guilds) guilds->ClearOutTimeItem();
  const int follow = UITeamMgr::Inst().nowInviteItem() ? 1 : 0;
  // The kinds are compared one by one, since a room expiring as a team invitation arrives leaves
  // the total unchanged. With equal counts the rows are not bound again.
  if (Count(rooms) != ilastcount1 || Count(teams) != ilastcount2 || Count(guilds) != ilastcount3 ||
      follow != ilastcount4) {
    ShowData();
  }
}

void InstanceRoomRecvInviteUI::refuseAllBtn_OnClick() {
  const auto rooms = RoomMgr::Inst().InviteLib();
  // Expired invitations get no reply. Clearing waits until the loop is over, because it takes
  // items out of the list being walked.
  for (const auto& room : *rooms) {
    if (!room->isOutTime()) {
      RoomMgr::Inst().RequestRoomReplyInvite(false, room->info->dupid, room->info->roomid, &room->info->pwd);
    }
  }
  rooms->ClearOutTimeItem();
  const auto teams = UITeamMgr::Inst().TeamInviteLib();
  for (const auto& team : *teams) {
    if (!team->isOutTime() && team->memInfo) {
      UITeamMgr::Inst().RequestInviteJoinEcho(team->memInfo->playerId(), kRefused, team->memInfo->teamId());
    }
  }
  teams->ClearOutTimeItem();
  // No refusal request is made here for guild invitations or for the call to follow.
  if (const auto guilds = GuildData::Instance().UnionInviteLib()) guilds->ClearAllToCache();
  if (const Ptr<FollowInviteItem> follow = UITeamMgr::Inst().nowInviteItem()) follow->set_isShow(false);
}

void InstanceRoomRecvInviteUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::RecvRoomInvite); }

}  // namespace kelm

/*
 * Runs two windows on one pattern: Open subscribes to an event of GuildCombatMgr and requests the
 * list, the event redraws the window from the manager's data, and Close unsubscribes. Both find
 * the player's guild by SUID and show it in a row of its own, hidden when the guild is not in the
 * list. The sign-up window also keeps that guild in the main list, whereas the enter window takes
 * its pairing out.
 */
#include "features/guild/war/UIGuildCombatSignUp.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIGuildCombatSignUpItem, BaseItem,
          FIELDS(rankIcon, rankNum, guildCampIcon, guildName, leaderName, level, members, points, fight));
COMPONENT(UIGuildCombatSignUp, IWin, FIELDS(list, selfInfo), HANDLERS(OnClickClose, OnClickSignUp));
COMPONENT(UIGuildCombatInfoItem, BaseItem, FIELDS(t1, t2));
COMPONENT(UIGuildCombatEnter, IWin, FIELDS(desc, list, self), HANDLERS(OnClickEnter, OnClickClose));

// --- Signing up.

// The list shows the signed-up guilds in their order, so a cell's place is its rank.
void UIGuildCombatSignUpItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto entry = As<ProtoBuf::UnionWarEnrollProto>(data);
  if (!entry) return;
  UIUtility::SetRank(rankIcon, rankNum, index + 1);
  guildName->SetText(entry->unionName());
  leaderName->SetText(entry->leaderName());
  level->SetText(ToText(entry->level()));
  members->SetText(ToText(entry->count()));
  points->SetText(ToText(entry->score()));
  fight->SetText(ToText(entry->fight()));
}

void UIGuildCombatSignUp::Open(const Ptr<IWinParam>& winParam) {
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  // The subscription comes before the request, so the answer finds a listener however soon it
  // arrives. Close takes it off again, so the two must stay paired.
  war.OnRevSignedList += {this, &UIGuildCombatSignUp::RefreshList};
  war.ReqSignedList();
  IWin::Open(winParam);
  // The own row stays hidden until a list arrives that holds the player's guild.
  selfInfo->GetNode()->SetActive(false);
}

void UIGuildCombatSignUp::Close() {
  GuildCombatMgr::Inst().OnRevSignedList -= {this, &UIGuildCombatSignUp::RefreshList};
  IWin::Close();
}

void UIGuildCombatSignUp::OnClickClose() { UIMgr::Inst().Close(WinID::GuildCombatSignup); }

void UIGuildCombatSignUp::OnClickSignUp() { GuildCombatMgr::Inst().ReqSignup(); }

void UIGuildCombatSignUp::RefreshList() {
  const GuildCombatMgr& war = GuildCombatMgr::Inst();
  list->ShowNewItems(war.SignedList, ItemContainer::kNone);
  const uint32_t own = war.SUID();
  // The place found here is also the index handed to the own row, so its rank agrees with the
  // guild's cell in the list: place 2 shows rank 3 in both.
  const int place =
      war.SignedList.FindIndex([&](const ProtoBuf::UnionWarEnrollProto& entry) { return entry.unionId() == own; });
  selfInfo->GetNode()->SetActive(place >= 0);
  if (place >= 0) selfInfo->BindData(war.SignedList[place], place);
}

// --- Entering.

void UIGuildCombatInfoItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto match = As<ProtoBuf::UnionWarMatchProto>(data);
  // Data of another type leaves the two names as they were.
  if (!match) return;
  t1->SetText(match->unionNameRed());
  t2->SetText(match->unionNameBlue());
}

void UIGuildCombatEnter::Open(const Ptr<IWinParam>& winParam) {
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  // Subscribed ahead of the request, as in the sign-up window, and removed in Close.
  war.OnRevMatchList += {this, &UIGuildCombatEnter::RefreshUI};
  war.ReqMathlist();
  self->GetNode()->SetActive(false);
  IWin::Open(winParam);
  const auto rules = ConfigMgr::GetUiActivityUICfg(kRulesText);
  // Without a config row for the rules the description is emptied, so no earlier text stays in it.
  desc->SetText(rules ? Utility::changeEnterString(rules->notesContent) : std::string());
}

void UIGuildCombatEnter::Close() {
  GuildCombatMgr::Inst().OnRevMatchList -= {this, &UIGuildCombatEnter::RefreshUI};
  IWin::Close();
}

void UIGuildCombatEnter::OnClickEnter() { GuildCombatMgr::Inst().ReqEnter(); }

void UIGuildCombatEnter::OnClickClose() { UIMgr::Inst().Close(WinID::GuildCombatEnter); }

void UIGuildCombatEnter::RefreshUI() {
  const GuildCombatMgr& war = GuildCombatMgr::Inst();
  // Taken by value, because the steps below remove one pairing and may move another, and these
  // changes serve the display alone.
  List<ProtoBuf::UnionWarMatchProto> matches = war.matchList;
  const uint32_t own = war.SUID();
  // The player's guild may stand on either side of its pairing, so both ids are compared.
  const int mine = matches.FindIndex([&](const ProtoBuf::UnionWarMatchProto& match) {
    return match.unionIdBlue() == own || match.unionIdRed() == own;
  });
  self->GetNode()->SetActive(mine >= 0);
  // The own pairing is bound before it is removed, since its index is valid only until then.
  // Removing it keeps it from showing twice.
  if (mine >= 0) {
    self->BindData(matches[mine]);
    matches.RemoveAt(mine);
  }
  // A pairing with an empty name on one side has no opponent and goes to the end of the list. The
  // search runs after the own pairing is out, so that one keeps its separate row even without an
  // opponent. For pairings A, B, C with B alone, the list becomes A, C, B.
  const int alone = matches.FindIndex([](const ProtoBuf::UnionWarMatchProto& match) {
    return match.unionNameBlue().empty() || match.unionNameRed().empty();
  });
  if (alone >= 0) matches.Add(matches.RemoveAt(alone));
  list->ShowNewItems(matches, ItemContainer::kNone);
}

}  // namespace kelm

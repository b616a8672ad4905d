/*
 * Fills the result window once, from the message in its open parameter. The winner's id is
 * compared with the player's guild to give an Outcome, whose number then picks the banner and the
 * reward. The player's place in the member list decides in turn whether the own row shows and
 * whether a win earns the bonus item. The same item class draws the rows of the list and the
 * player's own row.
 */
#include "features/guild/war/UIGuildCombatResult.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(UIGuildCombatResultInfo, Component, FIELDS(icon, gname, glevel, gfight));
COMPONENT(UIGuildCombatResultItem, BaseItem, FIELDS(rank, pname, pkill, pComboKill, pRes));
COMPONENT(UIGuildCombatResult, IWin, FIELDS(result, left, right, list, selfInfo, rewards), HANDLERS(OnClickClose));

// A badge id that the list does not hold shows the badge as it was.
void UIGuildCombatResultInfo::Bind(const ProtoBuf::UnionWarSituationSimple& data) {
  const auto& badges = GuildData::Inst().GuildBadgeList;
  if (data.iconId() < static_cast<uint32_t>(badges.Count())) icon->Init(badges[static_cast<int>(data.iconId())]);
  gname->SetText(data.unionName());
  glevel->SetText(ToText(data.level()));
  gfight->SetText(ToText(data.fight()));
}

void UIGuildCombatResultItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto member = As<ProtoBuf::UnionWarMember>(data);
  if (!member) return;
  // The index counts from zero and the rank from one, so the first member shows 1.
  rank->SetText(ToText(index + 1));
  pname->SetText(member->charName());
  pkill->SetText(ToText(member->killNum()));
  pComboKill->SetText(ToText(member->maxContinuousKill()));
  pRes->SetText(ToText(member->resourceNum()));
}

void UIGuildCombatResult::Open(const Ptr<IWinParam>& winParam) {
  const auto param = As<RetWinParam>(winParam);
  // Leaves before the base Open runs, so without a result none of the window's contents are
  // touched.
  if (!param) return;
  IWin::Open(winParam);
  const ProtoBuf::DupUnionWarResultProto& data = param->data;
  const uint32_t own = GuildCombatMgr::Inst().SUID();
  // A winner id of 0 means a draw and is tested first, ahead of the comparison with the own guild.
  // With an own id of 7, a winner of 7 gives kWin and a winner of 9 gives kDefeat.
  const Outcome outcome = data.winUnionId() == 0 ? kDraw : data.winUnionId() == own ? kWin : kDefeat;
  // The banners must lie in the order of Outcome, since a banner's index is compared with the
  // outcome's number.
  for (int i = 0; i < result.Count(); ++i) result[i]->SetActive(i == outcome);
  // A side absent from the message is bound as an empty one, so its labels are still written and
  // keep nothing from an earlier result.
  left->Bind(data.has_blueSide() ? data.blueSide() : ProtoBuf::UnionWarSituationSimple());
  right->Bind(data.has_redSide() ? data.redSide() : ProtoBuf::UnionWarSituationSimple());
  list->ShowNewItems(data.member(), ItemContainer::kNone);

  const auto self = GameData::playerProperty();
  const uint64_t me = self ? self->id : 0;
  // The place counts from zero and is negative when the player is not in the list. It serves as
  // the own row's index and in the bonus test below: place 9 shows rank 10 and still counts among
  // the first ten.
  const int place =
      data.member().FindIndex([&](const ProtoBuf::UnionWarMember& member) { return member.charId() == me; });
  selfInfo->GetNode()->SetActive(place >= 0);
  if (place >= 0) selfInfo->BindData(data.member()[place], place);

  List<Ptr<BagItem>> items;
  if (const auto row = GuildCombatMgr::Inst().Config()) {
    // Both arrays follow the order of Outcome, draw, win, defeat, so kWin, which is 1, picks the
    // win item and its count. A change to the enum's order has to be made here and in the banners
    // too. Without a config row this reward is left out, while the bonus below can still be added.
    const int ids[] = {row->guildwarDrawItem, row->guildwarWinItem, row->guildwarLoseItem};
    const int counts[] = {row->guildwarDrawNum, row->guildwarWinNum, row->guildwarLoseNum};
    items.Add(
        BagMgr::Inst().NewBagItemFromId2(static_cast<uint64_t>(ids[outcome]), counts[outcome], ItemBindType::OutBind));
  }
  // Only a place among the first ten earns the bonus; a player missing from the list has none.
  if (outcome == kWin && place >= 0 && place <= kTopTen) {
    items.Add(BagMgr::Inst().NewBagItemFromId(kTopTenItem, 0, ItemBindType::OutBind));
  }
  rewards->ShowNewItems(items, ItemContainer::kNone);
}

void UIGuildCombatResult::OnClickClose() { UIMgr::Inst().Close(WinID::GuildCombatResult); }

}  // namespace kelm

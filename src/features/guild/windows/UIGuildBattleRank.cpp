/*
 * Fills the score board from the last battle info that GuildActivity stored. Opening the window
 * hides the tip and then runs the same Fill twice, the light side into the left column and the
 * dark side into the right. Nothing here sends a request or listens for a new board, so the stored
 * info has to be there before the window opens.
 */
#include "features/guild/windows/UIGuildBattleRank.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "protocol/Activities.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIGuildBattleRank, IWin,
          FIELDS(PTip, LScoreL, LScoreR, LGuildNameL, LGuildNameR, LMasterNameL, LMasterNameR, LGuildLevelL,
                 LGuildLevelR, LGuildMemberNumL, LGuildMemberNumR, LGuildPowerL, LGuildPowerR, GuildBadgeL, GuildBadgeR,
                 LiL, LiR),
          HANDLERS(CloseUI, ShowTip, HideTip));

namespace {

// The widgets of one column, grouped so that Fill can serve both sides. The members are set by
// position in InitView, so their order here must match the order of the lists there.
struct Side {
  Ref<sp2dUILabel> score, name, master, level, members, power;
  Ref<GuildBadge> badge;
  Ref<ListItemContainer> list;
};

void Fill(const Side& side, const ProtoBuf::LostCityUnionInfoProto& guild,
          const List<ProtoBuf::LostCityCharInfoProto>& players) {
  side.score->SetText(ToText(guild.score()));
  side.name->SetText(guild.union_name());
  side.master->SetText(guild.leader_name());
  side.level->SetText(ToText(guild.union_lv()));
  side.members->SetText(ToText(guild.union_mem()));
  side.power->SetText(ToText(guild.fight()));
  const List<GuildData::BadgeData>& badges = GuildData::Inst().GuildBadgeList;
  const int icon = static_cast<int>(guild.icon_id());
  // The icon id is an index into the badge list. One outside it hides the badge, which would
  // otherwise go on showing the guild of an earlier board.
  side.badge->GetNode()->SetActive(badges.HasIndex(icon));
  if (badges.HasIndex(icon)) side.badge->Init(badges[icon]);
  List<Ptr<ProtoBuf::LostCityCharInfoProto>> rows;
  // Each row is copied into an object of its own, so the list's items do not point into the stored
  // board.
  for (const auto& player : players) rows.Add(New<ProtoBuf::LostCityCharInfoProto>(player));
  side.list->ShowNewItems(rows, 0);
}

}  // namespace

void UIGuildBattleRank::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
}

void UIGuildBattleRank::InitView() {
  PTip->SetActive(false);
  static const ActivityLostCityInfoRsp kNone;
  const auto& stored = GuildActivity::Inst().ActivityLostCityRankInfo;
  // With no stored board an empty message stands in: the numbers read 0, the names are empty and
  // both lists have no rows. A side without guild info falls back in the same way, while its
  // players are still listed.
  const ActivityLostCityInfoRsp& board = stored ? *stored : kNone;
  static const ProtoBuf::LostCityUnionInfoProto kNoGuild;
  Fill({LScoreL, LGuildNameL, LMasterNameL, LGuildLevelL, LGuildMemberNumL, LGuildPowerL, GuildBadgeL, LiL},
       board.has_light_union_info() ? board.light_union_info() : kNoGuild, board.light_char_info());
  Fill({LScoreR, LGuildNameR, LMasterNameR, LGuildLevelR, LGuildMemberNumR, LGuildPowerR, GuildBadgeR, LiR},
       board.has_dark_union_info() ? board.dark_union_info() : kNoGuild, board.dark_char_info());
}

void UIGuildBattleRank::CloseUI() { UIMgr::Inst().Close(WinID::GuildBattleRank); }

void UIGuildBattleRank::ShowTip() { PTip->SetActive(true); }

void UIGuildBattleRank::HideTip() { PTip->SetActive(false); }

}  // namespace kelm

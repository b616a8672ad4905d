/*
 * Shows the guild ranking out of the score data that GuildActivity holds. InitComponent writes the
 * own guild's line and then lists every guild; the two button handlers only switch between the
 * full list and the camp's. Both lists are built anew from the same stored data through Rows, so
 * switching sends no request.
 */
#include "features/guild/windows/cloud/CloudGuildRank.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(CloudGuildRank, SBasePanel, FIELDS(LI, BAll, BCamp, LMyNO, LMyName, LMyLevel, LMyScore),
          HANDLERS(AllEvent, CampEvent));

namespace {

constexpr int kMsgUnranked = 100193;

// Copies the rows that the given test keeps, in the order they were stored. With no data, or data
// without a ranking, the list comes back empty. The copies keep the list's items independent of
// the stored message.
List<Ptr<ProtoBuf::UnionScoreRankProto>> Rows(const auto& keep) {
  List<Ptr<ProtoBuf::UnionScoreRankProto>> rows;
  const auto& data = GuildActivity::Inst().GuildScoreData;
  if (!data || !data->has_union_rank()) return rows;
  for (const auto& row : data->union_rank().rank()) {
    if (keep(row)) rows.Add(New<ProtoBuf::UnionScoreRankProto>(row));
  }
  return rows;
}

}  // namespace

void CloudGuildRank::InitComponent() {
  const auto& data = GuildActivity::Inst().GuildScoreData;
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const auto hall = GuildData::Inst().UnionHallData();
  // The unranked text goes in first and is replaced below only by a rank above 0, so missing data
  // and a rank of 0 both leave it standing.
  LMyNO->SetText(Utility::getMsgContentFromId(kMsgUnranked));
  LMyName->SetText(me ? me->unionName : std::string());
  LMyLevel->SetText(ToText(hall && hall->has_mgr() ? hall->mgr().hall_lev() : 0));
  LMyScore->SetText(ToText(data ? data->self_union_score() : uint64_t{0}));
  if (data && data->self_union_rank() > 0) LMyNO->SetText(ToText(data->self_union_rank()));
  ShowAll();
}

void CloudGuildRank::ShowAll() {
  LI->ShowNewItems(Rows([](const auto&) { return true; }), ItemContainer::kNone);
  // The two button nodes swap together with the list: after either method exactly one of them is
  // active.
  BAll->GetNode()->SetActive(true);
  BCamp->GetNode()->SetActive(false);
}

void CloudGuildRank::ShowCamp() {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // Without player data the filter looks for camp 0.
  const int camp = me ? static_cast<int>(me->campID()) : 0;
  LI->ShowNewItems(Rows([camp](const auto& row) { return row.camp() == camp; }), ItemContainer::kNone);
  BAll->GetNode()->SetActive(false);
  BCamp->GetNode()->SetActive(true);
}

void CloudGuildRank::AllEvent() { ShowAll(); }

void CloudGuildRank::CampEvent() { ShowCamp(); }

}  // namespace kelm

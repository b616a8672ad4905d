/*
 * Shows the ranking of single players out of the personal score data that GuildActivity holds. The
 * player's own line mixes two sources: name, level and guild come from the player's properties,
 * score and rank from the score data. Either may be missing, and its labels then show empty text,
 * 0 or the unranked message.
 */
#include "features/guild/windows/cloud/CloudPersonRank.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildActivity.h"
#include "protocol/Guild.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(CloudPersonRank, SBasePanel, FIELDS(LI, BAll, BGuild, LMyNO, LMyName, LMyLevel, LMyGuild, LMyScore),
          HANDLERS(AllEvent, GuildEvent));

namespace {

constexpr int kMsgUnranked = 100193;

// The test sees the stored rows, and only those it keeps are copied. Ranks are not renumbered, so
// a filtered list shows each player's place among everyone.
List<Ptr<ProtoBuf::UnionCharScoreRankProto>> Rows(const auto& keep) {
  List<Ptr<ProtoBuf::UnionCharScoreRankProto>> rows;
  const auto& data = GuildActivity::Inst().PersonScoreData;
  if (!data || !data->has_all_rank()) return rows;
  for (const auto& row : data->all_rank().rank()) {
    if (keep(row)) rows.Add(New<ProtoBuf::UnionCharScoreRankProto>(row));
  }
  return rows;
}

}  // namespace

void CloudPersonRank::InitComponent() {
  const auto& data = GuildActivity::Inst().PersonScoreData;
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  LMyNO->SetText(Utility::getMsgContentFromId(kMsgUnranked));
  LMyName->SetText(me ? me->name : std::string());
  LMyLevel->SetText(ToText(me ? me->level() : 0u));
  LMyGuild->SetText(me ? me->unionName : std::string());
  LMyScore->SetText(ToText(data ? data->self_score() : 0));
  // A rank of 0 or less counts as unranked and leaves the message written above.
  if (data && data->self_rank() > 0) LMyNO->SetText(ToText(data->self_rank()));
  ShowAll();
}

void CloudPersonRank::ShowAll() {
  LI->ShowNewItems(Rows([](const auto&) { return true; }), ItemContainer::kNone);
  BAll->GetNode()->SetActive(true);
  BGuild->GetNode()->SetActive(false);
}

void CloudPersonRank::ShowGuild() {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // Guild mates are matched by guild id rather than by name; without player data the id looked for
  // is 0.
  const uint32_t guild = me ? me->unionID() : 0;
  LI->ShowNewItems(Rows([guild](const auto& row) { return row.union_id() == guild; }), ItemContainer::kNone);
  BAll->GetNode()->SetActive(false);
  BGuild->GetNode()->SetActive(true);
}

// The handlers only pass on to the Show methods, the first of which InitComponent also uses for
// the opening list.
void CloudPersonRank::AllEvent() { ShowAll(); }

void CloudPersonRank::GuildEvent() { ShowGuild(); }

}  // namespace kelm

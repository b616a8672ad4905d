/*
 * Shows the guild's ranked senders and, apart from the list, the player's own line. InitComponent
 * copies the entries out of the last reply held by GuildData, fills the list, then writes the
 * player's line as if unranked and replaces it when an entry bears the player's name.
 */
#include "features/guild/windows/supplies/GuildSuppliesPresentRank.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(GuildSuppliesPresentRank, SBasePanel,
          FIELDS(LIPresentRank, LMyNO, LMyName, LMyPresentNum, LMyPresentValue, IMGMyProf));

namespace {
constexpr int kMsgNotRanked = 100193;
}

void GuildSuppliesPresentRank::InitComponent() {
  const auto& data = GuildData::Inst().UnionRichRankInfoData;
  List<Ptr<ProtoBuf::UnionRedRichProto>> ranks;
  if (data && data->has_rank_info()) {
    // Each entry is copied into an object of its own, since the list's rows are bound to pointers
    // and the reply holds plain values.
    for (const auto& entry : data->rank_info().rich()) ranks.Add(New<ProtoBuf::UnionRedRichProto>(entry));
  }
  LIPresentRank->selIndex = 0;
  LIPresentRank->ShowNewItems(ranks, ItemContainer::kNone);
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  const std::string name = self ? self->GetActorName() : std::string();
  // These defaults stand whenever the search below finds nothing, including when no rank reply is
  // held.
  LMyNO->SetText(Utility::getMsgContentFromId(kMsgNotRanked));
  LMyName->SetText(name);
  LMyPresentNum->SetText("0");
  LMyPresentValue->SetText("0");
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  UIUtility::SetCommonIcon(
      IMGMyProf, UIUtility::GetIconByRoleVocation(me ? static_cast<int>(me->GetAttr(PlayerAttr::P_PROF)) : 0));
  const int own = ranks.FindIndex([&](const Ptr<ProtoBuf::UnionRedRichProto>& entry) { return entry->name() == name; });
  if (own < 0) return;
  // The place shown is the entry's own rank, not its position in the list.
  LMyNO->SetText(ToText(ranks[own]->rank()));
  LMyPresentNum->SetText(ToText(ranks[own]->snd_num()));
  LMyPresentValue->SetText(ToText(ranks[own]->value()));
}

}  // namespace kelm

/*
 * Draws one player's row: the texts are written first, then the rank picks between the medal and
 * the number, and last the name decides whether the row is lit.
 */
#include "features/guild/windows/UIGuildBattleRankItem.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "protocol/Activities.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(UIGuildBattleRankItem, BaseItem, FIELDS(IMGNO, LNO, LName, LKill, LFlag, LScore, HL));

namespace {
constexpr uint32_t kMedals = 3;
}

void UIGuildBattleRankItem::BindData(const Any& data, int index) {
  // Data takes no argument, so the row must have been handed to the base before it is read.
  BaseItem::BindData(data, index);
  const auto row = Data<ProtoBuf::LostCityCharInfoProto>();
  LNO->SetText(ToText(row->rank()));
  LName->SetText(row->char_name());
  LKill->SetText(ToText(row->kill_score()));
  LFlag->SetText(ToText(row->convoy_score()));
  LScore->SetText(ToText(row->total_score()));
  // A rank of 0 has no medal of its own: it shows as a number.
  const bool medal = row->rank() >= 1 && row->rank() <= kMedals;
  // Rank 2 gives common_paih2. Ranks past 3 skip this and show LNO instead.
  if (medal) IMGNO->SetSprite(Format("common_paih{0}", row->rank()));
  IMGNO->GetNode()->SetActive(medal);
  LNO->GetNode()->SetActive(!medal);
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  // The own row is found by name, and with no main player no row is lit.
  HL->SetActive(self && row->char_name() == self->GetActorName());
}

// Selecting a row changes nothing in its look.
void UIGuildBattleRankItem::SetSelected() {}

void UIGuildBattleRankItem::SetUnSelected() {}

}  // namespace kelm

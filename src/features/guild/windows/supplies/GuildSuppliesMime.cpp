/*
 * Shows the player's own supplies, received and given, from the personal data last stored. The two
 * count labels hold format templates at first, which Initialize saves before InitComponent writes
 * numbers over them, so it has to run first. Each later filling starts from the saved templates
 * and can be repeated.
 */
#include "features/guild/windows/supplies/GuildSuppliesMime.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(GuildSuppliesMime, SBasePanel,
          FIELDS(LName1, LName2, LWeekRecvGold, LWeekRecvDiamonds, LHistoryRecvGold, LHistoryRecvDiamonds,
                 LWeekPresentGold, LWeekPresentDiamonds, LHistoryPresentGold, LHistoryPresentDiamonds, LReceiveNum,
                 LPresentNum, LIReceive, LIPresent));

void GuildSuppliesMime::Initialize() {
  // Read from the label just once: after the first filling its text has numbers in place of the
  // placeholders.
  LReceiveNumStr = LReceiveNum->GetText();
  LPresentNumStr = LPresentNum->GetText();
}

void GuildSuppliesMime::InitComponent() {
  const GuildData& guilds = GuildData::Inst();
  const auto& data = guilds.UnionPersonalRedInfoData;
  // A missing half becomes a default message, so its figures read zero and its record list is
  // empty, and the code below needs no further checks.
  const ProtoBuf::UnionRcvProto received = data && data->has_rcv() ? data->rcv() : ProtoBuf::UnionRcvProto();
  const ProtoBuf::UnionSndProto sent = data && data->has_snd() ? data->snd() : ProtoBuf::UnionSndProto();
  List<Ptr<ProtoBuf::UnionRcvRecordProto>> records;
  for (const auto& record : received.week_rcv_record()) records.Add(New<ProtoBuf::UnionRcvRecordProto>(record));
  LIReceive->selIndex = 0;
  LIReceive->ShowNewItems(records, ItemContainer::kNone);
  LIPresent->selIndex = 0;
  LIPresent->ShowNewItems(sent.week_snd_record(), ItemContainer::kNone);
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  const std::string name = self ? self->GetActorName() : std::string();
  LName1->SetText(name);
  LName2->SetText(name);
  LWeekRecvGold->SetText(ToText(received.week_gold()));
  LWeekRecvDiamonds->SetText(ToText(received.week_diamond()));
  LHistoryRecvGold->SetText(ToText(received.history_gold()));
  LHistoryRecvDiamonds->SetText(ToText(received.history_diamond()));
  LWeekPresentGold->SetText(ToText(sent.week_gold()));
  LWeekPresentDiamonds->SetText(ToText(sent.week_diamond()));
  LHistoryPresentGold->SetText(ToText(sent.history_gold()));
  LHistoryPresentDiamonds->SetText(ToText(sent.history_diamond()));
  const auto constant = guilds.GetConstantConfig();
  LReceiveNum->SetText(
      Format(LReceiveNumStr, received.week_rcv_record().Count(), constant ? constant->getSuppliesTimes : 0));
  LPresentNum->SetText(Format(LPresentNumStr, sent.today_snd_num(), constant ? constant->giveSuppliesTimes : 0));
}

}  // namespace kelm

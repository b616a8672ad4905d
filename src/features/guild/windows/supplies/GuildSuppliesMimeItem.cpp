/*
 * Fills one row of the records list from either of two payloads. BindData first tries a
 * received-envelope record, which carries its own name, sum and kind; anything else is read as the
 * number of a supply in the guild tables. Both paths put the name through the label's own format
 * and the sum through Amount.
 */
#include "features/guild/windows/supplies/GuildSuppliesMimeItem.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "engine/scene/Registration.h"
#include "protocol/Guild.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildSuppliesMimeItem, BaseItem, FIELDS(LName, LNum));

namespace {

constexpr int kMsgGold = 100140;
constexpr int kMsgDiamonds = 100142;
constexpr int kGold = 1;

std::string Amount(int amount, int kind) {
  return Format("{0} {1}", amount, Utility::getMsgContentFromId(kind == kGold ? kMsgGold : kMsgDiamonds));
}

}  // namespace

void GuildSuppliesMimeItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Taken on the first bind only, because the SetText below overwrites the label and a later bind
  // would read a finished name instead of the format.
  if (!std::exchange(m_formatTaken, true)) StrName = LName->GetText();
  if (const auto record = As<ProtoBuf::UnionRcvRecordProto>(data)) {
    LName->SetText(Format(StrName, record->snd_name()));
    LNum->SetText(Amount(record->money(), record->red_type()));
    return;
  }
  // A number with no supply behind it leaves the name part and the amount empty.
  const auto supply = ConfigMgr::GetGuildSupplyCfg(Data<int>());
  LName->SetText(Format(StrName, supply ? supply->supplyName : std::string()));
  LNum->SetText(supply ? Amount(supply->supplySum, supply->supplyType) : std::string());
}

void GuildSuppliesMimeItem::SetSelected() {}

void GuildSuppliesMimeItem::SetUnSelected() {}

}  // namespace kelm

/*
 * Binds one player's score row: the shared rank row draws the common part, and the guild's name
 * goes into the one label that this row adds.
 */
#include "features/guild/windows/cloud/CloudPersonRankItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "protocol/Guild.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CloudPersonRankItem, CloudRankRow, FIELDS(LGuildName));

void CloudPersonRankItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto row = Data<ProtoBuf::UnionCharScoreRankProto>();
  Fill(row->camp(), row->rank(), row->name(), row->lev(), ToText(row->score()));
  LGuildName->SetText(row->union_name());
}

}  // namespace kelm

/*
 * Binds one guild's score row to the shared rank row, which draws all of it; the score is turned
 * into text here because Fill takes a string.
 */
#include "features/guild/windows/cloud/CloudGuildRankItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "protocol/Guild.h"

namespace kelm {

COMPONENT(CloudGuildRankItem, CloudRankRow);

void CloudGuildRankItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto row = Data<ProtoBuf::UnionScoreRankProto>();
  Fill(row->camp(), row->rank(), row->name(), row->lev(), ToText(row->score()));
}

}  // namespace kelm

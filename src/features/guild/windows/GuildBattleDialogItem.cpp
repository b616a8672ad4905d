/*
 * Labels a list entry with the text that GuildBattleData keeps for the entry's kind, read through
 * Data once the base has bound it.
 */
#include "features/guild/windows/GuildBattleDialogItem.h"

#include "engine/scene/Registration.h"
#include "features/guild/GuildBattleData.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildBattleDialogItem, BaseItem, FIELDS(LText));

void GuildBattleDialogItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto entry = Data<GuildBattleData::DialogItemData>();
  LText->SetText(GuildBattleData::Inst().DialogItemTextDict.GetOr(entry->EType));
}

}  // namespace kelm

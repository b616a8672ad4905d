/*
 * Fills one activity entry of the guide from its config row. BindRow in the base class takes the
 * trigger and the red point, and the button hands over to Go.
 */
#include "features/guild/windows/GuildGuideActivityItem.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildGuideActivityItem, GuildGuideEntry, FIELDS(LName, LLevel, LTime, LDes), HANDLERS(GoEvent));

void GuildGuideActivityItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // The formats are read on the first bind only; by the next one the labels hold filled text.
  if (!std::exchange(Initialized, true)) {
    LLevelStr = LLevel->GetText();
    LTimeStr = LTime->GetText();
  }
  const auto row = Data<GuildGuildanceConfig>();
  BindRow(*row);
  LName->SetText(row->guidanceName);
  LLevel->SetText(Format(LLevelStr, row->levelLimit));
  LTime->SetText(Format(LTimeStr, row->openTime));
  LDes->SetText(row->guidanceIntro);
}

void GuildGuideActivityItem::GoEvent() { Go(); }

}  // namespace kelm

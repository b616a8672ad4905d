/*
 * Fills one welfare entry of the guide; the trigger, the red point and the way there come from the
 * base class.
 */
#include "features/guild/windows/GuildGuideWelfareItem.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildGuideWelfareItem, GuildGuideEntry, FIELDS(LName, LDes), HANDLERS(OpenEvent));

void GuildGuideWelfareItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Read once, because after the first bind the label holds a name and no longer the format.
  if (!std::exchange(Initialized, true)) LNameStr = LName->GetText();
  const auto row = Data<GuildGuildanceConfig>();
  BindRow(*row);
  LName->SetText(Format(LNameStr, row->guidanceName));
  LDes->SetText(row->guidanceIntro);
}

void GuildGuideWelfareItem::OpenEvent() { Go(); }

}  // namespace kelm

/*
 * Draws one guild as a row of the list and swaps its background when the row is chosen. BindData
 * fills the labels, the badge and the camp marks and keeps the camp in IsLight, which SetSelected
 * and SetUnSelected later use through ShowBackground. The applied mark also depends on
 * GuildList::CurrentMode, a static that the rows share.
 */
#include "features/guild/windows/GuildListItem.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildList.h"
#include "protocol/Guild.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildListItem, BaseItem,
          FIELDS(LNO, LGuildName, Badge, LLevel, LPersonNum, LLevelLow, LGuildMasterName, LFlag, IMGCampL, IMGCampD,
                 IMGCampLight, IMGCampLightHL, IMGCampDark, IMGCampDarkHL));

constexpr int kLightCamp = 1;

void GuildListItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto guild = Data<ProtoBuf::UnionProto>();
  const GuildData& guilds = GuildData::Inst();
  LNO->SetText(ToText(guild->union_id()));
  LGuildName->SetText(guild->name());
  LLevel->SetText(ToText(guild->level()));
  LPersonNum->SetText(Format("{0}/{1}", guild->cur_count(), guilds.MemberLimit(guild->level())));
  LLevelLow->SetText(ToText(guild->lev_limit()));
  LGuildMasterName->SetText(guild->leader_name());
  // An icon_id outside the badge list hides the badge; the repeated test below keeps the lookup
  // from indexing past the list.
  Badge->GetNode()->SetActive(guilds.GuildBadgeList.HasIndex(guild->icon_id()));
  if (guilds.GuildBadgeList.HasIndex(guild->icon_id())) Badge->Init(guilds.GuildBadgeList[guild->icon_id()]);
  // Set here because ShowBackground picks its images by it. A camp_id of 1 is light, and every
  // other value is drawn as dark.
  IsLight = guild->camp_id() == kLightCamp;
  IMGCampL->SetActive(IsLight);
  IMGCampD->SetActive(!IsLight);
  // Shown only to a player who browses without a guild, and only when the record's apply is 1.
  LFlag->SetActive(GuildList::CurrentMode != GuildList::Mode::GUILD && guild->apply() == 1);
}

void GuildListItem::SetSelected() {
  BaseItem::SetSelected();
  ShowBackground(true);
}

void GuildListItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  ShowBackground(false);
}

// Leaves exactly one of the four images on: a chosen dark guild, for example, shows IMGCampDarkHL
// alone.
void GuildListItem::ShowBackground(bool highlighted) {
  IMGCampLight->SetActive(IsLight && !highlighted);
  IMGCampLightHL->SetActive(IsLight && highlighted);
  IMGCampDark->SetActive(!IsLight && !highlighted);
  IMGCampDarkHL->SetActive(!IsLight && highlighted);
}

}  // namespace kelm

/*
 * Fills the parts shared by players' plates: health, the two kinds of title, the fall curse's mark
 * and the guild badge. Values are read from the owner's attributes at each refresh, except the
 * badge, which the guild activity supplies by actor id. The two titles share one label, so their
 * order in UpdateTitle matters.
 */
#include "world/presentation/plates/sp2dTopInfoHuman.h"

#include "config/tables/Title.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/TitleMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/TopTimeInfo.h"

namespace kelm {

bool sp2dTopInfoHuman::UpdateHp() {
  if (!CanFill()) return false;
  const float health = Fullness(PlayerAttr::P_HP, PlayerAttr::P_MAX_HP);
  monoTop->hpProgressBar->SetActive(true);
  monoTop->hpProgressBar->SetValue(health);
  // The heat bar gets the same value, so it is right whichever of the two bars is on show.
  monoTop->heatBackProgressBar->SetValue(health);
  return true;
}

bool sp2dTopInfoHuman::UpdateTitle() {
  if (!CanFill()) return false;
  ShowWornTitle();
  // Runs second because it hides the label that the worn title may just have turned on.
  ShowKillingTitle();
  monoTop->worldBoss->SetActive(actor()->GetProperty()->GetAttr(PlayerAttr::P_CURSE_OF_FALL) != 0);
  return true;
}

void sp2dTopInfoHuman::ShowWornTitle() {
  const Ptr<Property> record = actor()->GetProperty();
  const int worn = record->GetAttr(PlayerAttr::P_USE_TITLE);
  monoTop->titleName->SetActive(worn != 0);
  // Only a title without a picture has its text written here.
  if (worn == 0 || !TitleMgr::Inst().GetTitlePicture(worn).empty()) return;
  const Row<TitleTitleConfig> row = TitleMgr::Inst().GetTitleConfig(worn);
  // A title with no row empties the label, so that the text of an earlier title does not stay.
  monoTop->titleName->SetText(row ? TitleMgr::Inst().GetTitleName(row->id, record, true) : "");
}

void sp2dTopInfoHuman::ShowKillingTitle() {
  // The end time also serves as the flag: 0 means that there is no such title.
  const uint32_t end = actor()->GetProperty()->GetAttr(PlayerAttr::P_SONOFKILLING_TIME);
  monoTop->specialTitle->SetActive(end != 0);
  if (end == 0) return;
  monoTop->titleName->SetActive(false);
  monoTop->titleTime->ShowData(end, false, true, true);
  monoTop->UpdateSpecialTable();
}

bool sp2dTopInfoHuman::UpdateUnion() {
  if (!CanFill()) return false;
  const auto badge = GuildActivity::Instance().ActivityGuildBadge(actor()->GetActorId());
  monoTop->guildBadge->SetActive(static_cast<bool>(badge));
  if (badge) monoTop->guildBadge->Init(*badge);
  return true;
}

}  // namespace kelm

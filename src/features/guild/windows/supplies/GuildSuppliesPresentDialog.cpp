/*
 * Lists the supplies of the kind held in CurrentPresentType and sends the one chosen. A row
 * reports its button through the list's m_selIndexRes, which brings the row's data to
 * PresentListEvent; that hides the dialog and asks GuildData to send by supply id.
 */
#include "features/guild/windows/supplies/GuildSuppliesPresentDialog.h"

#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(GuildSuppliesPresentDialog, SBasePanel, FIELDS(LIPresent));

void GuildSuppliesPresentDialog::InitComponent() {
  const GuildData& guilds = GuildData::Inst();
  const auto rows =
      CurrentPresentType == PresentType::DIAMONDS ? guilds.GetDiamondsSuppliesConifg() : guilds.GetGoldSuppliesConifg();
  LIPresent->m_selIndexRes += {this, &GuildSuppliesPresentDialog::PresentListEvent};
  LIPresent->selIndex = 0;
  LIPresent->ShowNewItems(rows, ItemContainer::kNone);
}

void GuildSuppliesPresentDialog::PresentListEvent(int, const Any& data) {
  const auto row = As<GuildSupplyConfig>(data);
  // Data that is not a supply row sends nothing and leaves the dialog open.
  if (!row) return;
  Hide();
  GuildData::Inst().UnionPersonalSendReq(row->supplyId);
}

}  // namespace kelm

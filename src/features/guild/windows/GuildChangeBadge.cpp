/*
 * Keeps the choice of a badge in two places: tempSelectedBadge follows the clicks in the list, and
 * ISelectedBadge in GuildData holds the applied one. Init sets both from the hall's data, and
 * ChangeBadge copies the first to the second and sends the request. Hiding the panel without a
 * change leaves the applied badge alone.
 */
#include "features/guild/windows/GuildChangeBadge.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildChangeBadge, Component, FIELDS(LIBadge, LCost), HANDLERS(ChangeBadge, Hide));

namespace {
constexpr int kMsgSameBadge = 100481;
}

void GuildChangeBadge::Init() {
  // The label's text is read only on the first Init, because the price then overwrites it and the
  // format would be lost.
  if (!Initialized) {
    StrCostDefault = LCost->GetText();
    Initialized = true;
  }
  GuildData& guilds = GuildData::Inst();
  const auto hall = guilds.UnionHallData();
  // A hall without data or info counts as badge 0.
  guilds.ISelectedBadge = hall && hall->has_info() ? hall->info().icon_id() : 0;
  tempSelectedBadge = guilds.ISelectedBadge;
  const auto constant = guilds.GetConstantConfig();
  LCost->SetText(Format(StrCostDefault, constant ? constant->changeBadgeSpend : 0));
  LIBadge->m_selIndexRes += {this, &GuildChangeBadge::GuildIconEvent};
  LIBadge->selIndex = 0;
  LIBadge->ShowNewItems(guilds.GuildBadgeList, guilds.ISelectedBadge);
  Show();
}

void GuildChangeBadge::GuildIconEvent(int index, const Any&) { tempSelectedBadge = index; }

void GuildChangeBadge::ChangeBadge() {
  GuildData& guilds = GuildData::Inst();
  if (tempSelectedBadge == guilds.ISelectedBadge) return AlertMgr::Inst().ShowMsg(kMsgSameBadge);
  // The request takes no argument, so the choice is stored in GuildData before it is sent.
  guilds.ISelectedBadge = tempSelectedBadge;
  Hide();
  guilds.UnionChangeIconReq();
}

void GuildChangeBadge::Show() { SetActive(true); }

void GuildChangeBadge::Hide() { SetActive(false); }

void GuildChangeBadge::Jurisdiction() {}

}  // namespace kelm

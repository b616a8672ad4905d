/*
 * Hooks a shown page into the festival manager's redraw slots and holds the helpers that the pages
 * share. Showing a page puts its Refresh into the manager and hiding takes it out again; unless a
 * page overrides it, Refresh runs the page's own InitComponent. Offer takes the festival's limit
 * from FestivalEnd, so an offer counts as closed when no end can be read.
 */
#include "features/welfare/festival/FestivalPage.h"

#include <algorithm>

#include "base/DateTime.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "config/tables/Ui.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/LoginSysNotify.h"
#include "protocol/Festivals.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(FestivalPage, SBasePanel);

void FestivalPage::Refresh() { InitComponent(); }

void FestivalPage::OnShown() {
  SBasePanel::OnShown();
  FestivalMgr& festivals = FestivalMgr::Inst();
  festivals.RefreshAction = {this, &FestivalPage::Refresh};
  if (alsoStock) festivals.RefreshRushBuy = {this, &FestivalPage::Refresh};
}

void FestivalPage::OnHidden() {
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Another page may have taken the slot by the time this one hides; clearing it unchecked would
  // cut that page off from change notices.
  if (festivals.RefreshAction.BelongsTo(this)) festivals.RefreshAction = nullptr;
  if (festivals.RefreshRushBuy.BelongsTo(this)) festivals.RefreshRushBuy = nullptr;
  SBasePanel::OnHidden();
}

Ref<sp2dUILabel> FestivalPage::LabelOf(const Ref<Button>& button) {
  return button ? button->GetNode()->GetComponentInChildren<sp2dUILabel>(Inactive::Include) : nullptr;
}

std::string FestivalPage::ActivityText(int id) {
  const auto row = ConfigMgr::GetUiActivityUICfg(id);
  return row ? row->notesContent : std::string();
}

int64_t FestivalPage::FestivalEnd() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  if (!info || !info->has_festival()) return 0;
  const auto festival = ConfigMgr::GetFestivalFestivalCfg(static_cast<int>(info->festival().festival_id()));
  if (!festival) return 0;
  const auto end = DateTime::Parse(LoginSysNotify::ParseToDefault(festival->timeB));
  return end ? end->UnixSeconds() - ServerClock::zoneSecs : 0;
}

// The window is measured from the opening and cut at the festival's end; the time left is the nearer of the two.
FestivalPage::OfferTime FestivalPage::Offer(uint64_t openTime, uint32_t length) {
  OfferTime offer;
  offer.now = GameData::Inst().CurTime();
  const int64_t now = offer.now;
  // An opening time ahead of the server clock counts as just opened.
  const int64_t elapsed = static_cast<int64_t>(openTime) < now ? now - static_cast<int64_t>(openTime) : 0;
  const int64_t lasts = static_cast<int64_t>(length) - 1;
  const int64_t end = FestivalEnd();
  // With length 86400, lasts is 86399: after 86398 seconds the offer is open with 1 second left,
  // after 86399 it is closed. An end of 0 fails now < end.
  offer.open = now < end && elapsed < lasts;
  if (offer.open) offer.left = static_cast<uint32_t>(std::min(lasts - elapsed, end - now));
  return offer;
}

}  // namespace kelm

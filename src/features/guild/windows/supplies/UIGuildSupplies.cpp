/*
 * Switches the supplies window between its four panels and routes guild events to them. TabsEvent
 * hides every panel and then either opens the chosen one at once, for receiving and sending, or
 * sends a request. The records and rank panels open later, when GuildUIEvent brings the matching
 * event, so those tabs stay empty until then. The other two events refresh a panel from data
 * GuildData already holds.
 */
#include "features/guild/windows/supplies/UIGuildSupplies.h"

#include "core/events/enumGameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/supplies/GuildSuppliesMime.h"
#include "features/guild/windows/supplies/GuildSuppliesPresent.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentRank.h"
#include "features/guild/windows/supplies/GuildSuppliesReceive.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/SToggleButtonGroup.h"

namespace kelm {

COMPONENT(UIGuildSupplies, IWin, FIELDS(Tabs, VSuppliesReceive, VSuppliesPresent, VSuppliesMime, VSuppliesPresentRank),
          HANDLERS(CloseUI));

using EventType = GuildData::GuildUIEventType;

void UIGuildSupplies::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
}

void UIGuildSupplies::Register() { Listen(enumGameEvent::UIGuildEvent, {this, &UIGuildSupplies::GuildUIEvent}); }

void UIGuildSupplies::InitView() {
  VSuppliesReceive->Hide();
  // Set before Init, so that a choice of the first tab made in there already reaches TabsEvent.
  Tabs->action = {this, &UIGuildSupplies::TabsEvent};
  Tabs->Init(kReceive);
}

void UIGuildSupplies::HidePanels() {
  VSuppliesReceive->Hide();
  VSuppliesPresent->Hide();
  VSuppliesMime->Hide();
  VSuppliesPresentRank->Hide();
}

void UIGuildSupplies::TabsEvent(int data) {
  // Comes before the switch, so an unknown tab number leaves all four panels hidden.
  HidePanels();
  switch (data) {
    case kReceive:
      return VSuppliesReceive->Init();
    case kSend:
      return VSuppliesPresent->InitView();
    case kRecords:
      return GuildData::Inst().UnionPersonalRedInfoReq();
    case kRank:
      return GuildData::Inst().UnionRichRankInfoReq();
    default:
      return;
  }
}

void UIGuildSupplies::CloseUI() { UIMgr::Inst().Close(WinID::GuildSupplies); }

void UIGuildSupplies::GuildUIEvent(const Any& payload) {
  const auto event = As<GuildData::GuildUIEvent>(payload);
  // A payload of another type is ignored.
  if (!event) return;
  switch (event->EventType) {
    case EventType::OpenSuppliesPresentBank:
      return OpenSuppliesPresentBank();
    case EventType::ReFreshGuildSuppliesReceive:
      // Passing true marks this as a refresh, which keeps an envelope with no time left from
      // causing one request after another.
      return VSuppliesReceive->Init(true);
    case EventType::ReFreshGuildSuppliesPresent:
      return VSuppliesPresent->ReFresh();
    case EventType::OpenSuppliesMime:
      return OpenSuppliesMime();
    default:
      return;
  }
}

void UIGuildSupplies::OpenSuppliesPresentBank() { VSuppliesPresentRank->InitView(); }

void UIGuildSupplies::OpenSuppliesMime() { VSuppliesMime->InitView(); }

}  // namespace kelm

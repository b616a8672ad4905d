/*
 * Fills two currency boxes from the player's properties. BindData sets both; while the component
 * is shown, a guild event of type ReFreshMyJurisdiction refills the contribution box alone, so
 * this code writes the gold again only at the next BindData.
 */
#include "features/lifeskills/windows/ManufacturingRightBaseInfo.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(ManufacturingRightBaseInfo, Component, FIELDS(goldown, otherown));

void ManufacturingRightBaseInfo::BindData(int, int) {
  goldown->BindData(CurrencyType::Gold, uint64_t{GameData::playerProperty()->GetAttr(PlayerAttr::P_GOLD)});
  ShowContribution();
}

void ManufacturingRightBaseInfo::ShowContribution() {
  // The floor of 0 comes before the cast, because a negative value such as -5 would turn into a
  // huge unsigned number.
  otherown->BindData(CurrencyType::Guild, static_cast<uint64_t>(std::max(GameData::playerProperty()->canUseContri, 0)));
}

void ManufacturingRightBaseInfo::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UIGuildEvent, {this, &ManufacturingRightBaseInfo::InfoUpdate});
}

void ManufacturingRightBaseInfo::InfoUpdate(const Any& argument) {
  const auto event = As<GuildData::GuildUIEvent>(argument);
  if (event && event->EventType == GuildData::GuildUIEventType::ReFreshMyJurisdiction) ShowContribution();
}

}  // namespace kelm

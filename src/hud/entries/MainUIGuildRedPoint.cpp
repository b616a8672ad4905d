/*
 * Sets the dot from the guild data's flag, on showing and at each refresh event while shown.
 */
#include "hud/entries/MainUIGuildRedPoint.h"

#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(MainUIGuildRedPoint, Component, FIELDS(RedPoint));

void MainUIGuildRedPoint::OnShown() {
  WhileShown::Of(this).Listen(GuildData::Instance().RefreshRedPoint, {this, &MainUIGuildRedPoint::Refresh});
  // Reads the flag at once, since the dot was switched off on hiding.
  Refresh();
}

void MainUIGuildRedPoint::OnHidden() { RedPoint->SetActive(false); }

void MainUIGuildRedPoint::Refresh() { RedPoint->SetActive(GuildData::Instance().RedPointFlagGuild()); }

}  // namespace kelm

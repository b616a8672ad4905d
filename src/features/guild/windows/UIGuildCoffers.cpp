/*
 * Shows the coffers from two sources: the level and funds come from the guild hall's data, the
 * capacity and warning line from the config row that GuildData picks. The labels are filled once
 * per opening.
 */
#include "features/guild/windows/UIGuildCoffers.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIGuildCoffers, IWin, FIELDS(LLevel, LCapacity, LCapital, LWarn, Progress), HANDLERS(CloseUI, UpgradeEvent));

void UIGuildCoffers::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
}

void UIGuildCoffers::InitView() {
  const GuildData& guilds = GuildData::Inst();
  const Ptr<Union_HallRsp> hall = guilds.UnionHallData();
  // Without hall data, or without its mgr part, the level and funds read 0.
  const bool known = hall && hall->has_mgr();
  const int level = known ? hall->mgr().vault_lev() : 0;
  const uint64_t money = known ? hall->mgr().money() : 0;
  const Row<GuildExchequerConfig> coffers = guilds.GetCoffersConfig();
  const int capacity = coffers ? coffers->exchequerCapacity : 0;
  LLevel->SetText(ToText(level));
  LCapacity->SetText(ToText(capacity));
  LCapital->SetText(ToText(money));
  LWarn->SetText(ToText(coffers ? coffers->cordon : 0));
  // Coffers of no capacity, or of a level the table lacks, show an empty bar.
  Progress->SetValue(capacity > 0 ? static_cast<float>(static_cast<double>(money) / capacity) : 0.f);
}

void UIGuildCoffers::CloseUI() { UIMgr::Inst().Close(WinID::GuildCoffers); }

void UIGuildCoffers::UpgradeEvent() {
  // This window closes before the upgrade page is opened.
  CloseUI();
  GuildData::Inst().OpenGuildUpgrade(kCoffersBuilding);
}

}  // namespace kelm

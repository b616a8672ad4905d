/*
 * Edits the guild's join level and join type locally and sends both in one request when the panel
 * closes. Init copies them from the hall data; the step and check handlers then change only
 * JoinLevel and CurrentJoinCondition and redraw. The transfer and dissolve buttons hand over to
 * dialogs of the open UIGuild window.
 */
#include "features/guild/windows/GuildSetup.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Constant.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/UIGuild.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildSetup, Component, FIELDS(LLevelLimit, IMGNoCheckHook, IMGCheckHook, BSave, POtherSet),
          HANDLERS(CloseEvent, TransferGuildEvent, DissolveGuildEvent, ReduceEvent, AddEvent, NoCheckEvent,
                   CheckEvent));

namespace {
constexpr int kTopJoinLevelRow = 130100025;
constexpr int kMsgNoVice = 100378;
}  // namespace

void GuildSetup::Init() {
  const auto hall = GuildData::Inst().UnionHallData();
  // Without hall data an empty record stands in, so the panel still opens, with that record's
  // default values.
  const ProtoBuf::UnionProto info = hall && hall->has_info() ? hall->info() : ProtoBuf::UnionProto();
  JoinLevel = info.lev_limit();
  // Only kJoinAtOnce means no check; any other join type, an unset one included, is shown as
  // needing approval.
  CurrentJoinCondition = info.join_type() == kJoinAtOnce ? JoinCondition::NOCHECK : JoinCondition::CHECK;
  BSave->GetNode()->SetActive(false);
  LLevelLimit->SetText(ToText(JoinLevel));
  InitJoinCondition();
  Jurisdiction();
  Show();
}

// Hides the transfer and dissolve group from a post without the right. UIGuild calls this again
// when the player's rights change while the window is open.
void GuildSetup::Jurisdiction() {
  POtherSet->SetActive(GuildData::Inst().Has(GuildData::Jurisdiction::dissolveAssignGuild));
}

void GuildSetup::Show() { SetActive(true); }

void GuildSetup::Hide() { SetActive(false); }

void GuildSetup::InitJoinCondition() {
  const bool check = CurrentJoinCondition == JoinCondition::CHECK;
  IMGCheckHook->SetActive(check);
  IMGNoCheckHook->SetActive(!check);
}

int GuildSetup::MaxJoinLevel() const {
  const auto row = ConfigMgr::GetConstantConstantCfg(kTopJoinLevelRow);
  // A missing row gives 0, and then AddEvent refuses every step up from 0 or above.
  return row ? row->constantdata : 0;
}

// Steps of 5 that never leave 0 to the maximum, also from a limit off that grid.
void GuildSetup::ReduceEvent() {
  if (JoinLevel <= 0) return;
  // A limit of 3 would become -2, so the clamp brings it to 0.
  JoinLevel = std::max(0, JoinLevel - kLevelStep);
  LLevelLimit->SetText(ToText(JoinLevel));
}

void GuildSetup::AddEvent() {
  // A step that would pass the maximum is refused, not shortened: with a maximum of 100, 95 goes
  // to 100 but 98 stays, since 103 is too high.
  if (JoinLevel + kLevelStep > MaxJoinLevel()) return;
  JoinLevel += kLevelStep;
  LLevelLimit->SetText(ToText(JoinLevel));
}

void GuildSetup::NoCheckEvent() {
  CurrentJoinCondition = JoinCondition::NOCHECK;
  InitJoinCondition();
}

void GuildSetup::CheckEvent() {
  CurrentJoinCondition = JoinCondition::CHECK;
  InitJoinCondition();
}

void GuildSetup::SaveEvent() {
  const int type = CurrentJoinCondition == JoinCondition::CHECK ? kJoinWithApproval : kJoinAtOnce;
  GuildData::Inst().UnionSetConditionReq(JoinLevel, type);
}

// Sends the conditions whether or not they were changed, as nothing here compares them with the
// hall's.
void GuildSetup::CloseEvent() {
  SaveEvent();
  Hide();
}

void GuildSetup::TransferGuildEvent() {
  const auto hall = GuildData::Inst().UnionHallData();
  // With no hall data or no vice-president there is nobody to receive the guild: the player gets a
  // message and this panel stays open.
  if (!hall || !hall->has_vice() || hall->vice().vice_info().IsEmpty()) return AlertMgr::Inst().ShowMsg(kMsgNoVice);
  // Hide, unlike CloseEvent, sends nothing, so edits made before this button are not saved by it.
  Hide();
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildTransferDialog();
}

void GuildSetup::DissolveGuildEvent() {
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildDissolveDialog();
}

}  // namespace kelm

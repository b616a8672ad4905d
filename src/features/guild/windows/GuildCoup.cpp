/*
 * Shows one of two views, chosen in Init by the answer type in the coup data of GuildData. The
 * panel holds no copy of that data: Coup reads it anew for the views and for each tick of the
 * countdown. ReFresh repeats Init, so it also shows the panel.
 */
#include "features/guild/windows/GuildCoup.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildCoup, Component, FIELDS(VBegin, VFollow, BFollow, LDes2, LBeginName, LFollowNum, LLeftTime),
          HANDLERS(BeginCoup, FollowCoup, Hide));

namespace {

ProtoBuf::UnionCoupProto Coup() {
  // Gives an empty message when there is no coup data, so the callers can read its fields without
  // a check.
  const auto& data = GuildData::Inst().UnionCoupData;
  return data && data->has_info() ? data->info() : ProtoBuf::UnionCoupProto();
}

}  // namespace

void GuildCoup::Init() {
  // The exchange returns the old flag, so the formats are taken only once, before the texts below
  // replace them in the labels.
  if (!std::exchange(Initialized, true)) {
    StrDes = LDes2->GetText();
    StrFollowNum = LFollowNum->GetText();
    StrLeftTime = LLeftTime->GetText();
  }
  const ProtoBuf::UnionCoupProto coup = Coup();
  if (coup.rsp_type() == kMayStart) {
    ShowBegin();
  } else {
    LBeginName->SetText(coup.coup_name());
    LDes2->SetText(Format(StrDes, coup.total()));
    LFollowNum->SetText(Format(StrFollowNum, coup.rsp_coount(), coup.total()));
    CountDownTime();
    ShowFollow();
  }
  Show();
}

void GuildCoup::ReFresh() { Init(); }

void GuildCoup::ShowBegin() {
  VBegin->SetActive(true);
  VFollow->SetActive(false);
}

void GuildCoup::ShowFollow() {
  VBegin->SetActive(false);
  VFollow->SetActive(true);
  BFollow->GetNode()->SetActive(Coup().rsp_type() == kMayAnswer);
}

void GuildCoup::OnShown() { WhileShown::Of(this).Repeat(0, 1, {this, &GuildCoup::CountDownTime}); }

void GuildCoup::CountDownTime() {
  // The panel may be shown before Init has read the label formats; until then a tick does nothing.
  if (!Initialized) return;
  const int leftSec = Coup().left_sec();
  uint32_t left = 0;
  // Negative seconds are raised to 0 before the cast, since -1 would turn into 4294967295 as an
  // unsigned number.
  const std::string hms =
      GuildData::Inst().GetLeftTimeHMS(leftSec > 0 ? static_cast<uint32_t>(leftSec) : 0, InitTime, left, true);
  LLeftTime->SetText(Format(StrLeftTime, hms));
}

void GuildCoup::BeginCoup() { GuildData::Inst().UnionStartCoupReq(); }

void GuildCoup::FollowCoup() { GuildData::Inst().UnionRspCoupReq(); }

void GuildCoup::Show() { SetActive(true); }

void GuildCoup::Hide() { SetActive(false); }

void GuildCoup::Jurisdiction() {}

}  // namespace kelm

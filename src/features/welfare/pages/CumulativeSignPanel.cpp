/*
 * Shows seven sign-in days and sends the request for the next one. The count of signed days in
 * WelfareData's answer drives the page: it marks the days done, picks the one to highlight, fills
 * the counter and sets the button. Without an answer the count is 0, no day is highlighted and a
 * press sends nothing.
 */
#include "features/welfare/pages/CumulativeSignPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Welfare.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(CumulativeSignItem, SignInDayItem);
COMPONENT(CumulativeSignPanel, SBasePanel, FIELDS(items, BGet, LDay), OPTIONAL(LDes));

namespace {

constexpr int kDays = 7;
constexpr uint32_t kSecondsInDay = 86400;

// Points into the data that WelfareData holds, so callers fetch it afresh instead of keeping it.
const ProtoBuf::AccumulationSignInfo* SignInfo() {
  const auto& data = WelfareData::Instance().CumulativeSignData;
  return data ? &data->act_info() : nullptr;
}

uint32_t SignedDays() {
  const auto* info = SignInfo();
  return info ? info->sign_days() : 0;
}

}  // namespace

// The next row is highlighted only while today, counted in whole days since 1970, is not signed yet.
void CumulativeSignItem::Init(int index, const Row<OperateJiangliConfig>& row) {
  const auto* info = SignInfo();
  const uint32_t days = SignedDays();
  const uint32_t today = GameData::Inst().CurTime() / kSecondsInDay;
  // Indexes start at 0: with 3 days signed, 0 to 2 are done and 3 is next. It lights up if the
  // last signing was on an earlier day than today.
  const bool next = static_cast<uint32_t>(index) == days && info && info->last_sign_day() < today;
  SignInDayItem::Init(index, row, static_cast<uint32_t>(index) < days, next);
}

void CumulativeSignPanel::Initialize() {
  BGet->clicked -= {this, &CumulativeSignPanel::SignEvent};
  BGet->clicked += {this, &CumulativeSignPanel::SignEvent};
}

void CumulativeSignPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.CumulativeSignId);
  // The event's description is itself a pattern, and its end time fills the placeholder.
  if (LDes) LDes->SetText(page ? Format(page->miaoSu, page->timeB) : std::string());
  const uint32_t days = SignedDays();
  LDay->SetText(ToText(days));
  const List<Row<OperateJiangliConfig>> rows = welfare.GetCumulativeSignInData();
  for (int i = 0; i < kDays && i < items.Count(); ++i) items[i]->Init(i, rows.GetOr(i));
  UIUtility::SetPressable(BGet, days < kDays);
}

void CumulativeSignPanel::SignEvent() {
  const auto* info = SignInfo();
  // The handler stays attached from Initialize on, so the limit is tested here as well as on the
  // button.
  if (!info || SignedDays() >= kDays) return;
  // The request counts days from 1: after 3 signed days it asks for day 4.
  WelfareData::Instance().GetOperateWelfareGiftReq(info->act_info().act_id(), static_cast<int>(SignedDays() + 1));
}

}  // namespace kelm

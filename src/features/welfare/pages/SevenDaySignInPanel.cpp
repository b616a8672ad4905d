/*
 * Fills the page from WelfareData whenever InitComponent runs: the day number, the description,
 * the day slots and the claim button. The panel hands each slot its config row, and the slot works
 * out from the shared day index and today_sign whether it shows as signed or highlighted. A press
 * runs GetEvent, which sends the ConditionId stored by InitComponent.
 */
#include "features/welfare/pages/SevenDaySignInPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Welfare.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(SignInDayItem, Component, FIELDS(LDay, Got, BItem, Dark, PathMoveEFF));
COMPONENT(SevenDaySignInItem, SignInDayItem);
COMPONENT(SevenDaySignInPanel, SBasePanel, FIELDS(LDes, Items, BGet, LGet, LGot, LDay));

namespace {

constexpr int kDays = 7;

uint32_t SevenDayActivityId() {
  const auto& data = WelfareData::Instance().SevenDaySignInData;
  return data ? data->act_info().act_info().act_id() : 0;
}

bool SignedToday() {
  const auto& data = WelfareData::Instance().SevenDaySignInData;
  return data && data->act_info().today_sign();
}

}  // namespace

void SignInDayItem::Init(int index, const Row<OperateJiangliConfig>& row, bool signed_, bool highlight) {
  Index = index;
  // A null row hides the whole slot, and the return below keeps it from being dereferenced.
  GetNode()->SetActive(static_cast<bool>(row));
  if (!row) return;
  LDay->SetText(WelfarePages::Condition(row));
  WelfareData::Instance().BuildBaseItem(row->jiangLi, BItem);
  Got->SetActive(signed_);
  Dark->SetActive(signed_);
  PathMoveEFF->SetActive(highlight);
}

void SevenDaySignInItem::Init(int index, const Row<OperateJiangliConfig>& row) {
  const int today = WelfareData::Instance().CurrentSevenSignInIndex;
  // With today at 2 and unsigned, slots 0 and 1 are signed, 2 is highlighted and the rest are
  // plain; once today is signed, 2 shows signed and nothing is highlighted.
  const bool signed_ = index < today || (index == today && SignedToday());
  SignInDayItem::Init(index, row, signed_, index == today && !SignedToday());
}

void SevenDaySignInPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  const int today = welfare.CurrentSevenSignInIndex;
  LDay->SetText(ToText(today + 1));
  LDes->SetText(WelfarePages::Description(welfare.SevenDaySignInId));
  const List<Row<OperateJiangliConfig>> rows = welfare.GetSevenSignInData();
  // A day without a config row passes null, which hides its slot.
  for (int i = 0; i < kDays && i < Items.Count(); ++i) {
    Items[i]->Init(i, rows.HasIndex(i) ? rows[i] : nullptr);
  }
  ConditionId = rows.HasIndex(today) && rows[today] ? rows[today]->jiangLi : 0;

  // Detached first and attached again only while a claim is open, so repeated refreshes do not
  // stack handlers.
  BGet->clicked -= {this, &SevenDaySignInPanel::GetEvent};
  LGet->SetActive(false);
  LGot->SetActive(false);
  UIUtility::SetPressable(BGet, false);
  // Past the seventh row there is nothing left to sign.
  if (today >= kDays) return;
  if (SignedToday()) {
    LGot->SetActive(true);
    return;
  }
  UIUtility::SetPressable(BGet, true);
  BGet->clicked += {this, &SevenDaySignInPanel::GetEvent};
  LGet->SetActive(true);
}

void SevenDaySignInPanel::GetEvent() {
  WelfareData::Instance().GetOperateWelfareGiftReq(SevenDayActivityId(), ConditionId);
  WelfarePages::Track("WelfareAnouncement/SignIn");
}

}  // namespace kelm

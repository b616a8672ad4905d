/*
 * Lists the festival's login days and lets the player claim each one's reward. Both the first
 * build and Refresh bind the list afresh from FestivalMgr's current festival, and each row takes
 * its text and reward strip from the config by operate id. The button's state comes from the
 * server's two flags, and a claim goes back through FestivalMgr.
 */
#include "features/welfare/festival/FestivalLogin.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "protocol/Festivals.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(FestivalLogin, FestivalPage, FIELDS(Li));
COMPONENT(FestivalLoginItem, BaseItem, FIELDS(LDay, BGet, Line));

namespace {

List<ProtoBuf::FestivalLoginProto> Days() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  // Any missing level gives an empty list, so the page shows no rows instead of reading absent
  // data.
  if (!info || !info->has_festival() || !info->festival().has_festival_login()) return {};
  return info->festival().festival_login().login_list();
}

}  // namespace

void FestivalLogin::InitComponent() {
  Li->selIndex = 0;
  Li->BindData(Days());
  Li->Show();
}

void FestivalLogin::Refresh() {
  Li->BindData(Days());
  Li->Show();
}

void FestivalLoginItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto day = As<ProtoBuf::FestivalLoginProto>(data);
  if (!day) return;
  mOperateId = day->operate_id();
  GetNode()->SetName(Format("day{0}", mOperateId));
  const auto row = ConfigMgr::GetFestivalMuban_dengluCfg(static_cast<int>(mOperateId));
  LDay->SetText(row ? row->miaoshu : std::string());
  Line->Init(row ? row->jiangLi : 0);
  const Ref<sp2dUILabel> label = FestivalPage::LabelOf(BGet);
  // Dropped on every bind and added back only in the claimable state, so rebinding never stacks
  // handlers and a taken day loses its own.
  BGet->clicked -= {this, &FestivalLoginItem::GetEvent};
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Tested first, since a taken day is also finished and would otherwise match the claimable
  // branch.
  if (day->finish() && day->is_get()) {
    festivals.BtnIsGot(BGet, label, true);
  } else if (day->finish()) {
    festivals.BtnCanGet(BGet, label, true);
    BGet->clicked += {this, &FestivalLoginItem::GetEvent};
  } else {
    festivals.BtnCannotGet(BGet, label, true);
  }
}

void FestivalLoginItem::GetEvent() {
  FestivalMgr& festivals = FestivalMgr::Inst();
  // The id tells FestivalMgr which day is claimed, so it is set before the request.
  festivals.FestivalOperateId = mOperateId;
  festivals.GetFestivalReward();
}

}  // namespace kelm

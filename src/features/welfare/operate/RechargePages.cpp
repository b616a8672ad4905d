/*
 * Shows rewards for paying and spending, and sends the claims for them. The three list pages share
 * one InitComponent, which asks the derived class for a page id and for rows from its stored
 * answer; each row then looks up its reward by the entry's item id. Every row shows a taken mark,
 * a claim button or a purchase button, according to the server's flags. The spending page has no
 * list and handles one reward that can be claimed for several rounds. Handlers are detached before
 * a new state is chosen, because rows and pages are filled more than once.
 */
#include "features/welfare/operate/RechargePages.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "features/welfare/windows/UIOperate.h"
#include "protocol/Welfare.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(RechargeListPanel, SBasePanel, FIELDS(LTime, LDes, LI));
COMPONENT(RechargeSinglePanel, RechargeListPanel);
COMPONENT(RechargeCumPanel, RechargeListPanel);
COMPONENT(RechargeContiPanel, RechargeListPanel);
COMPONENT(RechargeSingleItem, BaseItem, FIELDS(LNum, Line, ImgR, BGet, BPurchase, ImgGot));
COMPONENT(RechargeProgressItem, BaseItem, FIELDS(LNum, Line, ImgR, BGet, ImgGot, ProgressBar, LProgress, BPurchase));
COMPONENT(RechargeCumItem, RechargeProgressItem);
COMPONENT(RechargeContiItem, RechargeProgressItem);
COMPONENT(RepeatedCostPanel, SBasePanel, FIELDS(LDes, LTimeDes, LTip, BGet, Line, LCost, Img, LNeed, ImgNeedDiamond));

namespace {

constexpr uint32_t kRoundsADay = 5;
constexpr float kAmountImageX = 190;

WelfareData& Welfare() { return WelfareData::Instance(); }

// The picture after an amount stands clear of its last character.
void PlaceAfter(const Ref<Node>& image, const std::string& amount) {
  // One character puts the image at 190, and three put it at 190 plus two font sizes. The size
  // becomes a float before 1 is subtracted, so an empty text gives -1 instead of wrapping round as
  // an unsigned number.
  if (image) image->SetLocalX(UIOperate::FontSize * (static_cast<float>(amount.size()) - 1) + kAmountImageX);
}

// Taken, ready to take, or neither: which of the mark and the two buttons shows.
enum class Claim { Taken, Ready, Unreached };

// Received is tested first, so a row that is both finished and received counts as taken and offers
// no second claim.
Claim StateOf(const ProtoBuf::WelfareItemInfo& row) {
  if (row.is_receive_reward()) return Claim::Taken;
  return row.is_finish() ? Claim::Ready : Claim::Unreached;
}

// The reply nests two act_info messages, and the id sits in the inner one. Each level is checked
// on the way down, and 0 is returned if one is absent. It is a template so that replies of
// different types can share it.
template <class Reply>
uint32_t ActIdOf(const Ptr<Reply>& reply) {
  if (!reply || !reply->has_act_info() || !reply->act_info().has_act_info()) return 0;
  return reply->act_info().act_info().act_id();
}

// A missing reply gives an empty list, so the page still shows its time and description, just
// without rows.
template <class Reply>
List<ProtoBuf::WelfareItemInfo> RowsOf(const Ptr<Reply>& reply) {
  if (!reply || !reply->has_act_info()) return {};
  return reply->act_info().item_info();
}

}  // namespace

// PageId and Rows are the two points where the derived pages differ; both are read afresh at each
// showing, so a newer answer appears the next time this runs.
void RechargeListPanel::InitComponent() {
  const int page = PageId();
  const auto row = ConfigMgr::GetOperateHuodongCfg(page);
  LTime->SetText(Welfare().GetOperateTimeDes(page));
  LDes->SetText(row ? row->miaoSu : std::string());
  LI->m_selIndexRes.Clear();
  LI->selIndex = 0;
  LI->BindData(Rows());
  LI->Show();
}

int RechargeSinglePanel::PageId() const { return Welfare().RechargeSingleId; }
List<ProtoBuf::WelfareItemInfo> RechargeSinglePanel::Rows() const { return RowsOf(Welfare().RechargeSingleData); }
int RechargeCumPanel::PageId() const { return Welfare().RechargeCumId; }
List<ProtoBuf::WelfareItemInfo> RechargeCumPanel::Rows() const { return RowsOf(Welfare().RechargeCumData); }
int RechargeContiPanel::PageId() const { return Welfare().RechargeContiId; }
List<ProtoBuf::WelfareItemInfo> RechargeContiPanel::Rows() const { return RowsOf(Welfare().RechargeContiData); }

// --- A single top-up.

void RechargeSingleItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto entry = As<ProtoBuf::WelfareItemInfo>(data);
  if (!entry) return;
  // The entry's item id has two uses: it finds the reward's config row here, and GetEvent sends it
  // back as the condition being claimed.
  ConditionId = static_cast<int>(entry->item_id());
  GetNode()->SetName(Format("item{0}", ConditionId));
  const auto reward = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  // Without a reward row the package id is -1, the amount is the price text for 0 and the reward
  // line gets id 0.
  mPurchaseId = reward ? reward->rechargeId : -1;
  const std::string amount = Welfare().ConvertPrice(reward ? reward->downNu : 0);
  PlaceAfter(ImgR, amount);
  LNum->SetText(amount);
  Line->Init(reward ? reward->jiangLi : 0);

  // Both handlers come off before the state is known. A row that was ready and is now taken would
  // otherwise keep its claim handler, and a row bound twice would send two requests for one press.
  BGet->clicked -= {this, &RechargeSingleItem::GetEvent};
  BPurchase->clicked -= {this, &RechargeSingleItem::PurchaseEvent};
  const Claim state = StateOf(*entry);
  // The three states exclude each other, so exactly one of the mark and the two buttons is
  // visible.
  ImgGot->SetActive(state == Claim::Taken);
  BGet->SetActive(state == Claim::Ready);
  BPurchase->SetActive(state == Claim::Unreached);
  if (state == Claim::Ready) BGet->clicked += {this, &RechargeSingleItem::GetEvent};
  if (state == Claim::Unreached) BPurchase->clicked += {this, &RechargeSingleItem::PurchaseEvent};
}

void RechargeSingleItem::SetSelected() {}
void RechargeSingleItem::SetUnSelected() {}

// The activity id is read from the stored answer at the moment of the press, while the condition
// id comes from the last bind.
void RechargeSingleItem::GetEvent() {
  Welfare().GetOperateWelfareGiftReq(ActIdOf(Welfare().RechargeSingleData), ConditionId);
}

// The purchase window starts this row's package by itself.
void RechargeSingleItem::PurchaseEvent() {
  // Has to be set before OpenPurchase, which takes no argument for the package. The value is
  // static, so it outlives this row.
  WelfareData::AutoRechargeId = mPurchaseId;
  Welfare().OpenPurchase();
}

// --- A total to reach.

void RechargeProgressItem::BindData(const Any& data, int index) {
  // Common binding for rows with a bar. The derived class supplies the amount text, the progress,
  // the activity id and whether the image moves with the text.
  BaseItem::BindData(data, index);
  const auto entry = As<ProtoBuf::WelfareItemInfo>(data);
  if (!entry) return;
  ConditionId = static_cast<int>(entry->item_id());
  GetNode()->SetName(Format("item{0}", ConditionId));
  const auto reward = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  const int target = reward ? reward->downNu : 0;
  const std::string amount = AmountText(target);
  if (MovesImage()) PlaceAfter(ImgR, amount);
  LNum->SetText(amount);
  Line->Init(reward ? reward->jiangLi : 0);
  // Progress is capped at the target, so 700 out of 500 reads "500/500" with a full bar. The label
  // and the bar both use the capped number and therefore agree.
  const int64_t reached = std::min<int64_t>(Progress(), target);
  LProgress->SetText(Format("{0}/{1}", reached, target));
  // A row with no amount to reach is full.
  ProgressBar->SetValue(target > 0 ? static_cast<float>(reached) / static_cast<float>(target) : 1.0f);

  BGet->clicked -= {this, &RechargeProgressItem::GetEvent};
  BPurchase->clicked -= {this, &RechargeProgressItem::PurchaseEvent};
  // The state comes from the server's flags, not from the progress worked out above, so a full bar
  // alone does not bring up the claim button.
  const Claim state = StateOf(*entry);
  ImgGot->SetActive(state == Claim::Taken);
  BGet->SetActive(state == Claim::Ready);
  BPurchase->SetActive(state == Claim::Unreached);
  if (state == Claim::Ready) BGet->clicked += {this, &RechargeProgressItem::GetEvent};
  if (state == Claim::Unreached) BPurchase->clicked += {this, &RechargeProgressItem::PurchaseEvent};
}

void RechargeProgressItem::SetSelected() {}
void RechargeProgressItem::SetUnSelected() {}
void RechargeProgressItem::GetEvent() { Welfare().GetOperateWelfareGiftReq(ActId(), ConditionId); }
void RechargeProgressItem::PurchaseEvent() { Welfare().OpenPurchase(); }

// The target here is money and goes through the price conversion; the continuous row below counts
// days and prints the plain number.
std::string RechargeCumItem::AmountText(int downNu) const { return Welfare().ConvertPrice(downNu); }
// Zero stands in until an answer with activity info has arrived, so the row starts with no
// progress.
int64_t RechargeCumItem::Progress() const {
  const auto& data = Welfare().RechargeCumData;
  return data && data->has_act_info() ? data->act_info().recharge_count() : 0;
}
uint32_t RechargeCumItem::ActId() const { return ActIdOf(Welfare().RechargeCumData); }

std::string RechargeContiItem::AmountText(int downNu) const { return ToText(downNu); }
int64_t RechargeContiItem::Progress() const {
  const auto& data = Welfare().RechargeContiData;
  return data && data->has_act_info() ? data->act_info().continue_recharge_days() : 0;
}
uint32_t RechargeContiItem::ActId() const { return ActIdOf(Welfare().RechargeContiData); }

// --- Rounds of spending.

void RepeatedCostPanel::Initialize() {
  OperatePages::KeepText(LCostStr, LCost);
  OperatePages::KeepText(LTimeDesStr, LTimeDes);
  OperatePages::KeepText(LNeedStr, LNeed);
}

// Ends in one of three states: all rounds claimed today, a round ready to claim, or diamonds still
// to spend. The early returns separate them, so what they share is set up before the first return.
void RepeatedCostPanel::InitComponent() {
  WelfareData& welfare = Welfare();
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.RepeatedCostId);
  LDes->SetText(page ? page->miaoSu : std::string());
  LTimeDes->SetText(OperatePages::Fill(LTimeDesStr, welfare.GetOperateTimeDes(welfare.RepeatedCostId)));
  const List<int> ids = Utility::SplitToInts(page ? page->tiaoJian : std::string());
  // Of the page's condition ids, just the first is used. With no id or no config row, the
  // condition, reward and cost all fall back to 0.
  const auto reward = ids.IsEmpty() ? nullptr : ConfigMgr::GetOperateJiangliCfg(ids.First());
  ConditionId = reward ? reward->tiaoJianId : 0;
  Line->Init(reward ? reward->jiangLi : 0);
  const int perRound = reward ? reward->downNu : 0;
  LCost->SetText(OperatePages::Fill(LCostStr, perRound));

  // The handler is detached and the "still needed" label and image are hidden ahead of the
  // returns. Only the last state shows them again, so nothing from an earlier showing remains.
  BGet->clicked -= {this, &RepeatedCostPanel::GetEvent};
  LNeed->SetActive(false);
  ImgNeedDiamond->SetActive(false);
  const auto& data = welfare.RepeatedCostData;
  const bool hasInfo = data && data->has_act_info();
  // Five claims today replace the button, image and cost with the tip. Without an answer this is
  // false, and the page falls through to the unfinished state.
  const bool usedUp = hasInfo && data->act_info().today_receive_count() == kRoundsADay;
  LTip->SetActive(usedUp);
  BGet->SetActive(!usedUp);
  Img->SetActive(!usedUp);
  LCost->SetActive(!usedUp);
  if (usedUp) return;
  const bool finished = hasInfo && data->act_info().is_finish();
  // An unfinished round keeps its button visible but grey, without the press animation and without
  // a handler, so pressing it sends no claim.
  OperatePages::SetButtonGray(BGet, !finished);
  if (const auto tween = BGet->GetComponent<PressTween>()) tween->SetEnabled(finished);
  if (finished) {
    BGet->clicked += {this, &RepeatedCostPanel::GetEvent};
    return;
  }
  const int64_t spent = hasInfo ? data->act_info().cost_diamond_count() : 0;
  // With 1000 a round and 300 spent, the label shows 700. With no answer, spent is 0 and the full
  // amount is shown.
  LNeed->SetText(OperatePages::Fill(LNeedStr, static_cast<int64_t>(perRound) - spent));
  LNeed->SetActive(true);
  ImgNeedDiamond->SetActive(true);
}

// Looks up the activity id at the time of the press, and sends 0 if a level of the reply is
// absent.
void RepeatedCostPanel::GetEvent() {
  const auto& data = Welfare().RepeatedCostData;
  const uint32_t act =
      data && data->has_act_info() && data->act_info().has_act_info() ? data->act_info().act_info().act_id() : 0;
  Welfare().GetOperateWelfareGiftReq(act, ConditionId);
}

}  // namespace kelm

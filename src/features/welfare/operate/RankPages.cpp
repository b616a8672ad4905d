/*
 * Builds three ranking pages from WelfareData's stored answers and the event config rows. The
 * fight power and level pages share one InitComponent and supply just their page id and place
 * through virtual methods. The top-up page first takes the player's own entry out of the stored
 * ranking, then fills the name list, and after that splits the reward rows into bands and two
 * milestones. Initialize must save the label templates before InitComponent overwrites them; the
 * list rows save theirs at the start of BindData.
 */
#include "features/welfare/operate/RankPages.h"

#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Operate.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "protocol/Combat.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(RankRewardPanel, SBasePanel, FIELDS(LDes, LRank, LI));
COMPONENT(PowerRankPanel, RankRewardPanel);
COMPONENT(LevelRankPanel, RankRewardPanel);
COMPONENT(RechargeRankPanel, SBasePanel,
          FIELDS(LTime, LDes, LI, LIR, ProgressBar, ItemMiddle, ItemEnd, LMyNO, LMyRecharge, LBegin, LMiddle, LEnd,
                 BRecharge));
COMPONENT(RechargeRankItem, BaseItem, FIELDS(LNO, Line));
COMPONENT(RechargeRankNameItem, BaseItem, FIELDS(LNO, LName));

namespace {

constexpr int64_t kLastListedPlace = 100;
constexpr int kMsgOutsideTheList = 100193;

WelfareData& Welfare() { return WelfareData::Instance(); }

// Place 100 is still shown as a number, while 101 puts the message text into the same pattern.
// Place 0 is printed as 0.
std::string PlaceText(const std::string& pattern, int64_t place) {
  if (place > kLastListedPlace) return OperatePages::Fill(pattern, Utility::getMsgContentFromId(kMsgOutsideTheList));
  return OperatePages::Fill(pattern, place);
}

}  // namespace

// --- Fight power and level.

void RankRewardPanel::Initialize() { OperatePages::KeepText(LRankStr, LRank); }

// Runs the same steps for both derived pages: cut the end of the period out of the time text, fill
// the description with it, show the place, then bind the reward rows.
void RankRewardPanel::InitComponent() {
  const int page = PageId();
  // The time text reads "start to end"; without the join no end is known.
  const std::string time = Welfare().GetOperateTimeDes(page);
  // If the join is found at 5 and is 3 characters long, the end text starts at 8. If it is not
  // found, the description is filled with an empty string.
  const size_t join = time.find(WelfareData::kPeriodJoin);
  const std::string end =
      join == std::string::npos ? std::string() : time.substr(join + WelfareData::kPeriodJoin.size());
  const auto row = ConfigMgr::GetOperateHuodongCfg(page);
  LDes->SetText(OperatePages::Fill(row ? row->miaoSu : std::string(), end));
  const std::optional<int64_t> place = Place();
  // Without a rank answer the label is blank, which keeps "not known yet" apart from a real place
  // value.
  LRank->SetText(place ? PlaceText(LRankStr, *place) : std::string());
  // The selection is reset ahead of binding, so the one from an earlier showing does not carry
  // over to the new rows.
  LI->m_selIndexRes.Clear();
  LI->selIndex = 0;
  LI->BindData(Welfare().GetCommonOperateData(page));
  LI->Show();
}

// The fight power and level pages read the same rank answer and differ in the field they take from
// it.
int PowerRankPanel::PageId() const { return Welfare().PowerRankId; }
std::optional<int64_t> PowerRankPanel::Place() const {
  const auto& rank = Welfare().OperateRankIndexData;
  return rank ? std::optional<int64_t>(rank->fight()) : std::nullopt;
}

int LevelRankPanel::PageId() const { return Welfare().LevelRankId; }
std::optional<int64_t> LevelRankPanel::Place() const {
  const auto& rank = Welfare().OperateRankIndexData;
  return rank ? std::optional<int64_t>(rank->level()) : std::nullopt;
}

// --- The top-up ranking.

void RechargeRankPanel::Initialize() {
  OperatePages::KeepText(LMyNOStr, LMyNO);
  OperatePages::KeepText(LMyRechargeStr, LMyRecharge);
}

// Can run repeatedly on the same stored answer, so the steps that change shared data or attach
// handlers are written to take effect once.
void RechargeRankPanel::InitComponent() {
  WelfareData& welfare = Welfare();
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.RechargeRankId);
  LTime->SetText(welfare.GetOperateTimeDes(welfare.RechargeRankId));
  LDes->SetText(page ? page->miaoSu : std::string());

  // The answer starts with the player's own entry; the page takes it off, so that the rest are the places from the
  // first on. A stored list that is already without it shows no own amount.
  List<ProtoBuf::RankingListRechargeData> ranked;
  std::optional<uint32_t> ownMoney;
  int64_t ownPlace = 0;
  if (const auto& data = welfare.RechargeRankData) {
    ownPlace = data->levelrank();
    // This is a reference into the stored answer, so the removal lasts beyond this call. The flag
    // is cleared in the same step: a list of own, A, B becomes A, B, and the next showing leaves A
    // in place.
    auto& list = data->rank_list();
    if (welfare.RechargeRankHoldsOwnEntry && !list.IsEmpty()) {
      ownMoney = list.First().money();
      list.RemoveAt(0);
      welfare.RechargeRankHoldsOwnEntry = false;
    }
    ranked = list;
  }
  // With no answer stored, the place stays 0 and is shown as 0, while the amount label is left
  // empty.
  LMyNO->SetText(PlaceText(LMyNOStr, ownPlace));
  LMyRecharge->SetText(ownMoney ? OperatePages::Fill(LMyRechargeStr, *ownMoney) : std::string());
  // Removing the handler before adding it keeps one press to one call, however often the page is
  // shown.
  BRecharge->clicked -= {this, &RechargeRankPanel::GotoRecharge};
  BRecharge->clicked += {this, &RechargeRankPanel::GotoRecharge};
  LIR->m_selIndexRes.Clear();
  LIR->selIndex = 0;
  LIR->BindData(ranked);
  LIR->Show();

  // The last two reward rows are the milestones of the server's total, half-way and whole; the others are bands.
  List<Row<OperateJiangliConfig>> bands;
  int64_t target = 0;
  // Position in the id list decides a row's role. With five ids, indexes 0 to 2 are bands, 3 is
  // the middle milestone and 4 the end; a single id counts as the end. An id without a config row
  // is skipped but still holds its position, so the others keep their roles.
  const List<int> ids = Utility::SplitToInts(page ? page->tiaoJian : std::string());
  for (int i = 0; i < ids.Count(); ++i) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(ids[i]);
    if (!row) continue;
    if (i == ids.Count() - 2) {
      LMiddle->SetText("50%");
      OperatePages::ShowItem(ItemMiddle, row->itemId, 1);
      ItemMiddle->GetNode()->SetActive(true);
    } else if (i == ids.Count() - 1) {
      // The last row's amount is the full length of the bar. If that row is missing, the target
      // stays 0 and the bar is empty.
      target = row->downNu;
      LEnd->SetText("100%");
      OperatePages::ShowItem(ItemEnd, row->itemId, 1);
      ItemEnd->GetNode()->SetActive(true);
    } else {
      bands.Add(row);
    }
  }
  LI->m_selIndexRes.Clear();
  LI->selIndex = 0;
  LI->BindData(bands);
  LI->Show();
  const uint64_t total = welfare.RechargeRankData ? welfare.RechargeRankData->serv_recharge() : 0;
  // A total of 500 against a target of 2000 gives 0.25, and totals beyond the target stop at 1.
  // The target check avoids a division by zero.
  ProgressBar->SetValue(target > 0 ? std::min(1.0f, static_cast<float>(total) / static_cast<float>(target)) : 0.0f);
}

void RechargeRankPanel::GotoRecharge() {
  UIMgr::Inst().Close(WinID::Operate);
  Welfare().OpenPurchase();
}

// The template is saved before anything is written to the label, so a row object bound again still
// fills the original pattern. Data of another type returns early and leaves the reward line and
// label as they were.
void RechargeRankItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  OperatePages::KeepText(LNOStr, LNO);
  const auto row = As<OperateJiangliConfig>(data);
  if (!row) return;
  Line->Init(row->jiangLi);
  LNO->SetText(OperatePages::Fill(LNOStr, row->downNu));
}

// Empty on purpose of the override: selecting a band changes nothing in its look.
void RechargeRankItem::SetSelected() {}
void RechargeRankItem::SetUnSelected() {}

void RechargeRankNameItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  OperatePages::KeepText(LNOStr, LNO);
  const auto entry = As<ProtoBuf::RankingListRechargeData>(data);
  if (!entry) return;
  // The index counts from 0, so the first row shows place 1. This matches the ranking because the
  // panel removed the player's own entry before binding.
  LNO->SetText(OperatePages::Fill(LNOStr, index + 1));
  LName->SetText(entry->userName());
}

void RechargeRankNameItem::SetSelected() {}
void RechargeRankNameItem::SetUnSelected() {}

}  // namespace kelm

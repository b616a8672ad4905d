/*
 * Fills the ranking page, its rows and the reward preview from the festival info held by the
 * manager and the config row of the same operate id. InitComponent runs on every change notice, so
 * it sets each text anew and attaches the purchase handler only while the daily limit is not
 * reached. A purchase leaves its operate id in the manager and goes out through the same call as a
 * reward claim. The preview reads the info again by itself when it is built.
 */
#include "features/welfare/festival/FestivalRank.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Festival.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/operate/OperatePages.h"
#include "protocol/Festivals.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(FestivalRank, FestivalPage,
          FIELDS(Li, LMyRank, LMyNum, LTodayLimit, LBuyDiamond, BPreview, BBuy, BReward, BBuyItem, LSpecReward,
                 PPreview));
COMPONENT(FestivalRankItem, BaseItem, FIELDS(LNo, LName, LNum));
COMPONENT(FestivalRankPreview, SBasePanel, FIELDS(Li, BClose));
COMPONENT(FestivalRankPreviewItem, BaseItem, FIELDS(LNo, Items));

namespace {

constexpr int kMsgUnranked = 100193;

// The pointer leads into the manager's current info, so each method fetches it afresh instead of
// storing it. It is null when the festival or its ranking part is absent, and the callers then
// work with zeros and empty lists.
const ProtoBuf::FestivalGhostPb* Page() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  if (!info || !info->has_festival() || !info->festival().has_festival_ghost()) return nullptr;
  return &info->festival().festival_ghost();
}

}  // namespace

void FestivalRank::Initialize() {
  OperatePages::KeepText(LMyRankStr, LMyRank);
  OperatePages::KeepText(LMyNumStr, LMyNum);
  OperatePages::KeepText(LLimitStr, LTodayLimit);
  BPreview->clicked -= {this, &FestivalRank::PreviewEvent};
  BPreview->clicked += {this, &FestivalRank::PreviewEvent};
}

// The first entry of the list is the player's own; the ranking follows it.
void FestivalRank::InitComponent() {
  // A change notice comes through here too, and closes a preview that the player has open.
  PPreview->Hide();
  const ProtoBuf::FestivalGhostPb* page = Page();
  List<ProtoBuf::FestivalGhostProto> ranked = page ? page->ghost_list() : List<ProtoBuf::FestivalGhostProto>();
  const ProtoBuf::FestivalGhostProto own = ranked.IsEmpty() ? ProtoBuf::FestivalGhostProto() : ranked.First();
  // With the own entry gone, index 0 is the first ranked player, which lets FestivalRankItem show
  // index + 1 as the place.
  if (!ranked.IsEmpty()) ranked.RemoveAt(0);
  Li->selIndex = 0;
  Li->BindData(ranked);
  Li->Show();
  const auto row = ConfigMgr::GetFestivalMuban_zhuoguiCfg(page ? static_cast<int>(page->operate_id()) : 0);
  // An own_idx of 0 stands for unranked and is shown as a message text instead of a number.
  const uint32_t rank = page ? page->own_idx() : 0;
  LMyRank->SetText(rank != 0 ? OperatePages::Fill(LMyRankStr, rank)
                             : OperatePages::Fill(LMyRankStr, Utility::getMsgContentFromId(kMsgUnranked)));
  LMyNum->SetText(OperatePages::Fill(LMyNumStr, own.count()));
  LSpecReward->SetText(row ? row->miaoShu : std::string());
  LBuyDiamond->SetText(ToText(row ? row->price : 0));
  FestivalMgr& festivals = FestivalMgr::Inst();
  festivals.BuildBaseItemByItemId(row ? row->prizeId : 0, 1, BReward);
  festivals.BuildBaseItemByItemId(row ? row->itemId : 0, 1, BBuyItem);
  const uint32_t bought = page ? page->buy_num() : 0;
  const int times = row ? row->times : 0;
  LTodayLimit->SetText(OperatePages::Fill(LLimitStr, Format("{0}/{1}", bought, times)));
  // Removed ahead of the check, so that a rebuild neither doubles the request for one press nor
  // leaves the handler on when the limit is met, as at 3 of 3. With neither page nor row, 0 equals
  // 0 and the button is off as well.
  BBuy->clicked -= {this, &FestivalRank::BuyEvent};
  if (static_cast<int64_t>(bought) == times) {
    festivals.BtnCannotGet(BBuy, LabelOf(BBuy), false);
  } else {
    festivals.BtnCanGet(BBuy, LabelOf(BBuy), false);
    BBuy->clicked += {this, &FestivalRank::BuyEvent};
  }
}

void FestivalRank::BuyEvent() {
  const ProtoBuf::FestivalGhostPb* page = Page();
  FestivalMgr& festivals = FestivalMgr::Inst();
  // GetFestivalReward takes no argument, so the operate id has to be in the manager before the
  // call.
  festivals.FestivalOperateId = page ? page->operate_id() : 0;
  festivals.GetFestivalReward();
}

void FestivalRank::PreviewEvent() { PPreview->InitView(); }

void FestivalRankItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // The pattern is the label's own text, so it is kept before the SetText below replaces it.
  OperatePages::KeepText(LNoStr, LNo);
  const auto entry = As<ProtoBuf::FestivalGhostProto>(data);
  if (!entry) return;
  LName->SetText(entry->name());
  LNum->SetText(ToText(entry->count()));
  LNo->SetText(OperatePages::Fill(LNoStr, index + 1));
}

void FestivalRankPreview::Initialize() {
  BClose->clicked -= {this, &FestivalRankPreview::Hide};
  BClose->clicked += {this, &FestivalRankPreview::Hide};
}

void FestivalRankPreview::InitComponent() {
  const ProtoBuf::FestivalGhostPb* page = Page();
  const auto row = ConfigMgr::GetFestivalMuban_zhuoguiCfg(page ? static_cast<int>(page->operate_id()) : 0);
  List<Row<FestivalZhuoguiConfig>> ranges;
  // paiHang holds row ids; an id without a row is left out of the preview.
  for (const int id : Utility::SplitToInts(row ? row->paiHang : std::string())) {
    if (const auto range = ConfigMgr::GetFestivalZhuoguiCfg(id)) ranges.Add(range);
  }
  Li->selIndex = 0;
  Li->BindData(ranges);
  Li->Show();
}

void FestivalRankPreviewItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto range = As<FestivalZhuoguiConfig>(data);
  if (!range) return;
  FestivalMgr::Inst().BuildItems(range->boxid, Items);
  // A range of one place fills the pattern with a single number; downNu 4 and upNu 10 fill it with
  // 4 and then 10.
  LNo->SetText(range->downNu == range->upNu ? OperatePages::Fill(range->miaoShu, range->upNu)
                                            : OperatePages::Fill(range->miaoShu, range->downNu, range->upNu));
}

}  // namespace kelm

/*
 * Keeps the client's copy of the festivals in step with the server and feeds it to the main
 * screen's icons and the festival window. A list reply or a start broadcast adds an icon and asks
 * for that festival's state; OnInitInfoEvent decides whether the answer only marks red points or
 * becomes CurFestivalInfo and opens the window. Later notices merge into CurFestivalInfo, after
 * which RefreshAction or RefreshRushBuy is called. Icons are made and removed through
 * AddFestivalAction and DeleteFestivalAction, so both must be set before the list reply arrives.
 */
#include "features/welfare/FestivalMgr.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Festival.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/WelfareData.h"
#include "hud/tracker/PathMove.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Festivals.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(FestivalIconData, Component);

namespace {

// The values of a broadcast's status that OnFestivalBroadcast acts on; it ignores every other
// value.
constexpr uint32_t kStarted = 1;
constexpr uint32_t kEnded = 2;
constexpr uint32_t kAnnounced = 3;
// One day, 24 * 60 * 60. GetRechargeRate compares it with the time passed since RechargeOpenTime.
constexpr uint64_t kRateLastsSeconds = 86400;
// Ids of rows in the common interface texts; ButtonState looks them up when the label's text is to
// change.
constexpr int kTextCanGet = 13;
constexpr int kTextGot = 14;
constexpr char kCoinIcon[] = "icon_bag_money_coin";
constexpr char kBoundDiamondIcon[] = "icon_bag_money_diamond_bind";
constexpr char kDiamondIcon[] = "icon_bag_money_diamond";
constexpr char kCoinFrame[] = "icon_purpleBG";

// The conditions under which a page's tab carries a red point.
bool LoginHasReward(const ProtoBuf::FestivalLoginPb& page) {
  // One day that is finished but not yet taken is enough.
  return page.login_list().Exists([](const auto& day) { return day.finish() && !day.is_get(); });
}
bool MissionHasReward(const ProtoBuf::FestivalMissionPb& page) {
  // The reward belongs to the page as a whole, so a single unfinished mission holds it back. An
  // empty mission list has no unfinished entry and therefore counts as complete.
  return !page.is_get() && !page.mission_list().Exists([](const auto& mission) { return !mission.finish(); });
}
bool ExchangeHasReward(const ProtoBuf::FestivalExchangePb& page) {
  return page.exchange_list().Exists([](const auto& entry) { return entry.can_get(); });
}
bool RechargeHasReward(const ProtoBuf::FestivalRechargeProto& recharge) {
  // All three must hold: a diamond or rate of 0, or a finished recharge, gives no mark.
  return recharge.diamond() != 0 && recharge.rate() != 0 && !recharge.finish();
}

// The stored entries by their ids, so that a notice of many entries merges in one pass.
template <class Entry, class Key>
Dict<uint32_t, Entry*> ById(List<Entry>& entries, Key key) {
  // The index points into the list itself, so that writing through it changes the stored state.
  // The list must not grow or shrink while the index is in use.
  Dict<uint32_t, Entry*> index;
  for (Entry& entry : entries) index.Set(static_cast<uint32_t>(key(entry)), &entry);
  return index;
}
constexpr auto kOperateId = [](const auto& entry) { return entry.operate_id(); };

int FirstOf(std::string_view cell) {
  // For cells that may hold several numbers where only the first is wanted; an empty cell gives 0.
  const List<int> numbers = Utility::SplitToInts(cell);
  return numbers.IsEmpty() ? 0 : numbers.First();
}

}  // namespace

// --- The server.

void FestivalMgr::MainInitialized() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::FestivalListReq()); }

// Open festivals get an icon and a request for their state, since their red points depend on it;
// waiting ones get only the icon.
void FestivalMgr::OnFestivalListRsp(const ProtoBuf::FestivalListRsp& reply) {
  OnInitInfoEvent = nullptr;
  // Set before the loop, because AddFestivalIcon sends the requests whose answers this handler
  // must take. It stays set after those answers, until OpenFestivalEvent, Reset or a list without
  // open festivals empties it.
  if (!reply.open_list().IsEmpty()) OnInitInfoEvent = {this, &FestivalMgr::OnInitFestivalInfoRsp};
  for (const uint32_t id : reply.open_list()) AddFestivalIcon(static_cast<int>(id), true);
  for (const uint32_t id : reply.wait_list()) AddFestivalIcon(static_cast<int>(id), false);
}

// The request is the same for a silent look and for opening the window; the difference lies only
// in whether OnInitInfoEvent is set when the answer comes.
void FestivalMgr::OnFestivalInfoReq(int id) {
  ProtoBuf::FestivalInfoReq request;
  request.set_festival_id(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void FestivalMgr::OnFestivalInfoRsp(const ProtoBuf::FestivalInfoRsp& reply) {
  // A silent answer ends here: CurFestivalInfo keeps the festival it had and no window opens.
  if (OnInitInfoEvent) return OnInitInfoEvent(reply);
  // Stored before the window opens, since GetFestivalTabs and GetRedPointState give nothing
  // without it.
  CurFestivalInfo = New<ProtoBuf::FestivalInfoRsp>(reply);
  SortExchange();
  UIMgr::Inst().Open(WinID::Festival);
}

// Rebuilds the red points of one festival from its full state, and takes over the recharge
// figures. It leaves CurFestivalInfo alone.
void FestivalMgr::OnInitFestivalInfoRsp(const ProtoBuf::FestivalInfoRsp& reply) {
  if (!reply.has_festival()) return;
  const ProtoBuf::FestivalInfo& festival = reply.festival();
  const int id = static_cast<int>(festival.festival_id());
  List<int>& points = RedPointDict.GetOrAdd(id);
  // The answer holds the whole state, so old marks are dropped first; a reward taken in the
  // meantime would otherwise keep its point.
  points.Clear();
  if (festival.has_festival_login() && LoginHasReward(festival.festival_login())) {
    points.Add(static_cast<int>(festival.festival_login().item_id()));
  }
  if (festival.has_festival_mission() && MissionHasReward(festival.festival_mission())) {
    points.Add(static_cast<int>(festival.festival_mission().item_id()));
  }
  if (festival.has_festival_exchange() && ExchangeHasReward(festival.festival_exchange())) {
    points.Add(static_cast<int>(festival.festival_exchange().item_id()));
  }
  if (festival.has_festival_recharge() && festival.festival_recharge().has_recharge()) {
    const auto& recharge = festival.festival_recharge().recharge();
    if (RechargeHasReward(recharge)) points.Add(static_cast<int>(festival.festival_recharge().item_id()));
    // Copied whether or not the page earns a point, because GetRechargeRate reads these fields and
    // not the festival's state.
    RechargeOpenTime = recharge.open_time();
    RechargeRate = recharge.rate();
    RechargePresentDiamond = recharge.diamond();
  }
  // The glow is only ever switched on here; OpenFestivalEvent is what switches it off.
  if (!points.IsEmpty()) SetGlow(id, true);
}

// Only the result is looked at. The stored state changes when a FestivalNotify brings the new
// flags, so a page must not expect them to be up to date at this point.
void FestivalMgr::OnFestivalRewardRsp(const ProtoBuf::FestivalRewardRsp& reply) { RefusedOrDone(reply.result()); }

void FestivalMgr::OnFestivalDiscountRsp(const ProtoBuf::FestivalDiscountRsp& reply) { RefusedOrDone(reply.result()); }

// A page already marked, or one the notice does not give reason to mark, leaves the other pages of the notice to be
// judged on their own; the recharge page is marked once however often it qualifies.
void FestivalMgr::NotifyRedPoint(const ProtoBuf::FestivalNotify& notice) {
  if (!notice.has_data()) return;
  const ProtoBuf::FestivalInfo& festival = notice.data();
  const int id = static_cast<int>(festival.festival_id());
  List<int>& points = RedPointDict.GetOrAdd(id);
  // The icon lights up only for a new mark. With points {5}, a notice in which pages 5 and 6 are
  // both due adds 6 and glows; the same notice again adds nothing, so an icon that the player has
  // opened since stays dark.
  bool added = false;
  const auto mark = [&](uint32_t itemId, bool due) {
    if (!due || points.Contains(static_cast<int>(itemId))) return;
    points.Add(static_cast<int>(itemId));
    added = true;
  };
  if (festival.has_festival_login()) {
    mark(festival.festival_login().item_id(), LoginHasReward(festival.festival_login()));
  }
  if (festival.has_festival_mission()) {
    mark(festival.festival_mission().item_id(), MissionHasReward(festival.festival_mission()));
  }
  if (festival.has_festival_exchange()) {
    mark(festival.festival_exchange().item_id(), ExchangeHasReward(festival.festival_exchange()));
  }
  if (festival.has_festival_recharge() && festival.festival_recharge().has_recharge()) {
    mark(festival.festival_recharge().item_id(), RechargeHasReward(festival.festival_recharge().recharge()));
  }
  if (added) SetGlow(id, true);
}

// Entries that the stored state lacks are passed over; the rest merge, and the page on screen draws again.
void FestivalMgr::OnFestivalNotify(const ProtoBuf::FestivalNotify& notice) {
  // Comes before the checks below, because red points are kept for every festival, while the merge
  // concerns only the one in CurFestivalInfo.
  NotifyRedPoint(notice);
  if (!CurFestivalInfo || !CurFestivalInfo->has_festival() || !notice.has_data()) return;
  ProtoBuf::FestivalInfo& stored = CurFestivalInfo->mutable_festival();
  const ProtoBuf::FestivalInfo& news = notice.data();
  // CurFestivalInfo holds one festival at a time; news of another must not be written into it.
  if (stored.festival_id() != news.festival_id()) return;

  if (news.has_festival_login() && stored.has_festival_login()) {
    // Only the two flags are taken over; all other fields of a day stay as the full answer gave
    // them.
    auto days = ById(stored.mutable_festival_login().login_list(), kOperateId);
    for (const auto& day : news.festival_login().login_list()) {
      if (auto* const* found = days.Find(day.operate_id())) {
        (*found)->set_finish(day.finish());
        (*found)->set_is_get(day.is_get());
      }
    }
  }
  if (news.has_festival_mission() && stored.has_festival_mission()) {
    auto& page = stored.mutable_festival_mission();
    // The claim flag belongs to the page, count and finish to each mission, so both levels are
    // merged.
    page.set_is_get(news.festival_mission().is_get());
    auto missions = ById(page.mission_list(), kOperateId);
    for (const auto& mission : news.festival_mission().mission_list()) {
      if (auto* const* found = missions.Find(mission.operate_id())) {
        (*found)->set_count(mission.count());
        (*found)->set_finish(mission.finish());
      }
    }
  }
  // The sale is a single record and not a list, so there is no id to match and its changing fields
  // are overwritten.
  if (news.has_festival_purchase() && news.festival_purchase().has_purchase() && stored.has_festival_purchase()) {
    const auto& sale = news.festival_purchase().purchase();
    auto& kept = stored.mutable_festival_purchase().mutable_purchase();
    kept.set_discount(sale.discount());
    kept.set_finish(sale.finish());
    kept.set_open_time(sale.open_time());
    kept.set_refrsh_times(sale.refrsh_times());
  }
  if (news.has_festival_snatch() && stored.has_festival_snatch()) {
    const auto& page = news.festival_snatch();
    auto periods = ById(stored.mutable_festival_snatch().snatch_list(), kOperateId);
    // A notice may carry the new status of one period, named by the page's own operate_id; 0 or
    // less means that no status came with it. This is independent of the list below, which carries
    // purchase counts.
    if (page.operate_id() > 0) {
      if (auto* const* found = periods.Find(static_cast<uint32_t>(page.operate_id())))
        (*found)->set_status(page.status());
    }
    for (const auto& period : page.snatch_list()) {
      auto* const* kept = periods.Find(period.operate_id());
      if (!kept) continue;
      // Goods are looked up within their own period, so the same goods_id in two periods does not
      // mix up the counts.
      auto goods = ById((*kept)->good_list(), [](const auto& good) { return good.goods_id(); });
      for (const auto& good : period.good_list()) {
        if (auto* const* found = goods.Find(good.goods_id())) (*found)->set_buy_num(good.buy_num());
      }
    }
  }
  if (news.has_festival_exchange() && stored.has_festival_exchange()) {
    auto entries = ById(stored.mutable_festival_exchange().exchange_list(), kOperateId);
    for (const auto& entry : news.festival_exchange().exchange_list()) {
      if (auto* const* found = entries.Find(entry.operate_id())) {
        (*found)->set_count(entry.count());
        (*found)->set_can_get(entry.can_get());
      }
    }
    SortExchange();
  }
  if (news.has_festival_recharge() && news.festival_recharge().has_recharge() && stored.has_festival_recharge()) {
    const auto& recharge = news.festival_recharge().recharge();
    auto& kept = stored.mutable_festival_recharge().mutable_recharge();
    kept.set_diamond(recharge.diamond());
    kept.set_finish(recharge.finish());
    kept.set_open_time(recharge.open_time());
    kept.set_operate_id(recharge.operate_id());
    kept.set_rate(recharge.rate());
    kept.set_refrsh_times(recharge.refrsh_times());
    // The manager's own copies must follow the stored page, or GetRechargeRate would go on
    // answering with the old offer.
    RechargeOpenTime = recharge.open_time();
    RechargeRate = recharge.rate();
    RechargePresentDiamond = recharge.diamond();
  }
  if (news.has_festival_ghost() && stored.has_festival_ghost()) {
    stored.mutable_festival_ghost().set_buy_num(news.festival_ghost().buy_num());
  }
  // Called once after all pages have merged, so that the redraw sees the whole notice and not half
  // of it.
  if (RefreshAction) RefreshAction();
}

void FestivalMgr::OnFestivalBroadcast(const ProtoBuf::FestivalBroadcast& broadcast) {
  const int id = static_cast<int>(broadcast.festival_id());
  switch (broadcast.status()) {
    case kStarted:
      // The festival's state is about to be requested by AddFestivalIcon; without this handler the
      // answer would open the window in the player's face.
      OnInitInfoEvent = {this, &FestivalMgr::OnInitFestivalInfoRsp};
      return AddFestivalIcon(id, true);
    case kEnded:
      CheckFestivalIcon(id);
      // The window closes only if it belongs to the festival that ended; one showing another
      // festival stays open.
      if (CurFestivalInfo && CurFestivalInfo->has_festival() &&
          CurFestivalInfo->festival().festival_id() == broadcast.festival_id()) {
        UIMgr::Inst().Close(WinID::Festival);
      }
      return;
    case kAnnounced:
      // An announced festival gets its icon but no request. When it starts, kStarted replaces that
      // icon with an open one.
      return AddFestivalIcon(id, false);
    default:
      return;
  }
}

// Changes tol_num of one item in one period, the field that OnFestivalNotify does not touch. Both
// ids must match, and the search ends with the first period that fits, even if the item is not in
// it.
void FestivalMgr::OnFestivalSnatchUpdate(const ProtoBuf::FestivalSnatchUpdate& update) {
  if (!CurFestivalInfo || !CurFestivalInfo->has_festival()) return;
  ProtoBuf::FestivalInfo& stored = CurFestivalInfo->mutable_festival();
  if (stored.festival_id() != update.festival_id() || !stored.has_festival_snatch()) return;
  for (auto& period : stored.mutable_festival_snatch().snatch_list()) {
    if (period.operate_id() != update.operate_id()) continue;
    for (auto& good : period.good_list()) {
      if (good.goods_id() != update.goods_id()) continue;
      good.set_tol_num(update.num());
      // Only this narrower delegate is called, not RefreshAction, as nothing but the one number
      // has changed.
      if (RefreshRushBuy) RefreshRushBuy();
      return;
    }
    return;
  }
}

// The page must set FestivalItemId, FestivalOperateId and FestivalGoodsId before the call;
// whatever an earlier claim left in them is sent otherwise. Without a stored festival the request
// goes out with festival id 0.
void FestivalMgr::GetFestivalReward() {
  ProtoBuf::FestivalRewardReq request;
  request.set_festival_id(CurFestivalInfo && CurFestivalInfo->has_festival() ? CurFestivalInfo->festival().festival_id()
                                                                             : 0);
  request.set_item_id(FestivalItemId);
  request.set_operate_id(FestivalOperateId);
  request.set_goods_id(FestivalGoodsId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Uses the same FestivalItemId as a claim, so that field must name the discount page when this is
// called.
void FestivalMgr::OnFestivalDiscountReq() {
  ProtoBuf::FestivalDiscountReq request;
  request.set_festival_id(CurFestivalInfo && CurFestivalInfo->has_festival() ? CurFestivalInfo->festival().festival_id()
                                                                             : 0);
  request.set_item_id(FestivalItemId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Drops the state of the festivals. With RechargeRate at 0, GetRechargeRate answers 0 whatever
// RechargeOpenTime holds.
void FestivalMgr::Reset() {
  EffectState.Clear();
  FestivalDict.Clear();
  ItemCountDict.Clear();
  RedPointDict.Clear();
  CurFestivalInfo = nullptr;
  CurJumpItemId = 0;
  OnInitInfoEvent = nullptr;
  RechargeRate = 0;
  RechargePresentDiamond = 0;
}

// --- Icons.

void FestivalMgr::AddFestivalIcon(int id, bool isOpen) {
  // Without a maker of icons nothing is requested either, so such a festival gets no red points
  // from an initial answer.
  if (!AddFestivalAction) return;
  // A festival that the table lacks has no icon to show and no page to open; a list of thousands of them would hold
  // the main screen up while each icon is placed.
  const auto row = ConfigMgr::GetFestivalFestivalCfg(id);
  if (!row) {
    Log::Error("the festival list names festival {0}, which the festival table lacks", id);
    return;
  }
  // Removes an earlier icon of the same festival, so that one going from announced to started ends
  // up with one icon and not two.
  CheckFestivalIcon(id);
  const Ref<Node> icon = AddFestivalAction();
  if (!icon) return;
  const Ref<FestivalIconData> data = icon->GetOrAddComponent<FestivalIconData>();
  // The icon carries its own id and state: OpenFestivalEvent learns from it which festival was
  // pressed, and JumpFestival whether it runs.
  data->id = id;
  data->IsOpen = isOpen;
  UIUtility::SetCommonIcon(icon->GetComponentInChildren<Sprite>(Inactive::Include), row->icon, false);
  if (const auto button = icon->GetComponentInChildren<Button>(Inactive::Include)) {
    // Taken off before it is put on, so that a node which already has the handler does not send
    // two requests for one press.
    button->clicked -= {this, &FestivalMgr::OpenFestivalEvent};
    button->clicked += {this, &FestivalMgr::OpenFestivalEvent};
  }
  // An open festival's entry is named like its neighbours; one still to come says "Soon".
  if (const auto label = icon->GetComponentInChildren<sp2dUILabel>(Inactive::Include)) {
    if (isOpen) label->SetText(row->name);
    label->SetActive(true);
  }
  // Entered before the request goes out, because SetGlow finds the icon through this dictionary
  // when the answer brings red points.
  FestivalDict.Set(id, icon);
  if (isOpen) OnFestivalInfoReq(id);
}

void FestivalMgr::CheckFestivalIcon(int id) {
  const Ref<Node>* icon = FestivalDict.Find(id);
  if (!icon || !DeleteFestivalAction) return;
  // A copy of the reference, since the pointer from Find leads into the dictionary and must not be
  // used after Remove.
  const Ref<Node> removed = *icon;
  FestivalDict.Remove(id);
  DeleteFestivalAction(removed);
}

// A festival without an icon is passed over silently; its red points are kept in RedPointDict all
// the same.
void FestivalMgr::SetGlow(int festivalId, bool on) {
  const Ref<Node>* icon = FestivalDict.Find(festivalId);
  if (!icon || !*icon) return;
  if (const auto glow = (*icon)->GetComponentInChildren<PathMove>(Inactive::Include)) glow->SetActive(on);
}

void FestivalMgr::OpenFestivalEvent(const Ref<Button>& button) {
  // Emptied so that the coming answer is stored and opens the window, instead of being taken
  // silently.
  OnInitInfoEvent = nullptr;
  // The button lies at or below the icon's node, where AddFestivalIcon found it, so the data is
  // searched for upwards.
  const auto data = button ? button->GetNode()->GetComponentInParent<FestivalIconData>() : nullptr;
  if (!data) return;
  OnFestivalInfoReq(data->id);
  // Goes dark on the press, without waiting for the answer. The red points of the tabs remain
  // until SetRedPointFalse clears them.
  SetGlow(data->id, false);
}

bool FestivalMgr::JumpFestival(int festivalId, int itemId) {
  const Ref<Node>* icon = FestivalDict.Find(festivalId);
  if (!icon || !*icon) return false;
  const auto data = (*icon)->GetComponent<FestivalIconData>();
  if (!data || !data->IsOpen) return false;
  // Kept for the window, which opens only when the answer arrives; the rest goes the same way as a
  // press on the icon.
  CurJumpItemId = itemId;
  OpenFestivalEvent((*icon)->GetComponentInChildren<Button>(Inactive::Include));
  return true;
}

// --- For the window and its pages.

List<Row<FestivalTemplateConfig>> FestivalMgr::GetFestivalTabs(int id) const {
  List<Row<FestivalTemplateConfig>> tabs;
  const auto festival = ConfigMgr::GetFestivalFestivalCfg(id);
  if (!festival || !CurFestivalInfo || !CurFestivalInfo->has_festival()) return tabs;
  const ProtoBuf::FestivalInfo& info = CurFestivalInfo->festival();
  for (const int templateId : Utility::SplitToInts(festival->list)) {
    const auto row = ConfigMgr::GetFestivalTemplateCfg(templateId);
    if (!row) continue;
    bool present = false;
    // Ties each template kind to the page of the reply that fills it; an unknown kind gets no tab.
    switch (row->muBan) {
      case 1:
        present = info.has_festival_login();
        break;
      case 2:
        present = info.has_festival_mission();
        break;
      case 3:
        present = info.has_festival_exchange();
        break;
      case 4:
        present = info.has_festival_snatch();
        break;
      case 5:
        present = info.has_festival_purchase();
        break;
      case 6:
        present = info.has_festival_ghost();
        break;
      case 7:
        present = info.has_festival_recharge();
        break;
      default:
        break;
    }
    if (present) tabs.Add(row);
  }
  return tabs;
}

// The id is that of a page, as in item_id, and is looked up within the stored festival only.
bool FestivalMgr::GetRedPointState(int id) const {
  if (!CurFestivalInfo || !CurFestivalInfo->has_festival()) return false;
  const List<int>* points = RedPointDict.Find(static_cast<int>(CurFestivalInfo->festival().festival_id()));
  return points && points->Contains(id);
}

void FestivalMgr::SetRedPointFalse(int id) {
  if (!CurFestivalInfo || !CurFestivalInfo->has_festival()) return;
  List<int>* points = RedPointDict.Find(static_cast<int>(CurFestivalInfo->festival().festival_id()));
  if (!points) return;
  const int at = points->IndexOf(id);
  if (at >= 0) points->RemoveAt(at);
}

bool FestivalMgr::GetEffectState(int id) const { return EffectState.Contains(id); }

void FestivalMgr::SortExchange() {}

// The button is set even without a label. With changeText false the label keeps its words and only
// its colours follow the state.
void FestivalMgr::ButtonState(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool enabled, int textId,
                              bool changeText) {
  UIUtility::SetPressable(button, enabled);
  if (!label) return;
  if (changeText) {
    const auto text = ConfigMgr::GetUiCommonCfg(textId);
    label->SetText(text ? text->notesContent : std::string());
  }
  label->SetColor(enabled ? WelfareData::GreenColor : WelfareData::GrayColor);
  label->SetEffectColor(enabled ? WelfareData::GreenEffectColor : WelfareData::GrayEffectColor);
}

void FestivalMgr::BtnCanGet(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool changeText) {
  ButtonState(button, label, true, kTextCanGet, changeText);
}

// Shows the same text as BtnCanGet, so the greyed colours alone tell the player that the reward is
// not yet due.
void FestivalMgr::BtnCannotGet(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool changeText) {
  ButtonState(button, label, false, kTextCanGet, changeText);
}

void FestivalMgr::BtnIsGot(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool changeText) {
  ButtonState(button, label, false, kTextGot, changeText);
}

// Fills the slots from the left: first the currencies that the box holds, then its items, and
// hides the slots left over. The box content depends on the hero's profession, sex and level.
void FestivalMgr::BuildItems(int boxId, const List<Ref<BaseItemUi>>& slots) {
  const auto player = GameData::playerProperty();
  const auto content = ConfigMgrEx::GetBoxSonEx(boxId, player->prof(), player->sex(), player->level());
  int next = 0;
  const auto coin = [&](int amount, const char* icon) {
    // Currencies beyond the last slot are dropped. The count still goes up, and the item loop then
    // finds no slot left.
    if (next < slots.Count()) buildcoinitem(slots[next], amount, icon);
    ++next;
  };
  if (content && content->goldminNum >= 1)
    coin(static_cast<int>(content->goldminNum / UIUtility::kCopperInGold), kCoinIcon);
  if (content && content->bindjewelminNum >= 1) coin(content->bindjewelminNum, kBoundDiamondIcon);
  if (content && content->jewelminNum >= 1) coin(content->jewelminNum, kDiamondIcon);
  // k counts the items and next the slots. With coins and diamonds in a row of five slots, next
  // starts at 2, so item 0 goes to slot 2 and item 2 to slot 4.
  for (int k = 0; next < slots.Count(); ++k, ++next) {
    const Ref<BaseItemUi>& slot = slots[next];
    if (!slot) continue;
    if (content && k < content->item.Count() && !content->item[k].id.empty()) {
      BuildBaseItemByItemId(FirstOf(content->item[k].id), FirstOf(content->item[k].minNum), slot);
      slot->SetActive(true);
    } else {
      slot->SetActive(false);
    }
  }
}

void FestivalMgr::buildcoinitem(const Ref<BaseItemUi>& slot, int num, const std::string& icon) {
  if (!slot) return;
  // A currency is no bag item, so the slot is bound to empty data first, and the icon, number and
  // frame are written after that.
  slot->BindData(Any());
  UIUtility::SetItemIcon(slot->iconObj, icon, false);
  if (slot->numObj) slot->numObj->SetText(ToText(num));
  UIUtility::SetItemIcon(slot->qualityObj, kCoinFrame, false);
  for (const Ref<Component>& part :
       {Ref<Component>(slot->numObj), Ref<Component>(slot->iconObj), Ref<Component>(slot->qualityObj)}) {
    if (part) part->SetActive(true);
  }
  slot->SetActive(true);
}

void FestivalMgr::BuildBaseItemByItemId(int itemId, int itemNum, const Ref<BaseItemUi>& slot) {
  if (slot) slot->BindData(BagMgr::Inst().NewBagItemFromId(itemId, itemNum, ItemBindType::OutBind));
}

// Takes off as the percentage still to be paid, sets priceOff to the reduced price rounded up, and
// returns off in tenths as text. A price of 50 with off 85 gives 43, from 42.5, and "8.5"; with
// off 80 it gives 40 and "8", without a decimal.
std::string FestivalMgr::GetPriceOff(int price, int off, int& priceOff) const {
  const float tenth = static_cast<float>(off) * 0.1f;
  priceOff = CeilToInt(static_cast<float>(price) * static_cast<float>(off) * 0.01f);
  if (off % 10 != 0) return Format("{0:F1}", tenth);
  return ToText(TruncateToInt(tenth));
}

uint32_t FestivalMgr::GetRechargeRate() const {
  // A rate is reported only for an offer without a diamond present; 0 stands for no rate.
  if (RechargeRate == 0 || RechargePresentDiamond != 0) return 0;
  const uint64_t now = GameData::Inst().CurTime();
  // The first test also guards the subtraction, which is unsigned and would wrap round if the
  // opening lay ahead. Opened at 1000000, the rate holds up to and including 1086400 and is 0 from
  // 1086401.
  if (now <= RechargeOpenTime || now - RechargeOpenTime <= kRateLastsSeconds) return RechargeRate;
  return 0;
}

void FestivalMgr::GetBagItemsCount() {
  ItemCountDict.Clear();
  for (const auto& row : ConfigMgr::Inst().FestivalMuban_duihuan.configs()) {
    for (const auto& part : row->prop) {
      // The ingredients of a row stand at the front, so the first id below 1 ends them.
      if (part.Id < 1) break;
      // An ingredient used by several rows has one entry, holding what the bag contains and not a
      // sum over the rows. The counts are a snapshot and need another call after the bag changes.
      ItemCountDict.Set(part.Id, BagMgr::Inst().GetBagItemCount(part.Id, ItemBindType::All));
    }
  }
}

}  // namespace kelm

/*
 * Runs the window from one number, timeRest: above zero a one-second timer counts it down, and at
 * zero a second timer keeps sending the free relive. tryOPen stores the seconds before it opens
 * the window, Open lets InitInfo choose the layout and restart the count, and Update watches over
 * both timers and closes the window once the player lives. The buttons and the retry timer all
 * lead to reliveRequest, which settles the type that is sent.
 */
#include "features/instances/windows/WildReliveUIMgr.h"

#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/FightHelper.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/instances/WildReliveMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/trade/TradeRules.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kConstDiamondPrice = 130100217;
constexpr int kConstPayingItem = 130100218;
constexpr int kConstLeaveGreyMs = 130100241;
constexpr int kConstProtectionItem = 130100180;

constexpr int kMsgDefaultTip = 100807;
constexpr int kMsgRecovery = 100951;
constexpr int kMsgProtectionUsed = 100607;
constexpr int kMsgNoDiamonds = 100102;
constexpr int kMsgPayDiamonds = 100792;

constexpr int kQualityShort = 6;
constexpr int kQualityEnough = 1;
constexpr float kDepth = -100;
constexpr float kDepthInGuide = -650;
// With both buttons shown they stand at -100 and 100; a button left alone stands at 0.
constexpr float kButtonSide = 100;
constexpr float kDropCellStep = -33.6f;
constexpr float kFirstTick = 0.1f;
constexpr float kCountSeconds = 1;
constexpr float kRetrySeconds = 3;

bool IsGuideRunning() { return NewGuideManager::Instance().IsRun; }

bool PlayerIsDead() {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  return player && player->IsDead();
}

void SetLocalX(const Ref<Node>& node, float x) {
  Vec3 place = node->LocalPosition();
  place.x = x;
  node->SetLocalPosition(place);
}

// Gives the first stack of the item whatever its binding, or null when the bag holds none; null is
// what sends the callers on to the price in diamonds.
Ptr<BagItem> PayingItem(int itemId) {
  const auto items = BagMgr::Inst().GetAllBagItemByID(itemId, ItemBindType::All);
  return items && !items->IsEmpty() ? (*items)[0] : nullptr;
}

}  // namespace

COMPONENT(WildReliveUIMgr, IWin,
          FIELDS(m_leaveBtn, m_leaveWait, m_reliveTip, m_deathTip, m_exileTIP, m_deathDrop, dropList, m_listNode,
                 m_recoverTip, m_inplaceReliveBtn, m_inplaceRelive_cost, m_inplaceRelive_icon),
          HANDLERS(LeaveAndRelive, InplaceRelive));

void WildReliveUIMgr::tryOPen() {
  const int seconds = SceneMgr::Inst().reliveTime();
  if (seconds <= 0) return;
  reliveTime = seconds;
  UIMgr::Inst().Open(WinID::WildRelive);
}

bool WildReliveUIMgr::Init() {
  initDeathTip = Utility::getMsgContentFromId(kMsgDefaultTip);
  // InitInfo swaps this sprite for the item's icon, so the diamond's name is kept to put it back
  // at a later opening without the item.
  diamondIconName = m_inplaceRelive_icon->SpriteName();
  if (ConfigMgr::GetConstantConstantCfg(kConstPayingItem)) {
    inplaceReliveItemId = ConfigMgrEx::GetConstant(kConstPayingItem);
  }
  if (ConfigMgr::GetConstantConstantCfg(kConstDiamondPrice)) {
    inplaceReliveDiamond = ConfigMgrEx::GetConstant(kConstDiamondPrice);
  }
  return IWin::Init();
}

bool WildReliveUIMgr::UnInit() {
  StopTimers();
  return IWin::UnInit();
}

void WildReliveUIMgr::Open(const Ptr<IWinParam>& winParam) {
  InitInfo();
  Vec3 place = GetNode()->LocalPosition();
  place.z = IsGuideRunning() ? kDepthInGuide : kDepth;
  GetNode()->SetLocalPosition(place);
  IWin::Open(winParam);
}

void WildReliveUIMgr::Close() {
  StopTimers();
  IWin::Close();
}

void WildReliveUIMgr::StopTimers() {
  GameTimer::Inst().FreeTimer(_timer);
  GameTimer::Inst().FreeTimer(_stopTimer);
  GameTimer::Inst().FreeTimer(_grayTimer);
}

void WildReliveUIMgr::InitInfo() {
  timeRest = static_cast<float>(reliveTime);
  const uint32_t killValue = GameData::playerProperty()->pkKillingValue;
  const bool guided = IsGuideRunning();
  // The kill value is unsigned. cmp_greater_equal compares the true values, where a plain >= could
  // turn a negative signed limit into a huge number.
  const bool exiled = std::cmp_greater_equal(killValue, WildReliveMgr::exileValue());

  m_deathTip->SetActive(guided || !exiled);
  m_exileTIP->SetActive(!guided && exiled);

  // The price follows the same order as InplaceRelive: nothing in a guide, then one item from the
  // bag, and diamonds only when there is no such item.
  if (guided) {
    m_inplaceRelive_icon->SetActive(false);
    m_inplaceRelive_cost->SetText("");
  } else if (const Ptr<BagItem> item = PayingItem(inplaceReliveItemId)) {
    m_inplaceRelive_icon->SetActive(true);
    m_inplaceRelive_icon->SetSprite(item->icon());
    m_inplaceRelive_cost->SetText("1");
  } else {
    m_inplaceRelive_icon->SetActive(true);
    m_inplaceRelive_icon->SetSprite(diamondIconName);
    const bool enough = TradeRules::Holds(PlayerAttr::P_DIAMOND, inplaceReliveDiamond);
    m_inplaceRelive_cost->SetText(
        UIUtility::HandlerQuilityTxt(enough ? kQualityEnough : kQualityShort, ToText(inplaceReliveDiamond)));
  }

  // Has to precede ShowSeconds below, which fills the seconds into the tip composed here.
  SetDeathInfo();

  const Ref<Node> inplaceGroup = m_inplaceReliveBtn->GetNode()->Parent();
  // Both are shown again first, because an earlier opening may have hidden one. A guide then
  // leaves only the in-place button, and exile only the free one.
  m_leaveBtn->GetNode()->SetActive(true);
  inplaceGroup->SetActive(true);
  if (guided) {
    m_leaveBtn->GetNode()->SetActive(false);
    SetLocalX(inplaceGroup, 0);
  } else if (!exiled) {
    SetLocalX(m_leaveBtn->GetNode(), -kButtonSide);
    SetLocalX(inplaceGroup, kButtonSide);
  } else {
    SetLocalX(m_leaveBtn->GetNode(), 0);
    inplaceGroup->SetActive(false);
  }

  GameTimer::Inst().FreeTimer(_grayTimer);
  // The constant is in milliseconds: 2500 greys the button for 2.5 s, and the wait, rounded up, is
  // counted as 3, 2, 1.
  const float greySeconds = static_cast<float>(ConfigMgrEx::GetConstant(kConstLeaveGreyMs)) / 1000;
  _grayTimer = GameTimer::Inst().CreateTimer({this, &WildReliveUIMgr::UpdateGrayButton}, greySeconds, greySeconds);
  UIUtility::SetUIItemState(m_leaveBtn, true, false);
  // A grey button says why: the relive point is there in a few seconds, counted with the rest of the window.
  leaveWaitSeconds = static_cast<int>(std::ceil(greySeconds));
  m_leaveWait->GetNode()->SetActive(leaveWaitSeconds > 0);

  GameTimer::Inst().FreeTimer(_timer);
  GameTimer::Inst().FreeTimer(_stopTimer);
  ShowSeconds();
  StartCountDown(0);
}

// Composes the tip and fills the list of losses. When the protection item was used, the tip names
// it, by its id if it has no row, and the list is hidden without being filled.
void WildReliveUIMgr::SetDeathInfo() {
  const WildReliveMgr& deaths = WildReliveMgr::Inst();
  const std::string base = deaths.deathTip.empty() ? initDeathTip : deaths.deathTip;
  m_recoverTip->SetText(Utility::getMsgContentFromId(kMsgRecovery));
  if (deaths.useDoubleDoll) {
    const int id = ConfigMgrEx::GetConstant(kConstProtectionItem);
    const auto row = ConfigMgr::GetItemItemCfg(id);
    const std::string name = Format("[46ffff]{0}[-]", row ? row->name : ToText(id));
    tip = base + ", " + Utility::getMsgContentFromId(kMsgProtectionUsed, name);
    m_deathDrop->SetActive(false);
    return;
  }
  // More losses than cells show as many as there are cells.
  const int count = deaths.deathDrops.Count();
  for (int i = 0; i < dropList.Count(); ++i) {
    const Ref<BaseItemUi>& cell = dropList[i];
    cell->GetNode()->SetActive(i < count);
    if (i < count) cell->BindData(Any(deaths.deathDrops[i]));
  }
  // From two cells on, the row moves by -33.6 for each one shown: three losses give -100.8, and
  // seven losses in five cells give -168.
  SetLocalX(m_listNode, count < 2 ? 0 : static_cast<float>(std::min(count, dropList.Count())) * kDropCellStep);
  m_deathDrop->SetActive(count > 0);
  tip = base;
}

void WildReliveUIMgr::ShowSeconds() {
  m_reliveTip->SetText(ReplaceAll(tip, "xxx", ToText(static_cast<int>(timeRest))));
}

void WildReliveUIMgr::StartCountDown(float delay) {
  _timer = GameTimer::Inst().CreateTimer({this, &WildReliveUIMgr::UpdateLeftTime}, delay, kCountSeconds);
}

// Shows the value before taking one off: from 3 the label reads 3, 2, 1, and the third tick brings
// timeRest to 0 and frees the timer. Update then goes over to the relive requests.
void WildReliveUIMgr::UpdateLeftTime() {
  ShowSeconds();
  if (leaveWaitSeconds > 0) m_leaveWait->SetText(Format("Ready in {0} s", leaveWaitSeconds--));
  timeRest -= 1;
  if (timeRest <= 0) {
    timeRest = 0;
    GameTimer::Inst().FreeTimer(_timer);
  }
}

// The timer was made to repeat, so its first call frees it. Clearing leaveWaitSeconds also keeps
// UpdateLeftTime from writing to the hidden label.
void WildReliveUIMgr::UpdateGrayButton() {
  UIUtility::SetUIItemState(m_leaveBtn, false, true);
  leaveWaitSeconds = 0;
  m_leaveWait->GetNode()->SetActive(false);
  GameTimer::Inst().FreeTimer(_grayTimer);
}

void WildReliveUIMgr::Update() {
  // Tests the player's state and not the answer to a request, so a revival by whatever means ends
  // the window. A missing player counts as not dead.
  if (!PlayerIsDead()) {
    GameTimer::Inst().FreeTimer(_timer);
    GameTimer::Inst().FreeTimer(_stopTimer);
    if (UIMgr::Inst().GetWin(WinID::WildRelive)) UIMgr::Inst().Close(WinID::WildRelive);
    UIMgr::Inst().Open(WinID::Main);
    return;
  }
  if (timeRest <= 0) {
    GameTimer::Inst().FreeTimer(_timer);
    // The null test keeps a single retry timer, firing after 0.1 s and then every 3 s; without it
    // each Update would start another.
    if (!_stopTimer) {
      _stopTimer = GameTimer::Inst().CreateTimer({this, &WildReliveUIMgr::RequestRelive}, kFirstTick, kRetrySeconds);
    }
  } else {
    GameTimer::Inst().FreeTimer(_stopTimer);
    if (!_timer) StartCountDown(kFirstTick);
  }
}

void WildReliveUIMgr::RequestRelive() { LeaveAndRelive(); }

void WildReliveUIMgr::LeaveAndRelive() { reliveRequest(kFreeRelive, true); }

void WildReliveUIMgr::InplaceRelive() {
  // Only diamonds need a confirmation; a guide or a held item sends the request at once.
  if (IsGuideRunning() || PayingItem(inplaceReliveItemId)) return reliveRequest(kInplaceRelive, true);
  if (!TradeRules::Holds(CurrencyType::Diamond, inplaceReliveDiamond)) {
    return AlertMgr::Inst().ShowMsg(kMsgNoDiamonds);
  }
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgPayDiamonds, {this, &WildReliveUIMgr::OnInplaceConfirmed},
                        ToText(inplaceReliveDiamond));
}

void WildReliveUIMgr::OnInplaceConfirmed(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) reliveRequest(kInplaceRelive, true);
}

// The close flag matters only when the player already lives; for a dead one the window stays until
// Update sees the revival. In a guide whatever type is asked for goes out as kGuideRelive;
// otherwise anything but kInplaceRelive becomes kFreeRelive.
void WildReliveUIMgr::reliveRequest(int type, bool close) {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  if (!player) return;
  if (!player->IsDead()) {
    if (close) UIMgr::Inst().Close(WinID::WildRelive);
    return;
  }
  const int sent = IsGuideRunning() ? kGuideRelive : type == kInplaceRelive ? kInplaceRelive : kFreeRelive;
  lastReliveType = sent;
  if (sent == kFreeRelive && !FightHelper::Inst().InIntelligenceFight()) PlayerAction::Reset(true);
  PlayerReliveRequest request;
  request.set_playerId(player->GetActorId());
  request.set_reliveType(static_cast<PlayerReliveRequest::Type>(sent));
  GameNetWork::Inst().SendDataToLogicServer(request);
  if (sent == kFreeRelive) CompassMgr::Inst().rebornByFree = true;
}

}  // namespace kelm

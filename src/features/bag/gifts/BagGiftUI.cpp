/*
 * Opens the bag list in its gift mode inside this window and receives the action picked in an
 * item's tip. A picked gift is checked against the friend and the day's limit, then handed to the
 * VerifyGiftTips panel, which asks the player and sends the request. When BagGiftMrg announces an
 * accepted gift, the new count is copied to SocialMgr and the list is set up again. SocialMgr's
 * count is the one that both opening and checking go by.
 */
#include "features/bag/gifts/BagGiftUI.h"

#include "base/Format.h"
#include "config/tables/Msg.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/gifts/BagGiftMrg.h"
#include "features/bag/gifts/VerifyGiftTips.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/social/SocialMgr.h"
#include "features/welfare/WelfareData.h"
#include "net/Refusal.h"
#include "protocol/ReturnCodes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgMonthCard = 100959;
constexpr int kMsgNoGiftsLeft = 100960;
constexpr float kBagView = 376;
constexpr int kRedText = 3;  // of HandlerFontColor

}  // namespace

COMPONENT(BagGiftUI, IWin, FIELDS(BagContainer, m_txtGiftObj, m_presentCount, btnAdd),
          HANDLERS(OnCilckAddCountBtn, OnCilckCloseBtn));

// The friend may be unknown to SocialMgr: the name then stays blank, the list still opens, and
// TipButtonEvent turns each gift down.
void BagGiftUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const Ptr<BagGiftParam> param = Param<BagGiftParam>();
  BagGiftMrg::Inst().giftObj = param->m_FriendId;
  m_friendItem = SocialMgr::Inst().GetSocialItemByID(param->m_FriendId);
  m_txtGiftObj->SetText(m_friendItem ? m_friendItem->name : "");
  todayGiftCount = SocialMgr::Inst().BagPresentCount();
  InitBag();
}

void BagGiftUI::Register() { Listen(enumGameEvent::BagDataChange, {this, &BagGiftUI::BagDataChange}); }

// Runs on opening and again after each accepted gift, so it must leave the window right when
// repeated.
void BagGiftUI::InitBag() {
  const auto list = New<BagShowParam>();
  list->type = BagShowType::GiftBag;
  list->tranParent = BagContainer;
  list->ItemOp = {this, &BagGiftUI::TipButtonEvent};
  list->viewLength = kBagView;
  const int limit = BagGiftMrg::DailyLimit();
  // The offer of a month card is for those who have none.
  if (BagGiftMrg::HasMonthCard()) btnAdd->SetActive(false);
  // The label shows gifts left over the limit: with a limit of 5 and 3 given it reads 2/5, and
  // with 5 given a red 0/5.
  const int left = limit - todayGiftCount;
  const std::string shown = left < 1 ? UIUtility::HandlerFontColor(kRedText, ToText(left)) : ToText(left);
  m_presentCount->SetText(shown + "/" + ToText(limit));
  UIMgr::Inst().Open(WinID::BagShow, list);
}

void BagGiftUI::TipButtonEvent(ItemOpType type, const Ptr<BagItem>& item) {
  if (type != ItemOpType::Op_Gift || !item) return;
  PlayerAction::Reset(true);
  // Opened for someone who is not on the friends list, the window knows nobody to send to.
  if (!m_friendItem) {
    RefusedWithMessage(ProtoBuf::ERetCode::RET_RELATION_NOT_FRIENDS);
    return;
  }
  // The count is read afresh from SocialMgr instead of taken from todayGiftCount. The message
  // shows gifts made, not gifts left, so at the limit it reads 5/5 where the label reads 0/5.
  const int count = SocialMgr::Inst().BagPresentCount();
  const int limit = BagGiftMrg::DailyLimit();
  if (count >= limit) {
    AlertMgr::Inst().ShowMsg(kMsgNoGiftsLeft, ToText(count) + "/" + ToText(limit));
    return;
  }
  // An item in use as a treasure is first asked to be deactivated.
  TreasureMgr& treasure = TreasureMgr::Inst();
  if (treasure.IsTreasure(item->gid)) treasure.TreasureUnActiveRequest();
  VerifyGiftTips::ShowFor(GetNode(), m_friendItem, item);
}

void BagGiftUI::BagDataChange(const Any& change) {
  const Ptr<BagMgr::BagRetnObj> retn = As<BagMgr::BagRetnObj>(change);
  // Other bag changes arrive through the same event and must not reset the count.
  if (!retn || retn->type != BagMgr::BagRetnType::BagGift) return;
  const int count = BagGiftMrg::Inst().presentCount;
  // TipButtonEvent checks SocialMgr's count, so without this copy the next gift would be checked
  // against the old number.
  SocialMgr::Inst().SetBagPresentCount(count);
  todayGiftCount = count;
  InitBag();
}

void BagGiftUI::OnCilckAddCountBtn() {
  const auto row = ConfigMgr::GetMsgMsgCfg(kMsgMonthCard);
  AlertMgr::Inst().Show(AlertReturnType::CANCEL, AlertReturnType::GOTO, row->title, row->content,
                        {this, &BagGiftUI::OnMonthCardAnswer}, AlertReturnType::NONE, 0, true, true);
}

void BagGiftUI::OnMonthCardAnswer(AlertReturnType answer) {
  if (answer == AlertReturnType::GOTO) WelfareData::Instance().JumpOperate(WelfareData::OperateType::MONTHCARD);
}

void BagGiftUI::OnCilckCloseBtn() { CloseWindow(); }

}  // namespace kelm

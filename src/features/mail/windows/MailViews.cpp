/*
 * Draws the content of a mail in the view that suits its kind: plain text, text with rewards, or a
 * trade with its price and items. The derived views call the base ShowData for the text and date,
 * then add their own parts. The trade view may replace the date with a countdown driven by a
 * repeating timer, which has to be cancelled when another mail is shown or the view is hidden.
 */
#include "features/mail/windows/MailViews.h"

#include <algorithm>

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgTradeTimeLeft = 100223;  // "xxx left to answer"
constexpr int kMsgPaid = 100226;

// Wraps the items for the list rows. The taken flag belongs to the whole mail, so every entry gets
// the same one.
List<Ptr<MailBaseItem>> Entries(const List<Ptr<BagItem>>& items, bool taken) {
  List<Ptr<MailBaseItem>> entries;
  for (const Ptr<BagItem>& item : items) {
    const auto entry = New<MailBaseItem>();
    entry->bagItem = item;
    entry->recieved = taken;
    entries.Add(entry);
  }
  return entries;
}

std::string Dated(const MailItem& mail) {
  return "(" + UIUtility::getStringFromTime(static_cast<uint32_t>(mail.createTime)) + ")";
}

}  // namespace

COMPONENT(MailRecieveBaseUI, Component, FIELDS(mailText, mailData));
COMPONENT(MailRecieveSystemUI, MailRecieveBaseUI, FIELDS(rewardContainer));
COMPONENT(MailRecieveTradeUI, MailRecieveBaseUI,
          FIELDS(payContainer, payGold, payObj, backContainer, backObj, recieveGold, recieveObj));
COMPONENT(MailBaseItemUi, BaseItem, FIELDS(hasRecieved, item));

void MailRecieveBaseUI::ShowData(const Ptr<MailItem>& mail) {
  // A player's letter reads as it was typed: a bracket in it starts no colour.
  mailText->SetSupportEncoding(mail->mailType != MailType::Player && mail->mailType != MailType::Normal);
  mailText->SetText(mail->content);
  SetMailDataInfo(Dated(*mail));
}

void MailRecieveBaseUI::SetMailDataInfo(const std::string& text) { mailData->SetText(text); }

void MailRecieveSystemUI::ShowData(const Ptr<MailItem>& mail) {
  MailRecieveBaseUI::ShowData(mail);
  rewardContainer->ShowNewItems(Entries(MailMgr::Inst().GetItemByMailInfo(*mail), mail->fetch));
}

void MailRecieveTradeUI::ShowData(const Ptr<MailItem>& mail) {
  // The view is reused, so a countdown from the previous trade mail must stop first; it would
  // otherwise go on overwriting the date line of the new one.
  CancelInvoke();
  if (!mail) return;
  mail->Items();
  MailRecieveBaseUI::ShowData(mail);
  // Each of these three kinds shows just its own section and hides the other two.
  payObj->SetActive(mail->mailType == MailType::Trade);
  backObj->SetActive(mail->mailType == MailType::Return);
  recieveObj->SetActive(mail->mailType == MailType::Pay);
  switch (mail->mailType) {
    case MailType::Return:
      SetMailDataInfo(Dated(*mail));
      backContainer->ShowNewItems(*mail->item);
      break;
    case MailType::Pay:
      SetMailDataInfo(UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgPaid)));
      // Only one currency is shown, and gold takes precedence when both are set.
      if (mail->gold != 0) {
        recieveGold->BindData(CurrencyType::Gold, mail->gold);
      } else if (mail->diamond != 0) {
        recieveGold->BindData(CurrencyType::Diamond, mail->diamond);
      }
      break;
    case MailType::Trade: {
      // A received trade mail carries no price: no reply says what it costs, so this shows what the mail holds.
      payGold->BindData(MailMgr::GetCurrencyTypeByMail(static_cast<int>(mail->trade)), mail->tradeValue, false);
      payContainer->ShowNewItems(Entries(*mail->item, mail->fetch));
      // Signed 64-bit arithmetic lets the result go below zero instead of wrapping. A mail created
      // at 1000 and viewed at 1600 has kMaxTradeTime minus 600 seconds left. The clamp gives 0
      // after the deadline, and the full time if the clock is behind createTime.
      const int64_t left = int64_t{mail->createTime} + kMaxTradeTime - static_cast<int64_t>(GameData::Inst().CurTime());
      timeleft = static_cast<uint32_t>(std::clamp<int64_t>(left, 0, kMaxTradeTime));
      // This writes bare seconds; TimeBegin replaces them at once with a minutes and seconds clock
      // if the line is visible.
      SetMailDataInfo(Utility::getMsgContentFromId(kMsgTradeTimeLeft, timeleft));
      TimeBegin();
      break;
    }
    default:
      break;
  }
}

void MailRecieveTradeUI::TimeBegin() {
  hasTimeShow = true;
  Tick();
}

// Each run books the next one a second later, so the chain goes on, even at zero, until
// CancelInvoke removes the callback.
void MailRecieveTradeUI::Tick() {
  TimeShow();
  GameTimer::Inst().AddCallBack({this, &MailRecieveTradeUI::Tick}, 1.0f);
}

// The text is written only while the line is visible, but the count goes down regardless. Minutes
// are not split into hours: 3725 seconds give 62:05. The count stops at 0, which keeps the
// unsigned value from wrapping.
void MailRecieveTradeUI::TimeShow() {
  if (mailData->GetNode()->IsActiveInHierarchy() && mailData->IsEnabled()) {
    const std::string clock = Format("{0:D2}:{1:D2}", timeleft / 60, timeleft % 60);
    SetMailDataInfo(UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgTradeTimeLeft, clock)));
  }
  if (timeleft > 0) --timeleft;
}

void MailRecieveTradeUI::CancelInvoke() {
  GameTimer::Inst().DelCallBack({this, &MailRecieveTradeUI::Tick});
  hasTimeShow = false;
}

void MailRecieveTradeUI::OnHidden() {
  Component::OnHidden();
  // Only ShowData starts the countdown again, so a view that was hidden needs a new bind to resume
  // it.
  if (hasTimeShow) CancelInvoke();
}

// Data that is not a MailBaseItem counts as an empty slot: the inner item is bound to an empty Any
// and the received mark is hidden.
void MailBaseItemUi::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ptr<MailBaseItem> entry = As<MailBaseItem>(data);
  const bool taken = entry && entry->recieved;
  item->BindData(entry ? Any(entry->bagItem) : Any());
  hasRecieved->SetActive(taken);
  UIUtility::SetObjState(item->GetNode(), taken);
}

}  // namespace kelm

/*
 * Collects a letter's addressee, title, body, items and price, and sends it through MailMgr. The
 * three slots and the item panel work on one shared cursor, MailMgr's itemIndex: a clicked slot
 * sets it, a chosen item lands in the slot it names, and it then moves to the next empty one, or
 * to -1. The fields hold the player's input until SendMail checks them and copies them into the
 * MailItem that Mail() makes. A normal mail goes out at once, a trade mail after a confirmation.
 * ClearMailInfo drops the letter on the clear event and on hiding.
 */
#include "features/mail/write/MailWrite.h"

#include <limits>

#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagItem.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailMgr.h"
#include "features/mail/write/MailAddItemUI.h"
#include "features/mail/write/MailContactsUI.h"
#include "features/mail/write/MailWriteItem.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/framework/screen/KeyboardToMove.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgTooLong = 100127;  // names the field's limit
constexpr int kMsgBadPrice = 100233;
constexpr int kMsgNoBody = 100236;
constexpr int kMsgNoTitle = 100238;
constexpr int kMsgPriceNeedsItem = 100287;
constexpr int kMsgConfirmTrade = 100643;
constexpr Vec2 kKeypadPlace{-296, -62};
constexpr float kSendPause = 1.0f;

// The keypad writes thousands separators; the number is the digits alone.
std::string Digits(const Ref<sp2dUILabel>& label) { return ReplaceAll(label->GetText(), ",", ""); }

// An empty label counts as 0; nothing for a label that is no number.
std::optional<int32_t> PricePart(const Ref<sp2dUILabel>& label) {
  // Counting an empty box as 0 lets a price be given in silver alone, say.
  const std::string digits = Digits(label);
  return digits.empty() ? 0 : ParseInt(digits);
}

void Bound(const Ref<sp2dUILabel>& label, uint64_t bound) {
  // Read in 64 bits, since the diamond bound of 9999999999 does not fit in 32. A silver box with
  // "150" is rewritten as "99"; text that is no number stays as it is.
  const std::optional<uint64_t> typed = ParseUInt64(Digits(label));
  if (typed && *typed > bound) label->SetText(std::to_string(bound));
}

}  // namespace

COMPONENT(MailWrite, Component,
          FIELDS(title, sender, content, toggleControl, tradeNum, gold, silver, copper, numPanel, contacts, addItem,
                 item1, item2, item3, submit, del, empty, bg, currency, currencyEmpty),
          HANDLERS(SendMail, AddContacts, InputClicked, GoldInputClicked, SilverInputClicked, CopperInputClicked,
                   TitleInput, SenderInput, ContentInput));

MailItem& MailWrite::Mail() {
  // ClearMailInfo resets mail to null, so the next call starts a blank letter, and a reference
  // kept from before must not be used after it.
  if (!mail) mail = New<MailItem>();
  return *mail;
}

List<Ref<MailWriteItem>> MailWrite::Slots() const { return {item1, item2, item3}; }

Ref<MailWriteItem> MailWrite::SlotAt(int index) const { return Slots().GetOr(index); }

void MailWrite::OnShown() {
  Component::OnShown();
  addItem->parent = Ref<MailWrite>(this);
  for (const Ref<MailWriteItem>& slot : Slots()) {
    // DelItem calls back into parent, so the link must be set first.
    slot->parent = Ref<MailWrite>(this);
    slot->addItem = addItem;
    slot->DelItem();
  }
  MailMgr::Inst().itemIndex = -1;
  MailMgr::Inst().SetDataList();
  InitMove();
  empty->SetActive(true);
  bg->SetActive(false);
  contacts->SetActive(false);
  addItem->SetActive(false);
  WhileShown::Of(this).Listen(enumGameEvent::UI_MailContactSelected_Event, {this, &MailWrite::SelectedMailContact});
  WhileShown::Of(this).Listen(enumGameEvent::UI_MailSendClear_Event, {this, &MailWrite::ClearMailInfo});
  // OnHidden takes these three handlers off again; keep the two lists in step.
  title->changed += {this, &MailWrite::TitleInput};
  sender->changed += {this, &MailWrite::SenderInput};
  content->changed += {this, &MailWrite::ContentInput};
}

void MailWrite::OnHidden() {
  Component::OnHidden();
  MailMgr::Inst().itemIndex = -1;
  title->changed -= {this, &MailWrite::TitleInput};
  sender->changed -= {this, &MailWrite::SenderInput};
  content->changed -= {this, &MailWrite::ContentInput};
  // The text handlers are already off, so emptying the fields here does not run the filters.
  ClearMailInfo({});
  if (move) move->Uninit();
}

// Texts.

int MailWrite::GetCharNum(std::string_view text) { return UIUtility::GetCharNum(text); }

// The title and the body are sentences, whose blanks and full stops stay. The addressee is someone else's name, as the
// world gives it, blanks included: it loses only markup, and no word of it is masked, or it would name nobody.
void MailWrite::Filter(const Ref<TextInput>& input, int limit, bool isName) {
  const std::string typed = input->GetText();
  const std::string cleaned =
      isName ? Utility::InputStringSpecial(typed, false) : Utility::InputStringRestrict(typed, false);
  // The field is rewritten only when cleaning changed something, so ordinary typing is left
  // undisturbed.
  if (cleaned != typed) input->SetText(cleaned);
  // Only a warning, which says how much the field holds: the server judges the lengths.
  if (GetCharNum(input->GetText()) > limit) AlertMgr::Inst().ShowMsg(kMsgTooLong, limit);
}

void MailWrite::TitleInput(const Ref<TextInput>&) { Filter(title, kTitleWeight, false); }
void MailWrite::SenderInput(const Ref<TextInput>&) { Filter(sender, kTitleWeight, true); }
void MailWrite::ContentInput(const Ref<TextInput>&) { Filter(content, kContentWeight, false); }

void MailWrite::SetData(const std::string& name, uint64_t id) {
  // SendMail keeps this id only while the sender field still equals destPlayerName, so name and
  // field are set together.
  Mail().destPlayerID = id;
  Mail().destPlayerName = name;
  sender->SetText(name);
}

void MailWrite::InitMove() {
  if (!move) move = New<KeyboardToMove>();
  move->Init(content->GetNode(), content->GetNode()->LocalPosition() + Vec3{0, -10, 0});
}

// Slots.

void MailWrite::AddWriteItem(const Ptr<BagItem>& item, int num) {
  // The item is the item panel's clone, so the count does not touch the offered stack. With
  // itemIndex at -1, as when all slots are full, the item goes nowhere.
  item->num = num;
  if (const Ref<MailWriteItem> slot = SlotAt(MailMgr::Inst().itemIndex)) slot->SelectedMailItem(item);
}

void MailWrite::SetItemIndex(const Ref<MailWriteItem>& slot) {
  empty->SetActive(false);
  bg->SetActive(true);
  contacts->SetActive(false);
  const int index = Slots().IndexOf(slot);
  if (index != MailMgr::Inst().itemIndex) {
    // UnSelItem works on the slot that itemIndex names, so it runs before the index moves.
    UnSelItem();
    MailMgr::Inst().itemIndex = index;
  }
  slot->SetItem();
  addItem->SetActive(true);
}

void MailWrite::SetNextIndex(const Ref<MailWriteItem>& slot) {
  // The search starts one past this slot: from item2, index 1, it looks at 2, then 0, then 1.
  const int position = Slots().IndexOf(slot) + 1;
  UnSelItem();
  MailMgr::Inst().itemIndex = VerifyNext(position);
  SelItem();
}

int MailWrite::VerifyNext(int position) const {
  const List<Ref<MailWriteItem>> slots = Slots();
  for (int step = 0; step < 3; ++step) {
    // The double remainder brings a position into 0 to 2: 3 becomes 0, and -1 would become 2.
    const int index = ((position + step) % 3 + 3) % 3;
    if (!slots[index]->hasItem()) return index;
  }
  return -1;
}

void MailWrite::SelItem() {
  if (const Ref<MailWriteItem> slot = SlotAt(MailMgr::Inst().itemIndex)) slot->SetItem();
}

void MailWrite::UnSelItem() {
  if (const Ref<MailWriteItem> slot = SlotAt(MailMgr::Inst().itemIndex)) slot->UnselItem();
}

void MailWrite::AddItemIndex() {
  empty->SetActive(false);
  currencyEmpty->SetActive(false);
  bg->SetActive(true);
  currency->SetActive(true);
}

void MailWrite::DelItemIndex() {
  // The price boxes stay as long as one slot still holds an item.
  const bool any = VerifyTradeItem();
  currency->SetActive(any);
  currencyEmpty->SetActive(!any);
}

bool MailWrite::VerifyTradeItem() const {
  return Slots().Exists([](const Ref<MailWriteItem>& slot) { return slot->hasItem(); });
}

// Contacts.

void MailWrite::AddContacts() {
  contacts->SetActive(true);
  addItem->SetActive(false);
  empty->SetActive(false);
  bg->SetActive(true);
  // Only the highlight goes; itemIndex keeps its slot for the next item.
  UnSelItem();
}

void MailWrite::SelectedMailContact(const Any& param) {
  const Ptr<List<Any>> picked = As<List<Any>>(param);
  // ContactsItem sends the name and the id in this order; anything else is ignored and the
  // addressee stays as it was.
  if (!picked || picked->Count() < 2) return;
  const std::optional<std::string> name = As<std::string>((*picked)[0]);
  const std::optional<uint64_t> id = As<uint64_t>((*picked)[1]);
  if (!name || !id) return;
  SetData(*name, *id);
}

// Prices.

void MailWrite::EditPrice(const Ref<sp2dUILabel>& label, void (MailWrite::*verify)()) {
  if (!VerifyTradeItem()) {
    AlertMgr::Inst().ShowMsg(kMsgPriceNeedsItem);
    return;
  }
  // The old number is wiped before the keypad opens, and verify later bounds what was typed in its
  // place.
  label->SetText("");
  const Vec3 place = numPanel->GetNode()->LocalPosition();
  numPanel->GetNode()->SetLocalPosition({kKeypadPlace.x, kKeypadPlace.y, place.z});
  numPanel->Show(label, {this, verify}, nullptr);
}

void MailWrite::InputClicked() { EditPrice(tradeNum, &MailWrite::VerifyInput); }
void MailWrite::GoldInputClicked() { EditPrice(gold, &MailWrite::VerifyGoldInput); }
void MailWrite::SilverInputClicked() { EditPrice(silver, &MailWrite::VerifySilverInput); }
void MailWrite::CopperInputClicked() { EditPrice(copper, &MailWrite::VerifyCopperInput); }

void MailWrite::VerifyInput() { Bound(tradeNum, maxDiamondNum); }
void MailWrite::VerifyGoldInput() { Bound(gold, maxGoldNum); }
void MailWrite::VerifySilverInput() { Bound(silver, maxSilverNum); }
void MailWrite::VerifyCopperInput() { Bound(copper, maxSilverNum); }

// Sending.

void MailWrite::SendMail() {
  MailItem& letter = Mail();
  List<Ptr<BagItem>>& goods = letter.Items();
  letter.mailType = MailType::Normal;
  // The same letter comes back here after a refused attempt, so the old goods are cleared or they
  // would be added twice.
  goods.Clear();
  for (const Ref<MailWriteItem>& slot : Slots()) {
    if (!slot->hasItem()) continue;
    letter.mailType = MailType::Trade;
    goods.Add(slot->bagItem);
  }
  // An id belongs to the name it came with. Once the player types another name, the id is set to 0
  // and the letter carries the name alone.
  if (sender->GetText() != letter.destPlayerName) {
    letter.destPlayerName = sender->GetText();
    letter.destPlayerID = 0;
  }
  if (letter.destPlayerName.empty()) return;
  if (title->GetText().empty()) {
    AlertMgr::Inst().ShowMsg(kMsgNoTitle);
    return;
  }
  if (letter.mailType == MailType::Trade) {
    std::optional<int64_t> price;
    if (toggleControl->SelectedIndex() == 1) {
      letter.trade = MailTradeType::Diamond;
      if (const std::optional<int32_t> diamonds = ParseInt(Digits(tradeNum))) price = *diamonds;
    } else {
      letter.trade = MailTradeType::Gold;
      const std::optional<int32_t> g = PricePart(gold);
      const std::optional<int32_t> s = PricePart(silver);
      const std::optional<int32_t> c = PricePart(copper);
      if (g && s && c) {
        // The gold and silver parts are widened before the product, so a large amount meets the
        // range test below unwrapped.
        price = int64_t{*g} * static_cast<int64_t>(UIUtility::kCopperInGold) +
                int64_t{*s} * static_cast<int64_t>(UIUtility::kCopperInSilver) + *c;
      }
    }
    // tradeValue has 32 bits, so the price must lie in 1 to 2147483647 before the cast.
    if (!price || *price <= 0 || *price > std::numeric_limits<int32_t>::max()) {
      AlertMgr::Inst().ShowMsg(kMsgBadPrice);
      return;
    }
    letter.tradeValue = static_cast<int32_t>(*price);
  } else {
    // A trade that was priced and then emptied leaves no price behind on a normal mail.
    letter.trade = MailTradeType::None;
    letter.tradeValue = 0;
    letter.content = content->GetText();
    if (letter.content.empty()) {
      AlertMgr::Inst().ShowMsg(kMsgNoBody);
      return;
    }
  }
  letter.title = title->GetText();
  if (letter.mailType == MailType::Normal) {
    UIUtility::SetUIItemState(submit, true);
    GameTimer::Inst().AddCallBack({this, &MailWrite::TimeoutCallback}, kSendPause);
    MailMgr::Inst().RequestSendMail(letter);
    return;
  }
  const CurrencyType coin = letter.trade == MailTradeType::Diamond ? CurrencyType::Diamond : CurrencyType::Gold;
  // The letter waits in mail while the alert is open, and SendMailByMsg sends it on OK.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmTrade, {this, &MailWrite::SendMailByMsg},
                        letter.destPlayerName, Utility::getCoinRichText(letter.tradeValue, coin));
}

void MailWrite::SendMailByMsg(AlertReturnType answer) {
  // mail is null if the page was cleared while the alert was open; nothing is sent then.
  if (answer == AlertReturnType::OK && mail) MailMgr::Inst().RequestSendMail(*mail);
}

void MailWrite::TimeoutCallback() { UIUtility::SetUIItemState(submit, false); }

void MailWrite::OfferTitle(const std::string& name) {
  const std::string shown = title->GetText();
  if (!shown.empty() && shown != itemTitle) return;
  title->SetText(name);
  // Read back from the field, which may hold a cleaned form of the name; compared with the raw
  // name, it would later pass for a title of the player's own. A title "Iron" from one item gives
  // way to "Silk" from the next, but a typed "Gift" stays.
  itemTitle = title->GetText();
}

void MailWrite::ClearMailInfo(const Any&) {
  title->SetText("");
  itemTitle.clear();
  sender->SetText("");
  content->SetText("");
  for (const Ref<sp2dUILabel>& label : {tradeNum, gold, silver, copper}) label->SetText("");
  del->SetActive(false);
  mail = nullptr;
  if (addItem->GetNode()->IsActiveInHierarchy()) addItem->BindData();
  // ClearItem rather than DelItem: the items are not given back to the offered list.
  for (const Ref<MailWriteItem>& slot : Slots()) slot->ClearItem();
  currency->SetActive(false);
  currencyEmpty->SetActive(true);
}

}  // namespace kelm

// The write page: the addressee (typed or picked from the contacts), a title, and either a body or up to three items
// from the bag with a price. A mail with an item in a slot is a trade mail; one without is a normal mail.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class Button;
class KeyboardToMove;
class MailAddItemUI;
class MailContactsUI;
class MailItem;
class MailWriteItem;
class NumInputPanel;
class TextInput;
class ToggleGroup;
class sp2dUILabel;

class MailWrite : public Component {
 public:
  static constexpr uint64_t maxDiamondNum = 9999999999;
  static constexpr uint64_t maxGoldNum = 999999;
  static constexpr uint64_t maxSilverNum = 99;
  static constexpr int kTitleWeight = 20;
  static constexpr int kContentWeight = 200;

  // The mail being written, made on first use.
  MailItem& Mail();

  void SendMail();
  void AddContacts();
  void InputClicked();
  void GoldInputClicked();
  void SilverInputClicked();
  void CopperInputClicked();
  void VerifyInput();
  void VerifyGoldInput();
  void VerifySilverInput();
  void VerifyCopperInput();
  void TitleInput(const Ref<TextInput>& input);
  void SenderInput(const Ref<TextInput>& input);
  void ContentInput(const Ref<TextInput>& input);
  // Presets the addressee.
  void SetData(const std::string& name, uint64_t id);
  void InitMove();

  // The slots.
  void AddWriteItem(const Ptr<BagItem>& item, int num);
  // An item put in a slot names the letter, unless the player has written a title of her own.
  void OfferTitle(const std::string& name);
  void SetItemIndex(const Ref<MailWriteItem>& slot);
  void SetNextIndex(const Ref<MailWriteItem>& slot);
  // The first empty slot from position p on (1 to 3, wrapping), as a slot index; -1 when all are full.
  int VerifyNext(int position) const;
  void SelItem();
  void UnSelItem();
  void AddItemIndex();
  void DelItemIndex();
  bool VerifyTradeItem() const;
  static int GetCharNum(std::string_view text);

  void SelectedMailContact(const Any& param);
  void ClearMailInfo(const Any& param);
  void SendMailByMsg(AlertReturnType answer);
  void TimeoutCallback();

  Ref<TextInput> title;
  Ref<TextInput> sender;
  Ref<TextInput> content;
  Ref<ToggleGroup> toggleControl;  // 0 gold, 1 diamonds
  Ref<sp2dUILabel> tradeNum;
  Ref<sp2dUILabel> gold;
  Ref<sp2dUILabel> silver;
  Ref<sp2dUILabel> copper;
  Ref<NumInputPanel> numPanel;
  Ref<MailContactsUI> contacts;
  Ref<MailAddItemUI> addItem;
  Ref<MailWriteItem> item1;
  Ref<MailWriteItem> item2;
  Ref<MailWriteItem> item3;
  Ref<Button> submit;
  Ref<Node> del;
  Ref<Node> empty;
  Ref<Node> bg;
  Ref<Node> currency;
  Ref<Node> currencyEmpty;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Filter(const Ref<TextInput>& input, int limit, bool isName);
  void EditPrice(const Ref<sp2dUILabel>& label, void (MailWrite::*verify)());
  List<Ref<MailWriteItem>> Slots() const;
  Ref<MailWriteItem> SlotAt(int index) const;

  Ptr<MailItem> mail;
  Ptr<KeyboardToMove> move;
  std::string itemTitle;  // the title that an item gave the letter, which another item may replace
};

}  // namespace kelm

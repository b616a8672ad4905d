// The confirmation of a gift: what goes to whom and for how much, a message to go with it, the money check, and the
// request. It serves mall offers (the gift window) and bag items (the bag's gift window).
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"
#include "ui/framework/currency/CurrencyType.h"

namespace kelm {

class BagItem;
class MallInfoItem;
class RichText;
class SocialItem;
class TextInput;
class sp2dUILabel;

class VerifyGiftTips : public Component {
 public:
  // Shows the panel that the host holds, in the bag form, for that friend and item.
  static void ShowFor(const Ref<Node>& host, const Ptr<SocialItem>& receiver, const Ptr<BagItem>& item);

  void BindData(const Ptr<SocialItem>& receiver, const Ptr<MallInfoItem>& offer);
  void BindData(const Ptr<SocialItem>& receiver, const Ptr<BagItem>& item);
  // One for each character, and one more for each above code 128.
  static int GetCharNum(const std::string& text);
  void ContentInput(const Ref<TextInput>& input);
  void OnClickConfrimBtn();
  void MallRetn(AlertReturnType answer);
  void OnClickCancelBtn();
  void OnClickGiftBtn();
  // The player attribute that holds the currency of the cost.
  int GetNeedcurrencyType() const;
  void GiftMall(const Any& change);

  Ref<RichText> m_detailstxt;
  Ref<TextInput> m_massage;
  Ref<sp2dUILabel> title;

  uint64_t m_curFriendId = 0;
  Ptr<MallInfoItem> m_mallData;
  int m_curGiftMallId = 0;
  std::string m_giftMassage;
  int m_giftCount = 0;
  std::string m_friendName;
  std::string m_itemName;
  int64_t m_price = 500;
  Ptr<BagItem> m_giftItem;
  int m_monryType = 0;
  CurrencyType m_curType = CurrencyType::Diamond;

 private:
  void OnShown() override;
  void OnHidden() override;
  std::string DefaultMessage() const;
  std::string TypedMessage() const;
  void ShowSummary(int quality);
  void Hide();
  // The mall form confirms with its own button, the bag form with another.
  void ShowConfirmOf(bool mallForm);
};

}  // namespace kelm

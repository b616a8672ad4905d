/*
 * Shows an amount of one currency in one of three groups: coin, diamond or other. BindData picks
 * the group, hides the rest, writes the amount and lays the row out again. Coins are first split
 * into gold, silver and copper, each with its own label. The same call also tells whether the
 * player holds less than the amount, and colours the text if so.
 */
#include "ui/framework/currency/CurrencyItemUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

namespace {

constexpr std::string_view kBackgrounds[] = {"other/other/bg", "gold/bg", "diamond/bg"};
constexpr std::string_view kBackgroundSprite = "common_huobibg";
constexpr float kBackgroundHeight = 30;

void ShowAmount(const Ref<sp2dUILabel>& label, uint64_t amount, bool isShort) {
  const std::string text = Format("{0:N0}", amount);
  label->SetText(isShort ? UIUtility::setTextColor(text, TextType::NoCondition) : text);
}

}  // namespace

COMPONENT(CurrencyItemUI, Component,
          FIELDS(goldObj, gold, silver, copper, goldTxt, silverTxt, copperTxt, diamondObj, diamondIcon, diamondTxt,
                 otherObj, otherIcon, otherTxt, unhide, setColorbyCustom),
          OPTIONAL(goldtable, diamondtable, othertable));

void CurrencyItemUI::OnCreated() {
  for (const std::string_view path : kBackgrounds) {
    const Ref<Node> node = FindChild(path);
    const Ref<Sprite> background = node ? node->GetComponent<Sprite>() : nullptr;
    // A template need not have all three backgrounds; those it lacks are skipped. The others keep
    // their width and take the common height.
    if (!background) continue;
    background->SetDimensions({background->Dimensions().x, kBackgroundHeight});
    UIUtility::SetCommonIcon(background, kBackgroundSprite);
  }
}

bool CurrencyItemUI::BindData(CurrencyType type, uint64_t num, bool setColor) {
  // Holding 300 against an amount of 500 gives true. With setColor or setColorbyCustom it is false
  // whatever the player holds, so a false result does not prove that the amount can be paid.
  const bool isShort = !setColorbyCustom && !setColor && CurrencyMgr::GetMoneyTypeNum(type) < num;
  const bool isCoin = type == CurrencyType::Gold;
  const bool isDiamond = type == CurrencyType::Diamond || type == CurrencyType::BindDiamond;
  const bool shown = num != 0 || unhide;
  // The coin group stays on even for zero, because ShowCoin hides its parts one by one; the other
  // two groups vanish as a whole unless unhide is set.
  goldObj->SetActive(isCoin);
  diamondObj->SetActive(isDiamond && shown);
  otherObj->SetActive(!isCoin && !isDiamond && shown);

  if (isCoin) {
    ShowCoin(num, isShort);
  } else {
    ShowAmount(isDiamond ? diamondTxt : otherTxt, num, isShort);
    (isDiamond ? diamondIcon : otherIcon)->SetSprite(CurrencyMgr::GetCurrencyIconByType(type));
  }
  // Comes last, since the table has to place what is now active and at its new width. A template
  // may do without the table.
  if (const auto& table = isCoin ? goldtable : isDiamond ? diamondtable : othertable) table->Reposition();
  return isShort;
}

void CurrencyItemUI::ShowCoin(uint64_t amount, bool isShort) {
  const auto showPart = [&](const Ref<Node>& part, const Ref<sp2dUILabel>& label, uint64_t count) {
    // A part with a count of zero is left out, so an amount with no silver shows only gold and
    // copper, unless unhide keeps them all.
    part->SetActive(count != 0 || unhide);
    // The shortage is judged on the whole amount, so all parts take the colour together.
    ShowAmount(label, count, isShort);
  };
  const UIUtility::Coin coin = UIUtility::CoinTransform(amount);
  showPart(gold, goldTxt, coin.Gold);
  showPart(silver, silverTxt, coin.Silver);
  showPart(copper, copperTxt, coin.Copper);
}

}  // namespace kelm

/*
 * Collects a declaration, a reward per voter and a number of voters, and sends them together as
 * one election request. The plus and minus handlers change the two numbers and end in TotalCount,
 * which works out the product and its colour again. The declaration goes through Cleaned while it
 * is typed and once more in Commit, so its width is measured on the very text that is sent. Commit
 * leaves the window open; it closes when the Campaign news arrives.
 */
#include "features/camp/politics/Campaign.h"

#include <limits>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/SensitiveWords.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kPopularityCost = 130100097;
constexpr int kDiamondCost = 130100188;
constexpr int kMsgTooLong = 100122;
constexpr int kMsgEmpty = 100123;
constexpr int kMsgStanding = 100584;
constexpr int kRedText = 3;
constexpr int kVotersStep = 10;
// The promise per voter travels in coin as a 32-bit number.
constexpr int kMostGoldPerVoter = std::numeric_limits<int32_t>::max() / static_cast<int>(UIUtility::kCopperInGold);

}  // namespace

COMPONENT(Campaign, IWin, FIELDS(declaration, reward, person, total, consume, diamond, helpObj),
          HANDLERS(RewardPlus, RewardMinus, PersonPlus, PersonMinus, Commit, Clear, HelpClick, CloseHelp, GiveUp,
                   CloseBtn));

bool Campaign::Init() {
  declaration->changed += {this, &Campaign::TextInput};
  return IWin::Init();
}

void Campaign::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const int popularity = ConfigMgrEx::GetConstant(kPopularityCost);
  // Exactly enough popularity keeps the plain colour. The colour only informs: Commit does not
  // look at it.
  consume->SetText(CampMgr::Inst().HonorInfo().popularity < popularity
                       ? UIUtility::HandlerFontColor(kRedText, Format("{0:N0}", popularity))
                       : ToText(popularity));
  // Raised to 0 before the cast, because a negative constant would turn into a huge unsigned
  // amount.
  diamond->BindData(CurrencyType::Diamond, static_cast<uint64_t>(std::max(ConfigMgrEx::GetConstant(kDiamondCost), 0)));
}

void Campaign::Close() { IWin::Close(); }

void Campaign::Register() {
  IWin::Register();
  Listen(enumGameEvent::UI_CampRefresh_Event, {this, &Campaign::RefreshData});
}

void Campaign::UnRegister() {
  // Leaves an empty declaration and two zeros behind, so that nothing entered earlier is still
  // there when the window is registered again.
  Clear();
  IWin::UnRegister();
}

void Campaign::RewardPlus() {
  // The cap lets Commit turn the reward into copper without leaving 32 bits. If a gold were 10000
  // copper, the cap would be 2147483647 / 10000 = 214748, and 2147480000 copper still fits.
  if (rewardNum < kMostGoldPerVoter) ++rewardNum;
  reward->SetText(ToText(rewardNum));
  TotalCount();
}

void Campaign::RewardMinus() {
  rewardNum = std::max(rewardNum - 1, 0);
  reward->SetText(ToText(rewardNum));
  TotalCount();
}

void Campaign::PersonPlus() {
  personNum += kVotersStep;
  person->SetText(ToText(personNum));
  TotalCount();
}

void Campaign::PersonMinus() {
  // Stops at 0. The count starts at 0 and moves by ten, so from 10 one press gives 0 and a further
  // press changes nothing.
  personNum = std::max(personNum - kVotersStep, 0);
  person->SetText(ToText(personNum));
  TotalCount();
}

void Campaign::TotalCount() {
  // In 64 bits: the coin of many voters at a high reward does not fit in 32.
  const int64_t gold = int64_t{rewardNum} * personNum;
  // The label shows gold, but the purse is compared in copper. A reward of 3 for 20 voters shows
  // 60 and asks whether the player holds 60 times kCopperInGold. A red total does not stop Commit.
  const bool short_ = !TradeRules::Holds(CurrencyType::Gold, gold * static_cast<int64_t>(UIUtility::kCopperInGold));
  total->SetText(UIUtility::setTextColor(ToText(gold), short_ ? Color(1, 0, 0) : Color(0, 1, 0)));
}

// A declaration is a sentence: the cleaning keeps its blanks and its letters, which the names' form would drop or mask.
std::string Campaign::Cleaned() {
  const std::string cleaned = CampTexts::CleanedSentence(declaration->GetText());
  // The field is written only if the cleaning changed something. Text that is already clean is
  // left alone, so a change event raised by SetText would not lead to yet another write.
  if (cleaned != declaration->GetText()) declaration->SetText(cleaned);
  return cleaned;
}

void Campaign::TextInput(const Ref<kelm::TextInput>&) {
  // Warns without cutting the text. Forty wide characters make exactly 80 columns and pass; one
  // more makes 82 and brings the message.
  if (UIUtility::GetCharNum(Cleaned()) > kDeclarationWidth) AlertMgr::Inst().ShowMsg(kMsgTooLong);
}

void Campaign::Commit() {
  const std::string text = Cleaned();
  // Tested again because the warning during typing leaves the long text in the field.
  if (UIUtility::GetCharNum(text) > kDeclarationWidth) {
    AlertMgr::Inst().ShowMsg(kMsgTooLong);
    return;
  }
  // Trimming serves this test only: a declaration of nothing but blanks is refused, while any
  // other is sent with its outer blanks.
  if (Trim(text).empty()) {
    AlertMgr::Inst().ShowMsg(kMsgEmpty);
    return;
  }
  // The reward leaves in copper, per voter and not as the total. PersonMinus stops at 0, which
  // keeps a negative count from becoming a huge unsigned one here.
  CampMgr::Inst().ElectionRequest(rewardNum * static_cast<int>(UIUtility::kCopperInGold),
                                  static_cast<uint32_t>(personNum), text);
}

void Campaign::Clear() {
  declaration->SetText({});
  rewardNum = 0;
  personNum = 0;
  reward->SetText(ToText(rewardNum));
  person->SetText(ToText(personNum));
  // Comes after both numbers are zeroed, since the total is computed from them.
  TotalCount();
}

void Campaign::HelpClick() { helpObj->SetActive(true); }

void Campaign::CloseHelp() { helpObj->SetActive(false); }

void Campaign::GiveUp() { UIMgr::Inst().Close(WinID::CampElecton); }

void Campaign::CloseBtn() { UIMgr::Inst().Close(WinID::CampElecton); }

void Campaign::RefreshData(const Any& obj) {
  const auto news = As<CampMgr::CampRetnObj>(obj);
  if (!news || news->type != CampMgr::CampRetnType::Campaign) return;
  CloseBtn();
  AlertMgr::Inst().ShowMsg(kMsgStanding, CampTexts::CampTitle());
}

}  // namespace kelm

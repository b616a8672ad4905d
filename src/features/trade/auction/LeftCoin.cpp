/*
 * Lays out a coin amount by estimating text width from the digit count and placing the icons after
 * it. Each Show call switches its own parts on and the other currency's off, so one object can
 * change between the two.
 */
#include "features/trade/auction/LeftCoin.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

// The width of a digit, as the layout counts it.
constexpr float kGoldDigit = 12;
constexpr float kSilverDigit = 11;
constexpr float kDiamondGap = 20;

// Text that does not parse as a number is shown as 0.
std::string Grouped(std::string_view digits) { return Format("{0:N0}", ParseUInt64(digits).value_or(0)); }

}  // namespace

COMPONENT(LeftCoin, Component, FIELDS(ImgGold, ImgSilver, ImgDiamond, LGold, LSilver, LDiamond));

void LeftCoin::ShowGoldSilver(std::string_view gold, std::string_view silver, int gap) {
  LGold->SetText(Grouped(gold));
  LSilver->SetText(silver);
  const float goldIcon = static_cast<float>(gap) + kGoldDigit * static_cast<float>(gold.size());
  ImgGold->SetLocalX(goldIcon);
  LSilver->GetNode()->SetLocalX(goldIcon + static_cast<float>(gap));
  // With a gap of 14, gold "12" and silver "5", the gold icon stands at 14 + 24 = 38, the silver
  // text at 52 and its icon at 52 + 11 + 14 = 77.
  ImgSilver->SetLocalX(goldIcon + static_cast<float>(gap) + kSilverDigit * static_cast<float>(silver.size()) +
                       static_cast<float>(gap));
  for (const Ref<Node>& part : {LGold->GetNode(), LSilver->GetNode(), ImgGold, ImgSilver}) part->SetActive(true);
  LDiamond->SetActive(false);
  ImgDiamond->SetActive(false);
}

void LeftCoin::ShowGoldSilver(uint64_t amount, int gap) {
  const auto coin = UIUtility::CoinTransform(amount);
  ShowGoldSilver(ToText(coin.Gold), ToText(coin.Silver), gap);
}

void LeftCoin::ShowDiamond(std::string_view diamond) {
  LDiamond->SetText(Grouped(diamond));
  ImgDiamond->SetLocalX(kGoldDigit * static_cast<float>(diamond.size()) + kDiamondGap);
  LDiamond->SetActive(true);
  ImgDiamond->SetActive(true);
  for (const Ref<Node>& part : {LGold->GetNode(), LSilver->GetNode(), ImgGold, ImgSilver}) part->SetActive(false);
}

}  // namespace kelm

// Puts a bag item on sale: the unit price on a ladder of steps around the price that the server suggests, or typed on
// the keypad, and stepped from the price shown either way; the count; the total and the fee; and the sale request.
// The server judges price and count again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class AuctionOtherSellView;
class BagItem;
class BaseItemUi;
class LeftCoin;
class NumInputPanel;
class sp2dUILabel;

class AuctionShelvesPanel : public Component {
 public:
  // The sale's money type, as the request has it.
  enum class PriceType { en_gold = 1, en_diamod = 2 };

  static constexpr int kLadderSize = 61;
  static constexpr int kLadderMiddle = 30;
  static constexpr int kHours = 12;
  static constexpr uint64_t kMostSilver = 99;

  // A quarter of how far the suggested price lies above the fixed one, rounded up; none when it lies below.
  static int64_t PriceStep(uint32_t sellPrice, uint32_t fixPrice);
  // The item's description as both panels show it: the profession of equipment, else the first words of its row.
  static std::string ShortDescription(const BagItem& item);

  void Init(const Ptr<BagItem>& bagItem, uint32_t sellPrice, uint32_t minPrice, uint32_t maxPrice, uint32_t fixPrice);
  void Show();
  void Hide();

  void CloseEvent();
  void HelpEvent();
  void TipPanelEvent();
  void ShelvesEvent();
  void NumEvent();
  void MaxEvent();
  void NumReduceEvent();
  void PriceAddEvent();
  void PriceReduceEvent();
  void PriceGoldEvent();
  void PriceSilverEvent();
  void PriceDiamondEvent();

  void InitCoinType();
  void InitData();
  void NumPrice();
  void NumChange();
  void NumPanelHide();
  void PriceGoldChange();
  void PriceSilverChange();
  void PriceDiamondChange();
  void SendShelvesItem();

  uint64_t Total() const;
  uint64_t TotalFee() const;

  Ref<Node> TipPanel;
  Ref<sp2dUILabel> LPriceGold;
  Ref<sp2dUILabel> LPriceSilver;
  Ref<sp2dUILabel> LPriceDiamond;
  Ref<sp2dUILabel> LNum;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDesFunc;
  Ref<Node> IMGGoldHook;
  Ref<Node> IMGDiamondHook;
  Ref<Node> PGoldSilver;
  Ref<Node> PDiamond;
  Ref<BaseItemUi> BItem;
  Ref<NumInputPanel> NumPanel;
  Ref<AuctionOtherSellView> OtherSellPanel;
  Ref<LeftCoin> TotalCoin;
  Ref<LeftCoin> TexCoin;
  Ref<LeftCoin> DownLimitPrice;
  Ref<LeftCoin> UpLimitPrice;

  PriceType CurrentPriceType = PriceType::en_diamod;
  uint64_t PriceGold = 0;
  uint64_t PriceSilver = 0;
  uint64_t PriceDiamond = 0;
  uint64_t Num = 0;
  uint64_t FinalPrice = 0;
  uint64_t DownLimit = 0;
  uint64_t UpLimit = 0;
  uint64_t InitPrice = 0;
  // In 64 bits, so that a suggested price above the int32 range keeps its steps.
  List<int64_t> PriceLi;
  int32_t PriceIndex = kLadderMiddle;
  // What the last request put on sale, "Iron Ore ×20", for the word of its success: the bag's item may be gone by then.
  std::string shelvedName;

 private:
  uint64_t UnitPrice() const;
  void StorePrice(uint64_t price);
  void StepTo(int32_t index, bool up);
  // The ladder's place of the next price up or down from the one shown, if the ladder has one.
  std::optional<int32_t> NextOnLadder(bool up) const;
  uint64_t Stack() const;
  // The lowest price, as the panel shows its amounts.
  std::string LowestText() const;
};

}  // namespace kelm

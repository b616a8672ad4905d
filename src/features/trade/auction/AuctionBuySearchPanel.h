// The advanced search of the buy view: a name, level bounds, price caps, a type and a quality, gathered for the view
// to check and send. Every showing starts empty, with the type and the quality on "all".
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class NumInputPanel;
class AuctionSearchTypePanel;
class TextInput;
class sp2dUILabel;

class AuctionBuySearchPanel : public Component {
 public:
  // The silver part of a price cap.
  static constexpr uint64_t kMostSilver = 99;

  void Show();
  void Hide();
  void CloseEvent();
  void ResetEvent();
  void ResetLevel();
  // Reads the fields into the collected values.
  void FillValue();

  void ShowNumPanelEvent(const Ref<Button>& button);
  void SilverNumPanelEvent(const Ref<Button>& button);
  void SilverNumChange();
  void TypePanelEvent();
  void QualityPanelEvent();
  void TypeSelectedEvent(int index);
  void QualitySelectedEvent(int index);

  Ref<TextInput> IName;
  Ref<sp2dUILabel> ILevelLowerLimit;
  Ref<sp2dUILabel> ISilverPriceUpperLimit;
  Ref<sp2dUILabel> ILevelUpperLimit;
  Ref<sp2dUILabel> IDiamondPriceUpperLimit;
  Ref<sp2dUILabel> IGoldPriceUpperLimit;
  Ref<sp2dUILabel> IType;
  Ref<sp2dUILabel> IQuality;
  Ref<Button> BtnLevelUpperLimit;
  Ref<NumInputPanel> NumPanel;
  Ref<AuctionSearchTypePanel> TypePanel;
  Ref<AuctionSearchTypePanel> QualityPanel;

  std::string Name;
  uint32_t maxLevel = 0;
  uint32_t minLevel = 0;
  // In the smallest unit of money.
  uint64_t maxPriceG = 0;
  uint64_t minPriceG = 0;
  uint64_t maxPriceZ = 0;
  uint64_t minPriceZ = 0;
  uint32_t qualityIndex = 0;
  uint32_t typeIndex = 0;

 private:
  void OnStarted() override;
  void ShowPadOn(const Ref<Button>& button, float x, bool silver);
};

}  // namespace kelm

/*
 * Holds the fields of the advanced search and turns them into plain numbers. Show clears fields
 * and values, the shared number pad and the two choice lists fill the fields, and FillValue must
 * run before the name, levels or prices are read. The type and quality indexes are instead stored
 * as soon as they are chosen.
 */
#include "features/trade/auction/AuctionBuySearchPanel.h"

#include "base/Format.h"
#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/AuctionSearchTypePanel.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

// Rows of the category texts: 50 + a search type, 60 + a quality.
constexpr int kTypeTexts = 50;
constexpr int kQualityTexts = 60;
// Where the pad opens: beside the field, or on its left for the upper level.
constexpr float kPadRight = 200;
constexpr float kPadLeft = -110;

// A key with no row gives an empty text.
std::string TextOf(int key) {
  const auto row = ConfigMgr::GetUiAuctionCategoriesUICfg(key);
  return row ? row->notesContent : "";
}

}  // namespace

COMPONENT(AuctionBuySearchPanel, Component,
          FIELDS(IName, ILevelLowerLimit, ISilverPriceUpperLimit, ILevelUpperLimit, IDiamondPriceUpperLimit,
                 IGoldPriceUpperLimit, IType, IQuality, BtnLevelUpperLimit, NumPanel, TypePanel, QualityPanel),
          HANDLERS(CloseEvent, ResetEvent, ShowNumPanelEvent, SilverNumPanelEvent, TypePanelEvent, QualityPanelEvent));

void AuctionBuySearchPanel::OnStarted() {
  Component::OnStarted();
  TypePanel->CallBack = {this, &AuctionBuySearchPanel::TypeSelectedEvent};
  TypePanel->Hide();
  QualityPanel->CallBack = {this, &AuctionBuySearchPanel::QualitySelectedEvent};
  QualityPanel->Hide();
}

void AuctionBuySearchPanel::Show() {
  ResetEvent();
  SetActive(true);
}

void AuctionBuySearchPanel::Hide() { SetActive(false); }

void AuctionBuySearchPanel::CloseEvent() { Hide(); }

void AuctionBuySearchPanel::ResetEvent() {
  IName->SetText("");
  for (const Ref<sp2dUILabel>& field :
       {ILevelLowerLimit, ISilverPriceUpperLimit, ILevelUpperLimit, IDiamondPriceUpperLimit, IGoldPriceUpperLimit}) {
    field->SetText("");
  }
  IType->SetText(TextOf(kTypeTexts));
  IQuality->SetText(TextOf(kQualityTexts));
  maxLevel = minLevel = 0;
  maxPriceG = minPriceG = maxPriceZ = minPriceZ = 0;
  qualityIndex = typeIndex = 0;
  Name.clear();
}

// Clears the texts as well as the values, since FillValue would otherwise read the old bounds
// back. The rest of the search is kept.
void AuctionBuySearchPanel::ResetLevel() {
  ILevelLowerLimit->SetText("");
  ILevelUpperLimit->SetText("");
  maxLevel = minLevel = 0;
}

void AuctionBuySearchPanel::FillValue() {
  Name = IName->GetText();
  minLevel = AuctionHouseData::TextToUInt(ILevelLowerLimit->GetText());
  maxLevel = AuctionHouseData::TextToUInt(ILevelUpperLimit->GetText());
  // The panel has no fields for a lowest price, so both stay 0.
  minPriceZ = minPriceG = 0;
  maxPriceZ = AuctionHouseData::TextToUInt64(IDiamondPriceUpperLimit->GetText());
  // Gold and silver are entered apart and summed in copper: 3 and 20 give 3 * kCopperInGold + 20 *
  // kCopperInSilver. An empty field counts as 0.
  maxPriceG = AuctionHouseData::TextToUInt64(IGoldPriceUpperLimit->GetText()) * UIUtility::kCopperInGold +
              AuctionHouseData::TextToUInt64(ISilverPriceUpperLimit->GetText()) * UIUtility::kCopperInSilver;
}

// One pad serves the number fields: it is moved for the button that was pressed and given the
// label found under that button. Only silver passes a change handler; the others pass an empty
// one.
void AuctionBuySearchPanel::ShowPadOn(const Ref<Button>& button, float x, bool silver) {
  const Ref<Node> pad = NumPanel->GetNode();
  pad->SetLocalPosition({x, 0, pad->LocalPosition().z});
  NumInputPanel::Action change;
  if (silver) change = {this, &AuctionBuySearchPanel::SilverNumChange};
  NumPanel->Show(button->GetNode()->GetComponentInChildren<sp2dUILabel>(), change, nullptr);
}

void AuctionBuySearchPanel::ShowNumPanelEvent(const Ref<Button>& button) {
  ShowPadOn(button, button == BtnLevelUpperLimit ? kPadLeft : kPadRight, false);
}

void AuctionBuySearchPanel::SilverNumPanelEvent(const Ref<Button>& button) { ShowPadOn(button, kPadRight, true); }

void AuctionBuySearchPanel::SilverNumChange() {
  // An emptied field stays empty instead of turning into 0; otherwise an entry such as 250 is cut
  // to 99.
  if (ISilverPriceUpperLimit->GetText().empty()) return;
  const uint64_t silver = AuctionHouseData::TextToUInt64(ISilverPriceUpperLimit->GetText());
  ISilverPriceUpperLimit->SetText(ToText(std::min(silver, kMostSilver)));
}

void AuctionBuySearchPanel::TypePanelEvent() { TypePanel->ShowOrHide(); }

void AuctionBuySearchPanel::QualityPanelEvent() { QualityPanel->ShowOrHide(); }

void AuctionBuySearchPanel::TypeSelectedEvent(int index) {
  // Index 3 shows row 53. An index of 10 would reach row 60, the first quality text, so type
  // choices must stay below 10.
  IType->SetText(TextOf(kTypeTexts + index));
  typeIndex = static_cast<uint32_t>(index);
}

void AuctionBuySearchPanel::QualitySelectedEvent(int index) {
  IQuality->SetText(TextOf(kQualityTexts + index));
  qualityIndex = static_cast<uint32_t>(index);
}

}  // namespace kelm

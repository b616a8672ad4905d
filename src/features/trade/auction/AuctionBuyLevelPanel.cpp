/*
 * Turns a row of buttons into a level chooser: Init gives each button its position and label, and
 * a click hands that position and LevelType to CallBack. The panel neither hides itself on a
 * choice nor remembers it; that is left to the owner.
 */
#include "features/trade/auction/AuctionBuyLevelPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AuctionBuyLevelPanelBtn, Component, FIELDS(index));
COMPONENT(AuctionBuyLevelPanel, Component, FIELDS(LevelBtns, LevelType), HANDLERS(Hide));

void AuctionBuyLevelPanel::Init() {
  const bool single = LevelType == kSingleLevels;
  // There may be fewer buttons than labels but not more: at() throws past 8 bands or 11 single
  // levels.
  for (int i = 0; i < LevelBtns.Count(); ++i) {
    const Ref<Button>& button = LevelBtns[i];
    Ref<AuctionBuyLevelPanelBtn> choice = button->GetComponent<AuctionBuyLevelPanelBtn>();
    if (!choice) choice = button->GetNode()->AddComponent<AuctionBuyLevelPanelBtn>();
    choice->index = i;
    const std::string& label =
        single ? AuctionHouseData::LevelBtnTxtSingular().at(i) : AuctionHouseData::LevelBtnTxt().at(i);
    if (const Ref<sp2dUILabel> text = button->GetNode()->GetComponentInChildren<sp2dUILabel>(Inactive::Include))
      text->SetText(label);
    // Removing the handler first keeps a repeated Init from making one click report twice.
    button->clicked -= {this, &AuctionBuyLevelPanel::LevelBtnEvent};
    button->clicked += {this, &AuctionBuyLevelPanel::LevelBtnEvent};
  }
}

void AuctionBuyLevelPanel::Show() { SetActive(true); }

void AuctionBuyLevelPanel::Hide() { SetActive(false); }

bool AuctionBuyLevelPanel::IsShow() const { return IsActiveSelf(); }

void AuctionBuyLevelPanel::LevelBtnEvent(const Ref<Button>& button) {
  const Ref<AuctionBuyLevelPanelBtn> choice = button->GetComponent<AuctionBuyLevelPanelBtn>();
  if (choice && CallBack) CallBack(choice->index, LevelType);
}

}  // namespace kelm

/*
 * Gives each button its position when the panel starts, and on a click passes that position to the
 * callback and closes the list.
 */
#include "features/trade/auction/AuctionSearchTypePanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"

namespace kelm {

COMPONENT(DataIndex, Component, FIELDS(Index));
COMPONENT(AuctionSearchTypePanel, Component, FIELDS(Btns), HANDLERS(Hide));

void AuctionSearchTypePanel::OnStarted() {
  Component::OnStarted();
  for (int i = 0; i < Btns.Count(); ++i) {
    Btns[i]->GetNode()->GetOrAddComponent<DataIndex>()->Index = i;
    // Removing the handler before adding it keeps one click from being reported twice.
    Btns[i]->clicked -= {this, &AuctionSearchTypePanel::BtnEvent};
    Btns[i]->clicked += {this, &AuctionSearchTypePanel::BtnEvent};
  }
}

void AuctionSearchTypePanel::Show() { SetActive(true); }

void AuctionSearchTypePanel::Hide() { SetActive(false); }

void AuctionSearchTypePanel::ShowOrHide() { SetActive(!IsActiveSelf()); }

void AuctionSearchTypePanel::BtnEvent(const Ref<Button>& button) {
  const Ref<DataIndex> choice = button->GetComponent<DataIndex>();
  // The third button reports 2. Without a callback the click just closes the list.
  if (choice && CallBack) CallBack(choice->Index);
  Hide();
}

}  // namespace kelm

/*
 * Chooses which of a friend row's four buttons are visible. The parent PhysicalExchangeUI is found
 * once at creation, and its index at binding time decides between the give and the collect pair;
 * the other pair is hidden.
 */
#include "features/social/physical/SocialPhysicalItemData.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/social/SocialItem.h"
#include "features/social/physical/PhysicalExchangeUI.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {
namespace {

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode()->SetActive(shown);
}

}  // namespace

COMPONENT(SocialPhysicalItemData, SocialItemData, FIELDS(present, presentDone, recieve, recieveDone),
          HANDLERS(Present));

void SocialPhysicalItemData::OnCreated() {
  SocialItemData::OnCreated();
  mainUI = GetNode()->GetComponentInParent<PhysicalExchangeUI>();
}

void SocialPhysicalItemData::BindData(const Any& data) {
  const auto entry = As<SocialItem>(data);
  // Without a parent tab or a SocialItem neither branch runs and the buttons stay as they were,
  // yet the base class still gets the data.
  if (entry && mainUI && mainUI->index != 0) {
    Show(present, false);
    Show(presentDone, false);
    switch (entry->recieve) {
      // The receiving list filters this state out before binding; both buttons are hidden should
      // it come anyway.
      case SocialRecieveType::CanNotRecieve:
        Show(recieveDone, false);
        Show(recieve, false);
        break;
      case SocialRecieveType::AlreadRecieve:
        Show(recieveDone, true);
        UIUtility::SetUIItemState(recieveDone, true);
        Show(recieve, false);
        break;
      case SocialRecieveType::CanRecieve:
        Show(recieveDone, false);
        Show(recieve, true);
        break;
      default:
        break;
    }
  } else if (entry && mainUI) {
    Show(recieve, false);
    Show(recieveDone, false);
    ShowPresentButtons(present, presentDone, *entry);
  }
  SocialItemData::BindData(data);
}

void SocialPhysicalItemData::Present() { GiveFrom(present, presentDone); }

}  // namespace kelm

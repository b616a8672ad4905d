/*
 * Shows an error text and, on the back click, hides itself before running the callback given with
 * it; a later SetData replaces both, so the earlier callback is dropped.
 */
#include "features/guild/escort/windows/EscortErrorUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EscortErrorUI, Component, FIELDS(txtObj, retnObj), HANDLERS(retnObj_OnClick));

void EscortErrorUI::SetData(const std::string& txt, Delegate<void()> retnCallback) {
  GetNode()->SetActive(true);
  txtObj->SetText(txt);
  mRetnCallback = std::move(retnCallback);
}

void EscortErrorUI::retnObj_OnClick() {
  GetNode()->SetActive(false);
  if (mRetnCallback) mRetnCallback();
}

}  // namespace kelm

/*
 * Takes a typed gift code, turns away one that is too short, and sends the rest on through
 * WelfareData.
 */
#include "features/welfare/pages/KeyGiftPanel.h"

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

COMPONENT(KeyGiftPanel, SBasePanel, FIELDS(BGet, LInput));

namespace {

constexpr int kMsgTooShort = 100751;
constexpr size_t kShortestCode = 5;  // characters, spaces among them

}  // namespace

void KeyGiftPanel::InitComponent() {
  // Each build empties the field, so an earlier code doesn't stay.
  LInput->SetText("");
  BGet->clicked -= {this, &KeyGiftPanel::GetEvent};
  BGet->clicked += {this, &KeyGiftPanel::GetEvent};
}

void KeyGiftPanel::GetEvent() {
  const std::string code = LInput->GetText();
  // Counts characters, not bytes: four letters are refused even if they take eight bytes. The code
  // is sent as typed, with no spaces trimmed.
  if (ToCodePoints(code).size() < kShortestCode) return AlertMgr::Inst().Show(AlertType::MSG, kMsgTooShort);
  WelfareData::Instance().KeyGiftReq(code);
  WelfarePages::Track("WelfareAnnouncement/ClaimGift/ClaimGift");
}

}  // namespace kelm

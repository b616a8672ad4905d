/*
 * Ticks a box when its look is the one chosen for its part, and passes a tap on an unticked box to
 * the callback from Init. A tap leaves the tick as it is until Init runs again.
 */
#include "features/bag/windows/SCheckBox.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/mounts/fashion/FashionData.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr Color kOrange{1, 0.972549f, 0.882353f, 1};
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr int kLooks = 3;

}  // namespace

COMPONENT(SCheckBox, Component, FIELDS(Hook, Txt, Btn), HANDLERS(BtnEvent));

void SCheckBox::Init(int index, Delegate<void(int)> callback) {
  mIndex = index;
  mCallBack = std::move(callback);
  // Box 4 belongs to the clothes, so it is ticked when CurDipC is 1, which is 4 % 3.
  const uint32_t chosen = index < kLooks ? FashionData::CurDipW : FashionData::CurDipC;
  Hook->SetActive(chosen == static_cast<uint32_t>(index % kLooks));
}

void SCheckBox::Normal() {
  Btn->SetClickable(true);
  Txt->SetColor(kOrange);
}

void SCheckBox::Disable() {
  Btn->SetClickable(false);
  Txt->SetColor(kGray);
}

void SCheckBox::Hide() { GetNode()->SetActive(false); }

void SCheckBox::Show() { GetNode()->SetActive(true); }

// The box that is ticked already asks for nothing.
void SCheckBox::BtnEvent() {
  if (mCallBack && !Hook->IsActiveSelf()) mCallBack(mIndex);
}

}  // namespace kelm

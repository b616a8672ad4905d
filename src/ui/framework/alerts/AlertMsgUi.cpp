#include "ui/framework/alerts/AlertMsgUi.h"

#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AlertMsgUi, IWin, FIELDS(txtMesh), OPTIONAL(damageSpriteObj, damageLabelObj));

namespace {

constexpr float kLifeSeconds = 3;

float BackgroundWidth(size_t bytes) {
  constexpr size_t minLenth = 16;
  constexpr size_t maxLenth = 80;
  constexpr size_t sizeAdd = 10;
  constexpr size_t addLenth = 40;
  return std::clamp(bytes, minLenth, maxLenth) * sizeAdd + addLenth;
}

float AlphaAfter(float seconds) {
  constexpr float kFrameSeconds = 0.033f;
  constexpr float kOpaqueFrom = 15;
  constexpr float kOpaqueUntil = 30;
  constexpr float kGone = 48;
  const float frame = seconds / kFrameSeconds;
  return Clamp01(std::min(frame / kOpaqueFrom, (kGone - frame) / (kGone - kOpaqueUntil)));
}

}  // namespace

void AlertMsgUi::Open(const Ptr<IWinParam>& winParam) { Show(Cast<MsgParam>(winParam)->content); }

void AlertMsgUi::Close() {}

void AlertMsgUi::Register() { Restart(); }

void AlertMsgUi::Show(std::string_view content) {
  SetActive(true);
  txtMesh->SetText(Utility::changeEnterString(content));
  if (const auto background = As<SlicedSprite>(damageSpriteObj)) {
    background->SetDimensions({BackgroundWidth(txtMesh->GetText().size()), background->Dimensions().y});
  }
  Restart();
}

void AlertMsgUi::Hide() {
  SetActive(false);
  callback();
}

void AlertMsgUi::Restart() {
  m_shownAt = Clock::RealTime();
  WhileShown::Of(this).After(kLifeSeconds, {this, &AlertMsgUi::Hide});
  Update();
}

void AlertMsgUi::Update() {
  const float alpha = AlphaAfter(static_cast<float>(Clock::RealTime() - m_shownAt));
  if (damageLabelObj) damageLabelObj->SetAlpha(alpha);
  if (damageSpriteObj) damageSpriteObj->SetAlpha(alpha);
}

}  // namespace kelm

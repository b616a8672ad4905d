/*
 * Shows a value over a maximum as a bar and a text. Binding data either draws the final state at
 * once or starts a move, which Update advances with the clock and Finish completes. The bar's
 * present width is the starting point, so it carries over from one binding to the next.
 */
#include "features/equipment/windows/EquipBarInfo.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EquipBarInfo, Component, FIELDS(showNum, bar));

namespace {

std::string Fraction(int value, int maximum) { return Format("{0}/{1}", value, maximum); }

}  // namespace

// Needs showdata to be set. A value of 30 out of 120 on a bar of 200 gives 50; a value above the
// maximum gives more than the full width.
float EquipBarInfo::ProportionalWidth() const {
  const EquipBarInfoData& data = *showdata;
  // The width is the value's share of the maximum; a maximum of 0 (or less) has no share to take, so any value fills
  // it.
  if (data.maxNum <= 0) return data.showNum > 0 ? static_cast<float>(data.barmaxSize) : 0;
  return static_cast<float>(static_cast<double>(data.showNum) / data.maxNum * data.barmaxSize);
}

float EquipBarInfo::Width() const { return bar->Dimensions().x; }

void EquipBarInfo::SetWidth(float width) { bar->SetDimensions({width, bar->Dimensions().y}); }

void EquipBarInfo::BindData(const Ptr<EquipBarInfoData>& data) {
  showdata = data;
  startmove = false;
  delay = 0;
  // Compared while the bar still has its old width: a smaller new width, say 50 after 150, means
  // that the bar first runs to full and Finish then drops it to 50.
  re = data->all || ProportionalWidth() < Width();
  if (!data->act) return Draw();
  UIEffectMgr::Inst().RemoveEffect(effect);
  effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::StrengthenBar, bar->GetNode(), kAnimationSeconds);
  startmove = true;
}

void EquipBarInfo::Draw() {
  const EquipBarInfoData& data = *showdata;
  showNum->SetText(Fraction(data.showNum, data.maxNum));
  bar->SetActive(data.showNum != 0);
  if (data.showNum == 0) return SetWidth(0);
  SetWidth(data.showNum > data.maxNum ? static_cast<float>(data.barmaxSize)
                                      : static_cast<float>(static_cast<int>(ProportionalWidth())));
}

void EquipBarInfo::Update() {
  if (!startmove || !showdata) {
    delay = 0;
    return;
  }
  delay += Clock::DeltaTime();
  const EquipBarInfoData& data = *showdata;
  bar->SetActive(true);
  showNum->SetText(Fraction(re ? data.lastMaxNum : data.showNum, data.lastMaxNum));
  const float target = re ? static_cast<float>(data.barmaxSize) : ProportionalWidth();
  // The step starts from the present width, so the move is not linear: from 0 to 100, delays of
  // 0.1 and 0.2 give 10, then 28. At a delay of 1 the target is reached exactly.
  const float width = Width() + std::min(delay, kAnimationSeconds) * (target - Width());
  SetWidth(width);
  if (effect && effect->effectBaseTran) effect->effectBaseTran->SetLocalX(width);
  if (delay >= kAnimationSeconds) Finish();
}

void EquipBarInfo::Finish() {
  startmove = false;
  delay = 0;
  const EquipBarInfoData& data = *showdata;
  showNum->SetText(Fraction(data.showNum, data.maxNum));
  bar->SetActive(data.showNum != 0);
  SetWidth(data.showNum == 0 ? 0 : ProportionalWidth());
  // Called last, so that a move started from the callback is not cleared here.
  if (data.end) data.end();
}

void EquipBarInfo::Stop() {
  if (startmove) Finish();
}

}  // namespace kelm

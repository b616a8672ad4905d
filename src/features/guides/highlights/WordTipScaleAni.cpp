/*
 * Scales its node by 1 + 0.02 * sin(2r), between 0.98 and 1.02 about every 3.14 seconds, starting
 * from 1 whenever it is shown.
 */
#include "features/guides/highlights/WordTipScaleAni.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(WordTipScaleAni, Component);

namespace {

constexpr float kSwell = 0.02f;

}  // namespace

void WordTipScaleAni::OnShown() { r = 0; }

void WordTipScaleAni::Update() {
  r += Clock::DeltaTime();
  const float scale = 1 + kSwell * std::sin(2 * r);
  GetNode()->SetLocalScale({scale, scale, scale});
}

}  // namespace kelm

/*
 * Plays a beat as a chain of tweens: the end of the swell starts the shrink, and the end of the
 * shrink sets the scale to exactly one.
 */
#include "ui/framework/parts/ScaleBeat.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ScaleBeat, Component, FIELDS(DiastoleTime, ShrinkTime, DiastoleValue), HANDLERS(Beat));

void ScaleBeat::Beat() {
  // Each beat starts from scale one, whatever scale the node had.
  GetNode()->SetLocalScale(kOne);
  Tween::ScaleTo(GetNode(), Vec3(DiastoleValue), {.time = DiastoleTime, .onComplete = {this, &ScaleBeat::DiastoleEnd}});
}

void ScaleBeat::DiastoleEnd() {
  Tween::ScaleTo(GetNode(), kOne, {.time = ShrinkTime, .onComplete = {this, &ScaleBeat::ShrinkEnd}});
}

void ScaleBeat::ShrinkEnd() { GetNode()->SetLocalScale(kOne); }

}  // namespace kelm

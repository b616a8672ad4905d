/*
 * Each frame moves the material's intensity by a speed that is itself pushed towards a random
 * goal, and scrolls the ripple texture. The intensity lives in the material and is read back every
 * frame, while speed, goal and direction live here.
 */
#include "world/presentation/scenery/water_cast.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

const ShaderName kIntensity = "_intensity";
const ShaderName kRippleTransform = "_NOR_ST";

}  // namespace

COMPONENT(water_cast, Component, FIELDS(taget, increase, speed, acc, maxintensity, maxspeed, flowspeed));
COMPONENT(Water, Component);
COMPONENT(SoftSideWater, Component);

void water_cast::OnStarted() { mat = GetComponent<Renderer>()->SharedMaterial(); }

void water_cast::Update() {
  if (!mat) return;
  const float intensity = mat->GetFloat(kIntensity);
  Steer(intensity);
  mat->SetFloat(kIntensity, intensity + speed);
  mat->SetVector(kRippleTransform, mat->GetVector(kRippleTransform) + Vec4(0, 0, flowspeed * Clock::DeltaTime()));
}

// Swings towards a random goal on one side of zero, and then towards one on the other.
void water_cast::Steer(float intensity) {
  const float push = acc * Clock::DeltaTime();
  if (increase) {
    // The limit is tested before the push, so the speed can pass it by up to one push.
    if (speed < maxspeed) speed += push;
    if (intensity < taget) return;
    increase = false;
    // A random value of 0.3 and a maxintensity of 2 give -0.6. There is no return, so this frame
    // already pushes back.
    taget = -Random::Value() * maxintensity;
  }
  if (speed > -maxspeed) speed -= push;
  if (intensity > taget) return;
  increase = true;
  taget = Random::Value() * maxintensity;
}

}  // namespace kelm

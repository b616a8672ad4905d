/*
 * Freezes an actor by stopping its animators and driving ice parameters on its materials. Begin
 * starts or extends a freeze, Freeze takes hold of the present body, and Update raises the ice
 * until a delayed call sets the thaw flag, then fades it. Thaw lets go of the body alone, while
 * Revert also cancels the timer and disables the component. That split lets one freeze pass from
 * body to body.
 */
#include "world/presentation/materials/SEIce.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "world/presentation/UtilAsset.h"

namespace kelm {
namespace {

constexpr float kThawLead = 0.7f;  // Seconds before the end.
constexpr float kThawRate = 3;
constexpr float kRiseSpeed = 5;
constexpr float kHighest = 100000;
constexpr std::string_view kKeyword = "ICE_ON";
constexpr std::string_view kHeight = "_IceH";

Ptr<Texture> iceTexture;

// Name plates and effects hang under an actor too, and need no material of their own for this.
bool CanFreeze(const Ref<Renderer>& renderer) {
  const Ptr<Material> material = renderer->SharedMaterial();
  return material && material->HasProperty(kHeight);
}

}  // namespace

void SEIce::Init() {
  static bool requested = false;
  if (std::exchange(requested, true)) return;
  LoadUtilAsset("Util/buff_bing", [](const Ptr<Asset>& asset) { iceTexture = As<Texture>(asset); });
}

void SEIce::Add(const Ref<Node>& actor, float duration) {
  if (actor->GetComponentInChildren<Renderer>()) actor->GetOrAddComponent<SEIce>()->Begin(duration);
}

void SEIce::Rmv(const Ref<Node>& actor) {
  if (const Ref<SEIce> ice = actor->GetComponent<SEIce>()) ice->onTimeRmv();
}

void SEIce::End(const Ref<Node>& actor) {
  if (const Ref<SEIce> ice = actor->GetComponent<SEIce>()) ice->Revert();
}

void SEIce::Release(const Ref<Node>& actor) {
  if (const Ref<SEIce> ice = actor->GetComponent<SEIce>()) ice->Thaw();
}

void SEIce::Cover(const Ref<Node>& actor) {
  const Ref<SEIce> ice = actor->GetComponent<SEIce>();
  if (ice && ice->IsEnabled()) ice->Freeze();
}

void SEIce::Begin(float duration) {
  const double thawAt = Clock::GameTime() + duration - kThawLead;
  const Delegate<void()> thaw{this, &SEIce::onTimeRmv};
  // A freeze over one that holds keeps the ice as it stands, until the later of the two ends.
  if (IsEnabled() && !brmv && IsCallPending(thaw)) {
    // A freeze of 3 seconds at time 10 thaws at 12.3. Another of 1 second at 11 would thaw at 11.3
    // and is ignored; one of 3 seconds moves the thaw to 13.3.
    if (thawAt <= m_thawAt) return;
    CancelCall(thaw);
  } else {
    Revert();
    SetEnabled(true);
    rtH = GetNode()->Position().y;
    iceAlpha = 1;
    brmv = false;
    // Comes after the height and alpha are set, because Freeze publishes both to the materials
    // straight away.
    Freeze();
  }
  m_thawAt = thawAt;
  CallAfter(duration - kThawLead, thaw);
}

void SEIce::Freeze() {
  // Lets go of what an earlier call held, so that neither list keeps entries from a former body.
  Thaw();
  anis = GetNode()->GetComponentsInChildren<Animator>();
  for (const Ref<Animator>& animator : anis) animator->SetEnabled(false);
  for (const Ref<Renderer>& renderer : GetNode()->GetComponentsInChildren<Renderer>().Where(CanFreeze)) {
    const Ptr<Material> material = m_frozen.Add(renderer->OwnMaterial());
    material->SetKeyword(kKeyword, true);
    material->SetTexture("_IceTex", iceTexture);
  }
  Publish();
}

void SEIce::Update() {
  Publish();
  if (brmv) {
    // At a rate of 3 the alpha falls from 1 to 0 in a third of a second, well within the 0.7
    // seconds kept for it. The height stands still meanwhile.
    iceAlpha -= kThawRate * Clock::SmoothDeltaTime();
    if (iceAlpha < 0) Revert();
  } else {
    rtH = std::min(rtH + kRiseSpeed * Clock::SmoothDeltaTime(), kHighest);
  }
}

void SEIce::Publish() {
  for (const Ptr<Material>& material : m_frozen) {
    material->SetFloat(kHeight, rtH);
    material->SetFloat("_IceAlpha", iceAlpha);
  }
}

void SEIce::onTimeRmv() { brmv = true; }

// Leaves the timer, height, alpha and enabled state alone, so that Cover can go on with the same
// ice. An animator may have gone with its node, hence the check.
void SEIce::Thaw() {
  for (const Ref<Animator>& animator : std::exchange(anis, {})) {
    if (animator) animator->SetEnabled(true);
  }
  for (const Ptr<Material>& material : std::exchange(m_frozen, {})) material->SetKeyword(kKeyword, false);
}

void SEIce::Revert() {
  Thaw();
  CancelAllCalls();
  SetEnabled(false);
}

}  // namespace kelm

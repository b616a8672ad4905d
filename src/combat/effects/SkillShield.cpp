#include "combat/effects/SkillShield.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "world/actors/Actor.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {

namespace {

// The green of each layer of the shield, out of 255.
struct Fade {
  float from;
  float to;
};
constexpr Fade kGreens[] = {{104, 71}, {40, 29}, {66, 0}, {96, 0}, {203, 72}};
constexpr int kLayerCount = std::size(kGreens);
constexpr char kTint[] = "_TintColor";
// The colours reach their end this long before the shield does.
constexpr float kLastWarning = 1;

}  // namespace

void SkillShield::Init(float duration, const Ref<Actor>& actor, const Ref<Effect>& effect) {
  Duration = duration - kLastWarning;
  InitTime = Clock::RealTime();
  OActor = actor;
  Eff = effect;
  Disposed = false;
}

void SkillShield::Update() {
  if (Mat.IsEmpty()) return FindMaterials();
  Tint();
  if (!OActor || OActor->IsDead()) RemoveEffect();
}

void SkillShield::FindMaterials() {
  const Ref<Node> layers = GetNode()->ChildCount() > 0 ? GetNode()->Child(0)->FindInTree("zu") : nullptr;
  if (!layers || layers->ChildCount() < kLayerCount) return;
  for (int i = 0; i < kLayerCount; ++i) Mat.Add(layers->Child(i)->GetComponent<Renderer>()->OwnMaterial());
}

void SkillShield::Tint() {
  const float spent = Duration > 0 ? (Clock::RealTime() - InitTime) / Duration : 1;
  for (int i = 0; i < Mat.Count(); ++i) {
    Color tint = Mat[i]->GetColor(kTint);
    tint.g = Lerp(kGreens[i].from, kGreens[i].to, spent) / 255;
    Mat[i]->SetColor(kTint, tint);
  }
}

void SkillShield::RemoveEffect() { EffectMgr::Inst().RemoveEffect(std::exchange(Eff, nullptr)); }

void SkillShield::OnHidden() { Dispose(); }

void SkillShield::Dispose() {
  if (std::exchange(Disposed, true)) return;
  // The effect may be half way back to its pool, so it is only told that its time is up.
  if (Eff) Eff->ResetParam();
  DestroyComponent();
}

}  // namespace kelm

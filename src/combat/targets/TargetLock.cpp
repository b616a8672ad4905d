/*
 * Moves one shared ring that marks the selected actor. SetTarget passes the actor to the instance,
 * Mark stores its transform and size and picks the colour, and LateUpdate then advances the pulse,
 * follows the actor and turns the layers. Place derives each layer's size from the phase, so r,
 * ratio and p must be set before it runs.
 */
#include "combat/targets/TargetLock.h"

#include <cmath>

#include "combat/GameHelper.h"
#include "engine/render/Projector.h"
#include "engine/scene/Clock.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(TargetLock, Component, FIELDS(Red, Green, Projects));

namespace {

constexpr float kHeight = 30;
// The pulse is the crest of a sine.
constexpr float kPulseStart = kPi / 4;
constexpr float kPulsePeak = kPi / 2;
// Start and end have the same sine, about 0.71, so the jump back is smooth; the sizes swing
// between 71% and 100%.
constexpr float kPulseEnd = 3 * kPi / 4;
constexpr std::array<float, 6> kDegreesPerSecond = {0, 25, -12, 0, 25, -12};

float SizeOf(const Actor& actor) {
  if (actor.GetEnumActorType() == enumSceneSpriteType::MONSTER) return 2 * actor.GetRadius();
  return (actor.colliderSize.x + actor.colliderSize.z) / 2;
}

}  // namespace

void TargetLock::OnCreated() {
  GetNode()->KeepAcrossScenes();
  Instance = this;
  for (int i = 0; i < kLayerCount; ++i) {
    // Read before Place first overwrites the sizes: for a layer of 2 and a last one of 4, the
    // ratio is 0.5.
    ratio[i] = Projects[i]->orthographicSize / Projects[kLayerCount - 1]->orthographicSize;
  }
  ShowColor(true);
  SetActive(false);
}

void TargetLock::SetTarget(const Ref<Actor>& actor) {
  if (Instance) Instance->Mark(actor);
}

void TargetLock::Mark(const Ref<Actor>& actor) {
  if (!actor) {
    CurrentCid = 0;
    Target = nullptr;
    SetActive(false);
    return;
  }
  // Marking the same actor again changes nothing, so the pulse is not restarted.
  if (actor->GetActorId() == CurrentCid) return;

  CurrentCid = actor->GetActorId();
  Target = actor->GetTransform();
  p = SizeOf(*actor);
  r = kPulsePeak;
  const auto relation = GameHelper::Relation(ActorMgr::Inst().GetPlayerMain(), actor);
  ShowColor(relation == GameHelper::RelationType::Enemy || GameHelper::IsFairGame(actor));
  Place();
  SetActive(true);
}

void TargetLock::ChangeColor(bool isRed) {
  const ActorMgr& actors = ActorMgr::Inst();
  const uint64_t selected = actors.GetPlayerMain()->CurrentSelectedActorId;
  if (IsActiveSelf() && actors.FindActor(selected, enumSceneSpriteType::REMOTEPLAYER)) ShowColor(isRed);
}

void TargetLock::ShowColor(bool isRed) {
  Red->SetActive(isRed);
  Green->SetActive(!isRed);
}

void TargetLock::Place() {
  if (Target) GetNode()->SetPosition(Target->Position() + kUp * kHeight);
  for (int i = 0; i < kLayerCount; ++i) Projects[i]->orthographicSize = std::sin(r) * ratio[i] * p;
}

// After the actors have moved, so that the ring does not trail them.
void TargetLock::LateUpdate() {
  r += Clock::DeltaTime();
  if (r > kPulseEnd) r = kPulseStart;
  Place();
  for (int i = 0; i < kLayerCount; ++i) {
    Node& layer = Projects[i]->OwnNode();
    // Normalizing keeps rounding errors from piling up over the frames.
    layer.SetRotation(Normalized(AngleAxis(kDegreesPerSecond[i] * Clock::DeltaTime(), kUp) * layer.Rotation()));
  }
}

}  // namespace kelm

/*
 * Projects a monster's view onto the ground from above. InitData ties the field to its actor, and
 * LateUpdate builds the projector as soon as SkillScopeProjector exists, then moves it with the
 * actor each frame. The actor's state switches the projector on and off, and its death switches
 * off the whole field.
 */
#include "combat/effects/VisionField.h"

#include "base/Text.h"
#include "combat/controls/SkillScopeProjector.h"
#include "config/tables/Monster.h"
#include "engine/render/Projector.h"
#include "world/actors/monsters/Monster.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {
namespace {

constexpr int kViewSector = 2;
constexpr int kCircleMaterial = 3;
constexpr float kHeight = 30;

// The position in the list is the material's index: 120 gives 1. An angle that is not listed, such
// as 100, shares index 2 with 160.
int SectorMaterial(int degrees) {
  constexpr int kOtherAngles = 2;
  const int index = List<int>{90, 120, 160, 180, 240}.IndexOf(degrees);
  return index < 0 ? kOtherAngles : index;
}

bool IsOnWatch(enumActorState state) {
  return state == enumActorState::IDLE || state == enumActorState::LEISURE || state == enumActorState::RUN;
}

}  // namespace

void VisionField::InitData(const Ref<Actor>& actor) {
  tActor = actor;
  actor->VField = this;
  GetNode()->SetLayer(LayerStatic::layerActor);
}

void VisionField::UnInit() { GetNode()->Destroy(); }

void VisionField::Init() {
  // The actor must be a Monster. For a sector, a view of "8000,120" gives size 8 and material 1; a
  // part that is missing or not a number counts as 0.
  const MonsterMonsterConfig& row = Cast<Monster>(tActor)->Config();
  const List<std::string> view(Split(row.view, ','));
  const auto number = [&](int index) { return ParseInt(view.GetOr(index)).value_or(0); };
  const Ref<SkillScopeProjector> scope = SkillScopeProjector::Instance;

  projector = GetNode()->AddComponent<Projector>();
  projector->material = row.viewType == kViewSector ? scope->VisionFieldMats.GetOr(SectorMaterial(number(1)))
                                                    : scope->materials.GetOr(kCircleMaterial);
  projector->orthographicSize = static_cast<float>(number(0)) / 1000;
  projector->ignoreLayers = ~Layer::Mask(LayerStatic::collider);
}

void VisionField::LateUpdate() {
  if (!tActor || tActor->IsDead()) return SetActive(false);
  if (!projector) {
    if (!SkillScopeProjector::Instance) return;
    Init();
  }
  GetNode()->SetPosition(tActor->GetPosition() + kUp * kHeight);
  // The pitch of 90 points the projector straight down from its height, and the heading turns the
  // sector with the actor.
  GetNode()->SetEuler({90, HeadingOf(tActor->GetForwad()), 0});
  projector->SetEnabled(IsOnWatch(tActor->GetCurrentState()));
}

}  // namespace kelm

// What happens to an actor's materials: invisibility, the flash of a hit, and the main player's outline.
#include "core/time/GameTimer.h"
#include "engine/render/Renderer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/materials/ActorBR.h"
#include "world/presentation/materials/MaterialEffect.h"
#include "world/presentation/materials/MaterialStore.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

constexpr float kFlashInterval = 0.017f;
// The factor passes 1 after about five or six steps of 0.017 seconds, so a flash lasts about a
// tenth of a second.
constexpr float kFlashStep = 0.2f;
constexpr Color kOwnFlash{1, 0, 0, 1};
constexpr Color kOthersFlash{1, 1, 1, 1};

void Switch(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// Monsters get a store as well, or they could neither flash nor show a buff's material.
void ActorRes::loadCBset(const Ref<Node>& model) {
  _bodyMaterialStore = MaterialStore::Of(model);
  // The emission that a flash fades towards and that StopFlash writes back.
  _defaultColor = _bodyMaterialStore->defaultEmission;
}

void ActorRes::_onAffect(const Ref<Node>& model) {
  // The flag is set only for the actor's current body, because it makes that body's store renew
  // the outline whenever materials are restored.
  if (_bodyMaterialStore && model == Body()) _bodyMaterialStore->outlined = mpOwner.IsMain();
  if (mpOwner.IsMain()) {
    ActorBR::Affect(model);
  } else {
    ActorBR::UnAffect(model);
  }
}

void ActorRes::ToInvisible() {
  const bool ownSide = mpOwner.IsPlayerOwner();
  ShowLook(ownSide ? Look::Faint : Look::Unseen);
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  // An actor that the main player can no longer see must not stay selected.
  if (!ownSide && player && player->CurrentSelectedActorId == mpOwner.id()) mpOwner.UnSelected();
  _visible = false;
}

void ActorRes::ToVisible() {
  ShowLook(Look::Solid);
  _visible = true;
}

// Sets the actor visible again, so hits can flash. On the owner's own side the faint look stays.
void ActorRes::BreakInvisible() {
  _visible = true;
  if (!mpOwner.IsPlayerOwner()) ShowLook(Look::Revealed);
}

void ActorRes::ShowLook(Look look) {
  // Remembered even when there is no body to show it on; mainLoadComplete applies it to the next
  // one while the actor is invisible.
  m_look = look;
  ShowBodyLook(look);
  ShowWeaponLook(_leftWeaponMaterialStore, look);
  ShowWeaponLook(_rightWeaponMaterialStore, look);
}

void ActorRes::ShowBodyLook(Look look) {
  const Ref<MaterialStore>& store = _bodyMaterialStore;
  if (!store || !store->BodyMeshRenderer) return;
  if (look == Look::Solid) store->RestoreBody();
  Veil(store->BodyMeshRenderer, look);
  // The skeleton goes with these, and so does whatever is anchored to it.
  Switch(store->BodyEffectGO, look != Look::Unseen);
  Switch(store->FootEffectGO, look != Look::Unseen);
}

void ActorRes::ShowWeaponLook(const Ref<MaterialStore>& store, Look look) {
  if (!store || !store->WeaponMeshRenderer) return;
  if (look == Look::Solid) store->WeaponMeshRenderer->SetMaterials(store->WeaponDefaults);
  Veil(store->WeaponMeshRenderer, look);
  Switch(store->WeaponEffectGO, look != Look::Unseen);
}

void ActorRes::Veil(const Ref<Renderer>& renderer, Look look) {
  // Faint and Revealed share one material and differ only in the shadow, which Faint keeps.
  renderer->castShadows = look == Look::Solid || look == Look::Faint;
  if (look == Look::Solid) return;
  renderer->SetMaterial(look == Look::Unseen ? MaterialStore::TransparentOther() : MaterialStore::TransparentSelf());
}

void ActorRes::Flash() {
  if (!_visible || !_bodyMaterialStore) return;
  // Frees the timer of a flash still running, so a second hit starts again at full colour with one
  // timer, not two.
  GameTimer::Inst().FreeTimer(_flashTimer);
  _factor = 0;
  ShowFlash();
  _flashTimer = GameTimer::Inst().CreateTimer({this, &ActorRes::FlashUpdate}, 0, kFlashInterval);
}

void ActorRes::FlashUpdate() {
  _factor += kFlashStep;
  if (_factor > 1 || !_bodyMaterialStore) return StopFlash();
  ShowFlash();
}

void ActorRes::ShowFlash() {
  // With a factor of 0.4 and a black default, the main player's red is 0.6. Alpha is then taken
  // from the default, so the flash does not change it.
  Color color = Lerp(mpOwner.IsMain() ? kOwnFlash : kOthersFlash, _defaultColor, _factor);
  color.a = _defaultColor.a;
  _bodyMaterialStore->SetEmission(color);
}

void ActorRes::StopFlash() {
  GameTimer::Inst().FreeTimer(_flashTimer);
  if (_bodyMaterialStore) _bodyMaterialStore->SetEmission(_defaultColor);
}

// The body is about to go. The actor keeps its own look, for the next one.
void ActorRes::ClearLooks() {
  // Comes while the store is still held, or the flash colour would stay in materials that the next
  // user of the model gets.
  StopFlash();
  if (const Ref<Node>& node = mpOwner.transform()) SEIce::Release(node);
  if (!_bodyMaterialStore) return;
  // Cleared before Reset, whose RestoreBody would otherwise put the outline back on the departing
  // body.
  _bodyMaterialStore->outlined = false;
  mpOwner.ME->Reset(_bodyMaterialStore);
  // Goes past ShowLook so that m_look is kept. Besides the materials it brings back the shadow and
  // the effect nodes, which Reset does not touch.
  ShowBodyLook(Look::Solid);
  ActorBR::UnAffect(Body());
  _bodyMaterialStore = nullptr;
}

}  // namespace kelm

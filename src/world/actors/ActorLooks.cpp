// How an actor looks rather than what it does: invisibility, its mount, and previews of other clothes.
#include "combat/autofight/FightHelper.h"
#include "config/tables/Equip.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Property.h"
#include "world/actors/Ride.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

constexpr int kMsgNoRidingInFight = 100598;
constexpr int kMsgBuffForbidsRiding = 100645;

// A fashion row's `position`.
constexpr int kWeaponFashion = 1;
constexpr int kBodyFashion = 2;

}  // namespace

void Actor::ToInvisible() {
  // The exchange stores the new state and tells the old one, so a repeated call stops here and the
  // model is not changed twice.
  if (std::exchange(VState, Visibility::Invisible) == Visibility::Invisible) return;
  m_pRes->ToInvisible();
  isSkillVisible = false;
  m_minimap->Update(this);
  // The main player and its pet keep their plates while invisible.
  if (!IsPlayerOwner()) m_topInfo->set_visible(false);
}

void Actor::ToVisible() {
  if (std::exchange(VState, Visibility::Visible) == Visibility::Visible) return;
  isSkillVisible = true;
  m_pRes->ToVisible();
  m_minimap->Update(this);
  ShowPlateUnlessPet();
}

// Revealed is a state apart from Visible, so a later ToVisible or ToInvisible still does its full
// work.
void Actor::BreakInvisible() {
  if (std::exchange(VState, Visibility::Revealed) == Visibility::Revealed) return;
  isSkillVisible = true;
  m_pRes->BreakInvisible();
  ShowPlateUnlessPet();
}

// Nor over the place of a player whose model the limit on players drawn leaves out.
void Actor::ShowPlateUnlessPet() {
  m_topInfo->set_visible(m_enumSceneType != enumSceneSpriteType::PET && !resDisabled());
}

// Riding.

bool Actor::needExecRide() const {
  return m_enumSceneType == enumSceneSpriteType::PLAYER || m_enumSceneType == enumSceneSpriteType::REMOTEPLAYER;
}

bool Actor::noBianshen() const {
  const Property& look = *m_property;
  // Compares model paths: the body must come from the cloth slot or the fashion slot. Any third
  // path counts as changed, even one that a preview has put there.
  return look.resBody == look.f_cloth.res || look.resBody == look.f_fashion.res;
}

bool Actor::hasRide() const { return m_pRes && m_pRes->hasRideTransform(); }

bool Actor::canShowRide(enumActorState state) {
  // A mount counts if the record's data gives one or if the ride object already has a path to
  // load.
  const bool hasMount = m_pRes->hasRideData() || !m_pRes->getRide()->loadPath().empty();
  return hasMount && canRideSet(state, false);
}

bool Actor::canRideSet(enumActorState state, bool showmsg) {
  // These two refusals are silent, even when a message was asked for.
  if (!isRide || !noBianshen()) return false;
  if (IsFightState || FightHelper::Inst().CheckPlayerBuffNotRide()) {
    // Being in a fight takes precedence when both reasons hold, so one message appears at most.
    if (showmsg) AlertMgr::Inst().ShowMsg(IsFightState ? kMsgNoRidingInFight : kMsgBuffForbidsRiding);
    return false;
  }
  return ActorStatic::canRide(state == kNoState ? GetCurrentState() : state);
}

void Actor::SetRide(bool allowed) {
  // Only a real change goes further, so setting the same value again sends and loads nothing.
  if (std::exchange(isRide, allowed) != allowed) _updateRide();
}

void Actor::_updateRide() {
  if (!needExecRide()) return;
  if (m_showtype == enumActorShowType::SceneMap) {
    // In the scene the mount is not loaded here; the wish goes through sendRide, after all the
    // conditions of canRideSet.
    sendRide(canShowRide());
  } else if (loadGameObject()) {
    // A preview skips those conditions and looks at isRide alone, but needs a loaded body first.
    m_pRes->loadRide(m_property->resRide, isRide);
  }
}

// These three do nothing here, so _updateRide has no effect in the scene unless a subclass
// overrides sendRide.
void Actor::sendRide(bool) {}
void Actor::rideDown() {}
void Actor::rideUp(bool) {}

// Previews.

// A window's copy of the main player shares the real record, whose slots it must leave alone.
void Actor::TakeOverSlots(const FacadeProp& look, bool always) {
  const bool isStandIn = m_showtype == enumActorShowType::UI && m_enumSceneType != enumSceneSpriteType::PLAYER;
  // Without `always`, only a window actor of a kind other than PLAYER has its slots overwritten.
  if (always || isStandIn) m_property->copyProp(look);
}

void Actor::prevView(const std::string& cloth, const std::string& weapon, const std::string& wing,
                     const std::string& dw, const std::string& ykLeft, const std::string& ykRight,
                     const std::string& ride, const std::string& clothEffect, const std::string& weaponEffect,
                     uint32_t bodyColours) {
  m_property->SetFacadeStr(cloth, weapon, wing, dw, ykLeft, ykRight, ride, clothEffect, weaponEffect);
  // The strings replace the whole look, so the numeric body and weapon are cleared with them. The
  // other prevView carries them over from the given look instead.
  m_property->resIntBody = 0;
  m_property->resIntWeapon = 0;
  m_property->bodyColours = bodyColours;
  m_pRes->UpdateData(true);
}

void Actor::prevView(const Ref<FacadeProp>& look, bool copy) {
  // The slots come first and the shown paths after them, so the paths of `look` have the last
  // word.
  TakeOverSlots(*look, copy);
  m_property->SetFacadeStr(look->resBody, look->resWeapon, look->resWing, look->res_dw, look->res_yk_l, look->res_yk_r,
                           look->resRide, look->res_eft_cloth, look->res_eft_weapon);
  m_property->resIntBody = look->resIntBody;
  m_property->resIntWeapon = look->resIntWeapon;
  m_property->bodyColours = look->bodyColours;
  m_pRes->UpdateData(true);
}

void Actor::prevRide(const std::string& ridePath, const Ref<Property>& rider) {
  // Without a rider only the mount's path changes, and the rest of the look stays.
  if (rider) {
    m_property->copyProp(*rider);
    m_property->ExecFacadeWithId();
  }
  // Written after the rider's data, so that the previewed mount wins over the rider's own.
  m_property->resRide = ridePath;
  m_pRes->UpdateData(true);
}

void Actor::prevFashion(const Row<EquipFashionConfig>& body, const Row<EquipFashionConfig>& weapon, uint32_t sex,
                        uint32_t profIndex) {
  Property& look = *m_property;
  look.resBody = ActorStatic::FashionModel(*body, profIndex, sex);
  // A missing weapon row leaves the weapon that is already shown. Weapon models are looked up with
  // profession index 0, whatever `profIndex` is.
  if (weapon) look.resWeapon = ActorStatic::FashionModel(*weapon, 0, sex);
  look.res_eft_cloth.clear();
  look.res_eft_weapon.clear();
  look.resIntBody = 0;
  look.resIntWeapon = 0;
  m_pRes->UpdateData(true);
}

void Actor::prevFashion(const Row<EquipFashionConfig>& fashion, const Ref<Property>& wearer, bool copy) {
  // The wearer must not be null, for its sex, profession and effects are read below even when its
  // slots are not copied.
  TakeOverSlots(*wearer, copy);
  Property& look = *m_property;
  if (fashion->position == kWeaponFashion) {
    look.resWeapon = ActorStatic::FashionModel(*fashion, 0, wearer->sex());
  } else if (fashion->position == kBodyFashion) {
    // The wearer's profession counts from 1 and the model index from 0, so profession 3 asks for
    // index 2.
    look.resBody = ActorStatic::FashionModel(*fashion, wearer->prof() - 1, wearer->sex());
  }
  // The glow belongs to the equipment, so a fashion over it hides it.
  const bool showsCloth = look.resBody == wearer->resBody && wearer->resBody == wearer->f_cloth.res;
  // Both halves are needed: the preview must still show the wearer's weapon, and that weapon must
  // be the equipped one and not a fashion. A body fashion can thus hide the cloth's glow while the
  // weapon keeps its own.
  const bool showsWeapon = look.resWeapon == wearer->resWeapon && wearer->resWeapon == wearer->f_weapon.res;
  look.res_eft_cloth = showsCloth ? wearer->res_eft_cloth : "";
  look.res_eft_weapon = showsWeapon ? wearer->res_eft_weapon : "";
  look.resIntBody = wearer->resIntBody;
  look.resIntWeapon = wearer->resIntWeapon;
  // Comes last, once the paths, effects and numbers of the look are all in place.
  m_pRes->UpdateData(true);
}

}  // namespace kelm

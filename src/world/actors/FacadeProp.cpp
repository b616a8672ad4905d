/*
 * Turns the ids of an appearance into the model paths that are shown. SetFacade passes each id to
 * the lookup of its slot, which stores the id and path in a FacadePropItem, and ExecFacadeWithId
 * then derives the final paths from the slots. SetCharFaceLogin and SetFacadeStr write final paths
 * directly, so a later ExecFacadeWithId replaces what they wrote.
 */
#include "world/actors/FacadeProp.h"

#include "protocol/Records.h"
#include "world/actors/ActorStatic.h"

namespace kelm {
namespace {

// Ties together a slot's item, the id that feeds it and its lookup, as member pointers that work
// for any FacadeProp.
struct Slot {
  FacadePropItem FacadeProp::* item;
  uint32_t FacadeIds::* id;
  void (*lookUp)(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& item);
};

// SetFacade, ClearCharFacadeProto and copyProp all walk this table, so a new slot needs a row here
// to be filled, cleared and copied.
constexpr Slot kSlots[] = {
    {&FacadeProp::f_cloth, &FacadeIds::cloth, ActorStatic::GetCloth},
    {&FacadeProp::f_weapon, &FacadeIds::weapon, ActorStatic::GetWeapon},
    {&FacadeProp::f_wing, &FacadeIds::wing, ActorStatic::GetWing},
    {&FacadeProp::f_fashion, &FacadeIds::fashion, ActorStatic::GetFashion},
    {&FacadeProp::f_dw, &FacadeIds::weaponRune, ActorStatic::GetDW},
    {&FacadeProp::f_yk, &FacadeIds::clothRune, ActorStatic::GetYK},
    {&FacadeProp::f_ride, &FacadeIds::ride, ActorStatic::GetRide},
    {&FacadeProp::f_eft_cloth, &FacadeIds::bodyEffect, ActorStatic::getEftCloth},
    {&FacadeProp::f_eft_weapon, &FacadeIds::weaponEffect, ActorStatic::getEftWeapon},
    {&FacadeProp::f_fashionweapon, &FacadeIds::fashionWeapon, ActorStatic::GetFashion},
};

// Returns a reference into one of the arguments, so they must outlive its use. A fashion whose
// model is missing has an empty path and leaves the clothes visible.
const std::string& Outermost(const FacadePropItem& over, const FacadePropItem& under) {
  return over.res.empty() ? under.res : over.res;
}

}  // namespace

void FacadePropItem::clear() { *this = {}; }
void FacadePropItem::copy(const FacadePropItem& other) { *this = other; }

void FacadePropItem::set(uint32_t newId, const std::string& path, const std::string& secondPath) {
  id = newId;
  res = path;
  res2 = secondPath;
}

void FacadeProp::SetCharFacadeProto(const CharFacadeProto& facade, uint32_t prof, uint32_t sex, bool check) {
  SetFacade(check, prof, sex,
            {
                .cloth = facade.clothes_id(),
                .fashion = facade.fashion_id(),
                .weapon = facade.weapon_id(),
                .wing = facade.wing_id(),
                .weaponRune = facade.rune_dw_id(),
                .clothRune = facade.rune_yk_id(),
                .ride = facade.cur_horse_id(),
                .bodyEffect = facade.body_effect_id(),
                .weaponEffect = facade.weapon_effect_id(),
                .fashionWeapon = facade.fashion_weapon_id(),
            });
}

void FacadeProp::SetFacade(bool check, uint32_t prof, uint32_t sex, const FacadeIds& ids) {
  for (const Slot& slot : kSlots) {
    FacadePropItem& item = this->*slot.item;
    const uint32_t id = ids.*slot.id;
    // With check set, a slot whose id is unchanged keeps its path. Class and sex are not compared,
    // so a caller that changes them under the same ids has to pass false.
    if (!check || item.id != id) slot.lookUp(id, prof, sex, item);
  }
  ExecFacadeWithId();
}

void FacadeProp::ExecFacadeWithId() {
  resBody = Outermost(f_fashion, f_cloth);
  resWeapon = Outermost(f_fashionweapon, f_weapon);
  resWing = f_wing.res;
  // Runes go with the equipment, whatever fashion is worn over it.
  res_yk_l = _execEftId(f_cloth.id, f_yk.res);
  res_yk_r = _execEftId(f_cloth.id, f_yk.res2);
  res_dw = _execEftId(f_weapon.id, f_dw.res);
  resRide = _execEftId(f_ride.id, f_ride.res);
  res_eft_cloth = _execEftId(f_eft_cloth.id, f_eft_cloth.res);
  res_eft_weapon = _execEftId(f_eft_weapon.id, f_eft_weapon.res);
  resIntBody = f_eft_cloth.id;
  resIntWeapon = f_eft_weapon.id;
}

void FacadeProp::SetCharFaceLogin(uint32_t prof, uint32_t sex) {
  // Clearing also empties the final paths, so the login figure has a body and no weapon, wing or
  // ride.
  ClearCharFacadeProto();
  ActorStatic::GetClothLogin(prof, sex, f_cloth);
  resBody = f_cloth.res;
}

void FacadeProp::ClearCharFacadeProto() {
  for (const Slot& slot : kSlots) (this->*slot.item).clear();
  // Run over the emptied slots, this empties the final paths and sets both effect numbers to 0.
  ExecFacadeWithId();
}

// The slots and the two effect numbers stay as they were.
void FacadeProp::SetFacadeStr(const std::string& cloth, const std::string& weapon, const std::string& wing,
                              const std::string& dw, const std::string& ykLeft, const std::string& ykRight,
                              const std::string& ride, const std::string& clothEffect,
                              const std::string& weaponEffect) {
  resBody = cloth;
  resWeapon = weapon;
  resWing = wing;
  res_dw = dw;
  res_yk_l = ykLeft;
  res_yk_r = ykRight;
  resRide = ride;
  res_eft_cloth = clothEffect;
  res_eft_weapon = weaponEffect;
}

// The clothes' colours come along: a window's figure that stood in for a townsman before would wear his colours
// over the hero's model.
void FacadeProp::copyProp(const FacadeProp& other) {
  // Slots are copied, but final paths such as resBody are not. ExecFacadeWithId derives those from
  // the slots.
  for (const Slot& slot : kSlots) (this->*slot.item).copy(other.*slot.item);
  resIntBody = other.resIntBody;
  resIntWeapon = other.resIntWeapon;
  bodyColours = other.bodyColours;
}

void FacadeProp::ExecFacadeUpdate() {}

// Id 0 means that nothing is worn there, so a path left in the slot does not show.
std::string FacadeProp::_execEftId(uint32_t id, const std::string& path) { return id != 0 ? path : std::string(); }

}  // namespace kelm

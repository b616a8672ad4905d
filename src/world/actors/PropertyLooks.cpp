// The part of Property that dresses the actors which show it.
#include "config/tables/Equip.h"
#include "protocol/Attributes.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Property.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

constexpr uint32_t kMale = 1;
// As a fashion id, 1 means that this part stays as it is.
constexpr uint32_t kKeepFashion = 1;

// The values of a row's `position`.
constexpr int kWeaponPosition = 1;
constexpr int kBodyPosition = 2;

// With an actor, only that one is redrawn. Without one, the virtual update runs, which for the
// main player also works out the riding speed again.
void Refresh(Property& record, const Ref<Actor>& actor) {
  if (actor) return record._updateRes(actor);
  record.ExecFacadeUpdate();
}

// Only the path depends on the position. Both effects are replaced either way, so a caller that
// previews a weapon must also pass the body effect it wants to see.
void PutOn(Property& record, int position, const std::string& path, uint32_t bodyEffect, uint32_t weaponEffect) {
  if (position == kWeaponPosition) record.resWeapon = path;
  if (position == kBodyPosition) record.resBody = path;
  record.resIntBody = bodyEffect;
  record.resIntWeapon = weaponEffect;
  record.res_eft_cloth.clear();
}

}  // namespace

void Property::ExecFacadeUpdate() {
  for (int i = m_actors.Count() - 1; i >= 0; --i) {
    if (const Ref<Actor> actor = m_actors.GetOr(i)) _updateRes(actor);
  }
  FacadeProp::ExecFacadeUpdate();
}

void Property::_updateRes(const Ref<Actor>& actor) {
  // An actor that owns this record reloads from it. One that belongs to another record is told to
  // preview this one instead.
  if (actor->GetProperty() == this) return actor->GetRes()->UpdateData(false);
  actor->prevView(this, false);
}

void Property::SetFacadeDefault() {
  SetFacade(false, prof(), sex());
  ExecFacadeUpdate();
}

void Property::SetFacadeProto_Property(const CharFacadeProto& facade, bool check) {
  SetCharFacadeProto(facade, prof(), sex(), check);
}

void Property::prevGodEquip(const Row<EquipEquipConfig>& row, const Ref<Actor>& actor, uint32_t bodyEffect,
                            uint32_t weaponEffect) {
  PutOn(*this, row->position, sex() == kMale ? row->displayModelM : row->displayModelW, bodyEffect, weaponEffect);
  Refresh(*this, actor);
}

void Property::prevFashion(const Row<EquipFashionConfig>& row, const Ref<Actor>& actor, uint32_t bodyEffect,
                           uint32_t weaponEffect) {
  // Professions count from 1, with 0 for none, while the model lookup is given an index from 0:
  // profession 1 is passed as 0.
  PutOn(*this, row->position, ActorStatic::FashionModel(*row, prof() - 1, sex()), bodyEffect, weaponEffect);
  Refresh(*this, actor);
}

void Property::prevRide(const std::string& horse, const Ref<Actor>& actor, const Ref<Property>& rider) {
  // The rider's looks are taken over first, so that the horse set below has the last word.
  if (rider) {
    copyProp(*rider);
    ExecFacadeWithId();
  }
  resRide = horse;
  Refresh(*this, actor);
}

void Property::setFashion(uint32_t fashionId, uint32_t fashionWeaponId) {
  if (fashionId != kKeepFashion) ActorStatic::GetFashion(fashionId, prof(), sex(), f_fashion);
  if (fashionWeaponId != kKeepFashion) ActorStatic::GetFashion(fashionWeaponId, prof(), sex(), f_fashionweapon);

  // Fashion hides the effect of the equipment under it.
  const bool plainBody = f_fashion.res.empty();
  resBody = plainBody ? f_cloth.res : f_fashion.res;
  resIntBody = plainBody ? f_eft_cloth.id : 0;
  res_eft_cloth = _execEftId(resIntBody, f_eft_cloth.res);
  if (plainBody) res_dw = f_dw.res;

  const bool plainWeapon = f_fashionweapon.res.empty();
  resWeapon = plainWeapon ? f_weapon.res : f_fashionweapon.res;
  resIntWeapon = plainWeapon ? f_eft_weapon.id : 0;
  res_eft_weapon = _execEftId(resIntWeapon, f_eft_weapon.res);
}

void Property::copyPropPS(const Property& other) {
  // Profession and sex are attributes, so they are stored separately from the looks. They are read
  // through the accessors, which may replace an unset sex by a default.
  copyProp(other);
  SetAttr(PlayerAttr::P_GENDER, other.sex());
  SetAttr(PlayerAttr::P_PROF, other.prof());
}

bool Property::hasRideData() const { return f_ride.id != 0; }

}  // namespace kelm

// What a character wears, wields and rides: first as the server's ids, in slots, then as the paths that its model
// loads. Previews overwrite the paths only, so ExecFacadeWithId undoes them.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

struct FacadePropItem {
  void clear();
  void set(uint32_t newId, const std::string& path, const std::string& secondPath);
  void copy(const FacadePropItem& other);

  uint32_t id = 0;
  std::string res;
  std::string res2;    // The right-hand piece of a pair.
  float value = 0.8f;  // Of a mount: how far it lifts its rider.
  uint32_t level = 0;
};

// 0 is none, or for clothes and weapon the profession's own.
struct FacadeIds {
  uint32_t cloth = 0;
  uint32_t fashion = 0;
  uint32_t weapon = 0;
  uint32_t wing = 0;
  uint32_t weaponRune = 0;
  uint32_t clothRune = 0;
  uint32_t ride = 0;
  uint32_t bodyEffect = 0;
  uint32_t weaponEffect = 0;
  uint32_t fashionWeapon = 0;
};

class FacadeProp : public Object {
 public:
  // With `check`, only the slots whose id has changed are looked up.
  void SetCharFacadeProto(const CharFacadeProto& facade, uint32_t prof, uint32_t sex, bool check);
  void SetFacade(bool check, uint32_t prof, uint32_t sex, const FacadeIds& ids = {});
  void SetCharFaceLogin(uint32_t prof, uint32_t sex);
  void ClearCharFacadeProto();
  // Derives the paths from the slots.
  void ExecFacadeWithId();
  void SetFacadeStr(const std::string& cloth, const std::string& weapon, const std::string& wing, const std::string& dw,
                    const std::string& ykLeft, const std::string& ykRight, const std::string& ride,
                    const std::string& clothEffect, const std::string& weaponEffect);
  // The slots and the two effect ids, not the paths.
  void copyProp(const FacadeProp& other);
  // Shows the look on whoever wears it.
  virtual void ExecFacadeUpdate();
  static std::string _execEftId(uint32_t id, const std::string& path);

  std::string resBody;
  std::string resWeapon;
  std::string resWing;
  std::string res_dw;    // The weapon's rune.
  std::string res_yk_l;  // The clothes' two runes.
  std::string res_yk_r;
  std::string res_eft_cloth;
  std::string res_eft_weapon;
  std::string resRide;
  uint32_t resIntBody = 0;  // The levels of the two effects.
  uint32_t resIntWeapon = 0;
  // The body's own clothes, for figures that share a model (BodyColours); 0 wears the model's.
  uint32_t bodyColours = 0;

  FacadePropItem f_cloth;
  FacadePropItem f_wing;
  FacadePropItem f_weapon;
  FacadePropItem f_fashion;
  FacadePropItem f_fashionweapon;
  FacadePropItem f_dw;
  FacadePropItem f_yk;
  FacadePropItem f_ride;
  FacadePropItem f_eft_cloth;
  FacadePropItem f_eft_weapon;
};

}  // namespace kelm

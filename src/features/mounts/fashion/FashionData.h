// The player's fashion.
#pragma once

#include "base/Delegate.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "protocol/Forward.h"

namespace kelm {

class FashionData : public Object {
 public:
  // Opens the mounts, and the fashion.
  void JumpRide();
  void JumpFashion();
  // Which worn equipment a page works on.
  enum class EquipmentType { NEquip, GEquip, FEquip };
  // The parts whose look can be chosen.
  static constexpr int WeaponPosition = 1;
  static constexpr int ClothesPosition = 2;

  static FashionData& Instance();
  void Init();

  void UnInit();

  // The looks chosen for the weapon and the clothes (an EquipmentType), and the fashion worn as each (0 for none).
  static inline uint32_t CurDipW = 0;
  static inline uint32_t CurDipC = 0;
  static inline uint32_t CurDressW = 0;
  static inline uint32_t CurDressC = 0;
  // Asks the server to show that kind of look on a part.
  void SurfaceSelectReq(int part, int type);
  // Called after each change of the chosen looks.
  Delegate<void()> SufRefresh;
  void OpenSurface();
  // The player's own record of that fashion, or nothing when it is not owned.
  Ptr<FashionProtoInfo> GetFashionInfo(uint32_t fashionId) const;
  // The compose page of the god weapon, or of the god armour.
  static void JumpGodEquipCompose(bool weapon);
};

}  // namespace kelm

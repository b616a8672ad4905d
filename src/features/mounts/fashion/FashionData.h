// The player's fashion.
#pragma once

#include "base/Object.h"

namespace kelm {

class FashionData : public Object {
 public:
  // Which worn equipment a page works on.
  enum class EquipmentType { NEquip, GEquip };

  static FashionData& Instance();
  void Init();

  void UnInit();

  static inline uint32_t CurDipW = 0;
  static inline uint32_t CurDipC = 0;
  void OpenSurface();
  // The compose page of the god weapon, or of the god armour.
  static void JumpGodEquipCompose(bool weapon);
};

}  // namespace kelm

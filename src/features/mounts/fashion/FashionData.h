// The player's fashion.
#pragma once

#include "base/Object.h"

namespace kelm {

class FashionData : public Object {
 public:
  static FashionData& Instance();
  void Init();

  void UnInit();

  static inline uint32_t CurDipW = 0;
  static inline uint32_t CurDipC = 0;
  void OpenSurface();
};

}  // namespace kelm

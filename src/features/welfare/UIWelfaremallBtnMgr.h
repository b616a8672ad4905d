// Decides about the welfare mall's entry on the main screen: it shows while a band of the welfare mall holds the
// player's level and still has something to sell.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class UIWelfaremallBtnMgr : public ISingleton<UIWelfaremallBtnMgr> {
 public:
  // Whether it has something to show; the answer is kept.
  bool Refresh();
  bool IsShowWelfareIcon();
  // Whether some band lies above the player's level, so that the entry may yet show.
  bool IsHadWelfareMall();
  // Whether the player's level lies inside a band.
  bool IsCurHadWelfareMall();

  bool isBtnShow = false;
};

}  // namespace kelm

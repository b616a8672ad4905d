// The character's package screen: the bag list beside the character's details and worn equipment.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class PlayerBagUI;
class PlayerDetailsInfoUI;

class UIPackage : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void btnClose_OnClick();

 private:
  void ShowDetails(int equipType);

  Ref<PlayerBagUI> m_PlayerBag;
  Ref<PlayerDetailsInfoUI> m_Details;
};

}  // namespace kelm

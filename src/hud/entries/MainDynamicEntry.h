// An entry of the top menu that stays hidden until its function is unlocked, and then flies into its place.
#pragma once

#include "engine/scene/Component.h"
#include "features/guides/Unlocks.h"

namespace kelm {

class MainDynamicEntry : public Component {
 public:
  void PlayEffect();
  // Ends a flight where it is. The grid puts the entry in its place when it is next shown.
  void StopEffect();

  bool effectDone = false;

 private:
  void OnStarted() override;
  void CheckEntry();
  void onComplete();
  bool IsOpen() const;
  bool IsWelfareMall() const;
  bool HasClosedNotice() const;
  bool RepositionGrid();
  void RefreshData(const Any& notice);
  void RefrshWelfareBtn();
  void UpDataEvent();

  int id = 0;  // A FunctionUnlock_ID_TYPE.
  bool enableEffect = true;
  bool isOpened = false;
};

}  // namespace kelm

// The treasure compass.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "features/mounts/compass/CompassItemData.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Actor;

class CompassMgr : public ISingleton<CompassMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RemoveEffect();
  // The glow around an actor who is about to be carried to another place.
  void ShowTransEffect(const Ref<Actor>& actor);
  void RequestCompassData();
  // Travels to the record of that index, once the travel cast completes.
  void TryTransport(int index);
  // After a relive: the compass may offer to take the player back to where the death happened.
  void ShowRebornTip();
  // Ends an automatic journey by compass.
  void Stop();

  Ptr<CompassDataLibrary> Data = New<CompassDataLibrary>();
  int curItemIndex = 0;       // the selected record, 0 for none
  bool rebornByFree = false;  // the last relive in the open was the free one, at the relive point
};

}  // namespace kelm

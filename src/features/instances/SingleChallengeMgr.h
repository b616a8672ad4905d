// The single ladder.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class SingleChallengeMgr : public ISingleton<SingleChallengeMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void ReqLadderInfo();
  void SetSingleLadder(const DupSingleLadderProto& ladder);
  // Whether a won stage goes on to the next one.
  bool GoNext();
  // The stage that a won stage leads to.
  int NextStage() const;
};

}  // namespace kelm

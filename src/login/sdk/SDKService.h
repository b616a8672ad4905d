// The services of the sales channel: its accounts, payment and exit dialog.
#pragma once

namespace kelm {

class SDKService {
 public:
  static SDKService& Inst();

  void Init();
  void ExitSDK();
  bool isChannelHasExitDialog();
};

}  // namespace kelm

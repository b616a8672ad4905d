// Shows a purchase as a code, for the phone that logged this client in to pay.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class QRCode;

class PayQRcodeParam : public IWinParam {
 public:
  std::string payParam;
};

class PayQRCode : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

 private:
  Ref<QRCode> qrCode;
};

}  // namespace kelm

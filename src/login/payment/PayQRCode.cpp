#include "login/payment/PayQRCode.h"

#include "engine/scene/Registration.h"
#include "login/qr/QRCode.h"

namespace kelm {

COMPONENT(PayQRCode, IWin, FIELDS(qrCode));

void PayQRCode::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  qrCode->show_purchase_qr(Param<PayQRcodeParam>()->payParam);
}

}  // namespace kelm

// What the server says about the bag, the equipment taken on and off, and star souls.
#include "net/Replies.h"

#include "core/Log.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "protocol/ReturnCodes.h"

namespace kelm::LogicNetHandle {

namespace {

// How often in a row a refused random scroll is used again.
constexpr int kScrollRetries = 11;
// The refused uses in a row, whichever item they were for; a successful use starts again from 0.
int count = 0;

}  // namespace

ON_REPLY(OnBagLabelInfo, PackageLabelInfoRet) { BagMgr::Inst().BagLabelInfoRetn(reply); }

ON_REPLY(OnBagInfo, PackageInfoRet) { BagMgr::Inst().GetBagDataRet(reply); }

// A refused sort ends here, so BagMgr is handed the new order after a success alone.
ON_REPLY(OnBagSort, PackageSortRet) {
  if (Refused(reply.retcode())) return;
  BagMgr::Inst().BagSortRet(reply);
}

ON_REPLY(OnBagSell, PackageSellRet) {
  if (Refused(reply.retcode())) return;
  BagMgr::Inst().BagSellRet(reply);
}

// A use ends in one of three ways: success goes to BagMgr, a random scroll refused for its target
// spot is tried again, and other refusals are reported.
ON_REPLY(OnBagUse, PackageUseRet) {
  const auto code = static_cast<ERetCode>(reply.retcode());
  if (reply.retcode() == 0) {
    BagMgr::Inst().BagUseRet(reply);
    count = 0;
  } else if (code == ERetCode::RET_SCENE_AREA_NOT_RND_TRAN || code == ERetCode::RET_SCENE_TELEPORT_NOT_RND_TRAN) {
    // The count before the increment is tested: refusals 1 to 11 see 0 to 10 and try again, while
    // the 12th sees 11 and is logged.
    const int before = count++;
    if (before >= kScrollRetries) return Log::Error("random scroll error");
    // The scroll is looked up anew for each try, because the bag may have changed since; with none
    // left, the chain ends without a request.
    if (const Ptr<BagItem> scroll = BagMgr::Inst().GetBagItemFromID(BagMgr::kRandomScroll, ItemBindType::All)) {
      BagMgr::Inst().RequestUse(scroll->gid, 1);
    }
  } else {
    // Called for what it does with the code; its result is not needed, as nothing follows.
    Refused(reply.retcode());
  }
}

ON_REPLY(OnBagUpdate, PackageUpdateRet) { BagMgr::Inst().BagUpdate(reply); }

ON_REPLY(OnBagExpand, PackageUpdateExpandRet) { BagMgr::Inst().BagExpandRet(reply); }

ON_REPLY(OnBagCoolCD, PackageCoolRsp) { BagMgr::Inst().ResponseBagCool(reply); }

// The dress properties are checked after a refusal too, and after a success they are checked once
// BagMgr has taken in the change.
ON_REPLY(OnPlayerEquipDress, PlayerEquipDressRet) {
  if (!Refused(reply.retcode())) BagMgr::Inst().PlayerEquipDressRet(reply);
  DressPropertiesMgr::Inst().CheckDressProperties();
}

ON_REPLY(OnPlayerEquipUndress, PlayerEquipUndressRet) {
  if (!Refused(reply.retcode())) BagMgr::Inst().PlayerEquipUndressRet(reply);
  DressPropertiesMgr::Inst().CheckDressProperties();
}

// Unlike the handlers above, this one reports a refusal through RefusedWithMessage.
ON_REPLY(OnStarSoulMark, MarkStarSoulRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  BagMgr::Inst().MarkStarSoulRetn(reply);
}

ON_REPLY(OnEquipIdentify, EquipIdentifyRsp) { BagMgr::Inst().ResponseIdentify(reply); }

ON_REPLY(OnPakcageDel, PackageDelRsp) { BagMgr::Inst().PackageDelNotify(reply); }

ON_REPLY(OnStarSourNotify, StarSoulNotify) { BagMgr::Inst().StarSoulNotify(reply); }

ON_REPLY(OnRecieveRecyclePackageUpdate, ReBuyBackRsp) { BagMgr::Inst().RecieveRecyclePackageUpdate(reply); }

ON_REPLY(OnRecieveRecyclePackageData, BuyBackUpdate) { BagMgr::Inst().RecieveRecyclePackageData(reply); }

}  // namespace kelm::LogicNetHandle

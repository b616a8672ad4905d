// The social manager's side of rose gifts.
#include "core/events/GameEvent.h"
#include "features/social/SocialMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Social.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

void SocialMgr::RoseGifeRequest(int giftType, int giftId, int giftCount, uint64_t friendID) {
  HandselRoseReq request;
  request.set_type(static_cast<uint32_t>(giftType));
  request.set_item_id(static_cast<uint32_t>(giftId));
  request.set_item_count(static_cast<uint32_t>(giftCount));
  request.set_dst_char_id(friendID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Only a gift that went through is told as given: a refusal shows the server's text and nothing else.
void SocialMgr::RoseGiftResponse(const HandselRoseRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  const auto change = New<SocialRetnObj>();
  change->type = SocialRetnType::RoseGift;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialDataRefresh_Event, change);
}

}  // namespace kelm

/*
 * Sends requests for a character's details to the center server and files each accepted reply in
 * the library, where views read it after the event. The library is emptied before the reply is
 * judged, so a refused one leaves it empty and fires no event. A robot's entry is filled locally,
 * with no request and no event.
 */
#include "features/social/query/QueryMgr.h"

#include "core/events/GameEvent.h"
#include "features/social/query/QueryDataLibrary.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Social.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

QueryMgr::QueryMgr() : queryInfoLib(New<QueryDataLibrary>()) {}

void QueryMgr::RequestCharacterInfo(uint64_t charID, int type, const std::string& name) {
  CWCharacterDetailReq request;
  request.set_charID(charID);
  request.set_name(name);
  // Kind 1 goes out as 2 and kind 2 as 4; both bits together make 6, which the combined request
  // sets unshifted.
  request.set_type(static_cast<uint32_t>(type) << 1);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void QueryMgr::RequestCharacterAndPetInfo(uint64_t charID, const std::string& name) {
  CWCharacterDetailReq request;
  request.set_charID(charID);
  request.set_name(name);
  request.set_type(kRoleAndPetQuery);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void QueryMgr::ReceiveCharacterInfo(const WCCharacterDetailRsp& reply) {
  queryInfoLib->ClearAll();
  if (Refused(reply.ret())) return;
  Ptr<QueryInfoItem> entry = queryInfoLib->GetItemByType(reply.type());
  if (!entry) {
    entry = New<QueryInfoItem>();
    queryInfoLib->AddItem(entry);
  }
  // A part that the reply lacks is handed on as null.
  entry->InitNetData(reply.has_characterInfo() ? &reply.characterInfo() : nullptr,
                     reply.has_petInfo() ? &reply.petInfo() : nullptr);
  entry->type = reply.type();
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Query_Event);
}

void QueryMgr::AddRobotInfo(int id) {
  // An entry that already has this id is filled again instead of a second one being added.
  Ptr<QueryInfoItem> entry = queryInfoLib->mList.Find(
      [id](const Ptr<QueryInfoItem>& item) { return item->property->id == static_cast<uint64_t>(id); });
  if (!entry) {
    entry = New<QueryInfoItem>();
    queryInfoLib->AddItem(entry);
  }
  entry->InitRobotInfo(id);
}

}  // namespace kelm

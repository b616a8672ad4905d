// What the player does towards his tasks that the server must see: talking, standing in an area, pressing a task's
// button or finishing a guide step (405), handing goods in (413), and opening a task's plane (2112).
#include <algorithm>
#include <functional>
#include <map>

#include "protocol/Character.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kHandIn = 502;
constexpr uint32_t kComplete = 3;
// Types that name their area in the first parameter: monsters that an area brings, and standing in an area.
bool ReportsAnArea(uint32_t type) { return type == 102 || type == 103 || type == 801; }

// Raises the record's conditions that the check accepts by the amount, up to their target, turns it to status 3 once
// all are met, and tells the client.
void Advance(SandboxServer& server, CMissionTrack& record, const std::function<bool(const CItemInfo&)>& matches,
             int amount) {
  bool changed = false;
  bool done = true;
  List<CItemInfo>& conditions = record.itemInfo();
  for (int i = 0; i < conditions.Count(); ++i) {
    CItemInfo& condition = conditions[i];
    if (matches(condition) && condition.curValue() < condition.finValue()) {
      condition.set_curValue(std::min<uint32_t>(condition.finValue(), condition.curValue() + amount));
      changed = true;
    }
    done = done && condition.curValue() >= condition.finValue();
  }
  if (!changed) return;
  if (done) record.set_status(kComplete);
  GCUpdateMissionStatusNotify notice;
  notice.updateList().Add(record);
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(notice);
}

ANSWER(CGTalkWithNpcReq) {
  CMissionTrack* record = SandboxTasks::Of(server).Playing(server).Find(request.dynamicid());
  if (!record) return;
  const uint64_t target = request.npcId();
  const uint32_t type = request.type();
  Advance(
      server, *record,
      [&](const CItemInfo& condition) {
        if (condition.type() != type) return false;
        if (ReportsAnArea(type)) return condition.parma1() == target;
        return condition.id() == target || target == 0;
      },
      1);
}

ANSWER(CGSubmitMissionGoodsReq) {
  SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
  SandboxBag& bag = SandboxBag::Of(server);
  GCSubmitMissionGoodsRsp reply;
  CMissionTrack* record = tasks.Find(request.dynamicid());
  if (!record || request.infoList().Count() == 0) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_MISSION_NOT_EXIST));
    return client.Send(reply);
  }
  // Takes what each stack can give towards an unfinished hand-in of the task.
  std::map<uint32_t, int> given;  // by item id
  for (const SubmitMissionInfo& info : request.infoList()) {
    const auto stack = bag.items.find(static_cast<int>(info.index()));
    if (stack == bag.items.end() || stack->second.item_num() < static_cast<int32_t>(info.goodsNum()) ||
        info.goodsNum() == 0) {
      reply.set_ret(static_cast<uint32_t>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
      return client.Send(reply);
    }
    given[stack->second.item_id()] += static_cast<int>(info.goodsNum());
  }
  client.Send(reply);
  for (const SubmitMissionInfo& info : request.infoList()) {
    ItemProtoInfo stack = bag.items[static_cast<int>(info.index())];
    stack.set_item_num(stack.item_num() - static_cast<int32_t>(info.goodsNum()));
    if (stack.item_num() <= 0) {
      bag.Empty(server, static_cast<int>(info.index()));
    } else {
      bag.Put(server, stack);
    }
  }
  for (const auto& [item, count] : given) {
    Advance(
        server, *record,
        [item](const CItemInfo& condition) { return condition.type() == kHandIn && condition.id() == item; }, count);
  }
}

ANSWER(OpenPlaneReq) {
  OpenPlaneRsp reply;
  reply.set_retcode(0);
  reply.set_planeid(request.planeConfigID());
  client.Send(reply);
}

}  // namespace
}  // namespace kelm

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Login.h"
#include "protocol/Records.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuides.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// Whether the role was given its letter.
struct SandboxGuideLetter {
  bool given = false;
};

KEEP_ROLE_STATE(SandboxGuideLetter, &SandboxGuideLetter::given)

namespace {

constexpr uint32_t kLetter = 180190001;

constexpr int kTrailBoar = 150200001;  // its fall lays the arrows from the hunters' camp to the old fort
constexpr int kOldCrow = 150200002;    // its fall speaks two lines of the fort's story
constexpr float kAhead = 3;

bool IsUnlocked(const SandboxRole& role, uint32_t id) {
  return role.info.unlockInfo().unlockInfo().Exists(
      [&](const FunctionUnlockData& data) { return data.functionId() == id && data.isUnlock(); });
}

}  // namespace

// A row with a task waits for that task's own script; one without opens at its level.
void SandboxGuides::OpenAtItsLevel(SandboxServer& server) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role) return;
  const uint32_t level = role->Attribute(PlayerAttr::P_LEVEL);
  for (const auto& row : ConfigMgr::Inst().FunctionunlockFunctionUnlock.configs()) {
    const auto id = static_cast<uint32_t>(row->functionId);
    if (!row->taskid.empty() || level < static_cast<uint32_t>(row->unlockLevel) || IsUnlocked(*role, id)) continue;
    FunctionUnlockNotify notice;
    notice.mutable_data().set_functionId(id);
    notice.mutable_data().set_isUnlock(true);
    role->info.mutable_unlockInfo().unlockInfo().Add(notice.data());
    if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(FunctionUnlockNotify::kReply, notice);
  }
}

// The word of finished groups, whole: the last one received is the role's progress.
ANSWER(GuidelinesSaveReq) {
  if (const Ptr<SandboxRole>& role = server.State<Accounts>().playing) role->info.set_strGuidelines(request.strSave());
}

// Given once, at the first entry: the guide of a new role starts only with the letter in its bag.
void GiveLetter(SandboxServer& server) {
  SandboxGuideLetter& letter = server.State<Accounts>().Playing().State<SandboxGuideLetter>();
  if (letter.given) return;
  letter.given = true;
  ItemProtoInfo item;
  item.set_item_id(kLetter);
  item.set_item_num(1);
  item.set_bind(1);
  SandboxBag::Of(server).Gain(server, item);
}

AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  SandboxGuides::OpenAtItsLevel(server);
  if (server.State<SandboxGuideSetting>().newRolesAreGuided) GiveLetter(server);
}

GM_VERB(trailboar, "a trail boar stands before the role; in the vale its fall lays arrows to the old fort") {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.AddMonster(kTrailBoar, world.PlayerPosition() + Vec3(0, 0, kAhead));
  return 0;
}

GM_VERB(oldcrow, "an old crow stands before the role, and tells of the fort as it falls") {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.AddMonster(kOldCrow, world.PlayerPosition() + Vec3(0, 0, kAhead));
  return 0;
}

}  // namespace kelm

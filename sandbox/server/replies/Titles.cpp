// Titles: the role owns some from the start, earns others from its levels and achievements, and one of them lasts only
// an hour, ending a few minutes after each entry into the world. Showing a title sets attribute 216, wearing one sets
// 217, and the role's sheet counts the worn title's attributes beside its gear's.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Title.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using enum PlayerAttr;

template <class T>
void Push(SandboxServer& server, const T& message) {
  // With no client connected the notice is dropped, but the change of state it reports stands.
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(message);
}

constexpr uint32_t kNewcomer = 3100101;
constexpr uint32_t kTraveller = 3100104;
// Reach level 5, and level 60: the target of each is its level.
constexpr uint32_t kSeasoned = 3100105;
constexpr uint32_t kLegend = 3100106;
constexpr uint32_t kFleeting = 3100107;
// The fleeting title has this long left whenever the role enters the world.
constexpr uint64_t kFleetingLeft = 180;
// An attribute of the table is numbered two below the player's.
constexpr uint32_t kAttributeOffset = 2;

uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

// These two wait for their target level when a role is furnished; the other starting titles are
// given at any level.
bool IsOfALevel(uint32_t titleId) { return titleId == kSeasoned || titleId == kLegend; }

// The target of a title's condition: the last number of its event value.
uint32_t Target(const TitleTitleConfig& row) {
  // An event value of "1,60" gives 60. Text that does not parse and negative numbers become 0, a
  // target that any level meets.
  const std::vector<std::string> parts = Split(row.eventValue, ',');
  if (parts.empty()) return 0;
  return static_cast<uint32_t>(std::max(ParseInt(parts.back()).value_or(0), 0));
}

// A null owned stands for a title the role does not have, sent with a start and param of 0.
stTitleInfo Info(uint32_t id, const SandboxTitles::Owned* owned) {
  stTitleInfo info;
  info.set_titleID(id);
  info.set_startTitleTime(owned ? owned->start : 0);
  info.set_param(owned ? owned->param : 0);
  return info;
}

// Both the clocks and the title verb end a title here.
void Expire(SandboxServer& server, uint32_t titleId) {
  SandboxTitles& titles = SandboxTitles::Of(server);
  // Several clocks may run for one title, so whichever comes after the first finds nothing to
  // erase and sends no second notice.
  if (!titles.owned.erase(titleId)) return;
  SandboxWorld& world = SandboxWorld::Of(server);
  // Each attribute is cleared only if it holds this very title, so another title shown or worn
  // stays on.
  if (world.PlayerAttribute(P_USE_TITLE) == titleId) world.SetPlayerAttribute(P_USE_TITLE, 0);
  if (world.PlayerAttribute(P_ADDATTR_TITLE) == titleId) {
    world.SetPlayerAttribute(P_ADDATTR_TITLE, 0);
    SandboxBag::TellFightPower(server);
  }
  TitleDisable notice;
  notice.set_titleID(titleId);
  Push(server, notice);
}

// The client is told of a timed title's end by the server only, so each entry sets its clock again.
void StartClocks(SandboxServer& server) {
  SandboxTitles& titles = SandboxTitles::Of(server);
  for (const auto& [id, owned] : titles.owned) {
    const auto row = ConfigMgr::GetTitleTitleCfg(static_cast<int>(id));
    if (!row || row->lifeTime == 0) continue;
    // The table's life is in hours and the start in seconds.
    const uint64_t end = owned.start + static_cast<uint64_t>(row->lifeTime) * 3600;
    const uint64_t now = Now();
    // A title already past its end gets a delay of 0. The id and start are copied into the
    // callback because the map entry may be gone when it runs.
    server.Later(static_cast<double>(end > now ? end - now : 0), [&server, id = id, start = owned.start] {
      const auto* still = SandboxTitles::Of(server).owned.count(id) ? &SandboxTitles::Of(server).owned[id] : nullptr;
      // An entry into the world moves the start, which makes earlier clocks void. Entering at
      // 10000 sets the start to 6580 and a clock for 10180; entering again at 10100 sets the start
      // to 6680, so the first clock finds another start and leaves the title alone.
      if (still && still->start == start) Expire(server, id);
    });
  }
}

template <class Reply>
void Answer(SandboxPeer& client, ERetCode code) {
  Reply reply;
  reply.set_retcode(static_cast<int32_t>(code));
  client.Send(reply);
}

// Zero means no title in both attributes, and a negative id would turn into a large unsigned one,
// so both are refused before the lookup.
bool Owns(SandboxServer& server, int32_t titleId) {
  return titleId > 0 && SandboxTitles::Of(server).owned.count(static_cast<uint32_t>(titleId)) > 0;
}

AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // Nothing is given unless the role now playing is the one the request named.
  if (!role || role->info.playerId() != request.charId()) return;
  SandboxTitles& titles = SandboxTitles::Of(server);
  SandboxTitles::Owned& fleeting = titles.owned[kFleeting];
  // The start is put 3420 seconds back, so a life of one hour has 180 seconds left. It must be set
  // before StartClocks, which reads it.
  fleeting.start = Now() - (3600 - kFleetingLeft);
  fleeting.param = 1;
  StartClocks(server);
}

ANSWER(GetTitleListReq) {
  SandboxTitles& titles = SandboxTitles::Of(server);
  TitleListRsp reply;
  // The whole table is sent, with the titles not owned included.
  for (const auto& row : ConfigMgr::Inst().TitleTitle.configs()) {
    const auto id = static_cast<uint32_t>(row->id);
    const auto found = titles.owned.find(id);
    reply.titleInfo().Add(Info(id, found == titles.owned.end() ? nullptr : &found->second));
  }
  client.Send(reply);
}

ANSWER(UseTitleReq) {
  // Unlike wearing, showing a title that is already shown succeeds again.
  if (!Owns(server, request.titleID())) return Answer<UseTitleRsp>(client, ERetCode::RET_TITLE_NOT_EXIST);
  SandboxWorld::Of(server).SetPlayerAttribute(P_USE_TITLE, static_cast<uint32_t>(request.titleID()));
  Answer<UseTitleRsp>(client, ERetCode::RET_SUCCESS);
}

ANSWER(UseTitleCancleReq) {
  SandboxWorld& world = SandboxWorld::Of(server);
  if (world.PlayerAttribute(P_USE_TITLE) == 0) return Answer<UseTitleCancleRsp>(client, ERetCode::RET_TITLE_NOT_USE);
  world.SetPlayerAttribute(P_USE_TITLE, 0);
  Answer<UseTitleCancleRsp>(client, ERetCode::RET_SUCCESS);
}

ANSWER(AddAttrTitleReq) {
  if (!Owns(server, request.titleID())) return Answer<ADDAttrTitleRsp>(client, ERetCode::RET_TITLE_NOT_EXIST);
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint32_t worn = world.PlayerAttribute(P_ADDATTR_TITLE);
  const auto wanted = static_cast<uint32_t>(request.titleID());
  if (worn == wanted) return Answer<ADDAttrTitleRsp>(client, ERetCode::RET_TITLE_HAS_ADD_ATTR);
  // The new title simply replaces the one worn, with no cancel needed first. The attribute changes
  // before the fight power is told.
  world.SetPlayerAttribute(P_ADDATTR_TITLE, wanted);
  SandboxBag::TellFightPower(server);
  Answer<ADDAttrTitleRsp>(client, ERetCode::RET_SUCCESS);
}

ANSWER(AddAttrTitleCancleReq) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint32_t worn = world.PlayerAttribute(P_ADDATTR_TITLE);
  if (worn == 0) return Answer<AddAttrTitleCancleRsp>(client, ERetCode::RET_TITLE_NOT_ADD_ATTR);
  world.SetPlayerAttribute(P_ADDATTR_TITLE, 0);
  SandboxBag::TellFightPower(server);
  Answer<AddAttrTitleCancleRsp>(client, ERetCode::RET_SUCCESS);
}

GM_VERB(title, "title id: the role earns that title, or loses it with a minus") {
  const auto id = ParseInt(args.GetOr(0));
  // A missing id, text that is no number, and 0 are all refused.
  if (!id || *id == 0) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  if (*id < 0) {
    Expire(server, static_cast<uint32_t>(-*id));
  } else {
    // An unknown or already owned id changes nothing, yet the verb still reports success.
    SandboxTitles::Grant(server, static_cast<uint32_t>(*id));
  }
  return 0;
}

}  // namespace

SandboxTitles& SandboxTitles::Of(SandboxServer& server) {
  SandboxTitles& titles = server.State<Accounts>().Playing().State<SandboxTitles>();
  // Furnishing happens once for each role, at the first access. Without the flag, a title taken
  // away later would come back at the next call.
  if (!titles.furnished) {
    titles.furnished = true;
    // What a newcomer has earned by entering: the titles of levels come as the levels are reached.
    const uint32_t level = server.State<Accounts>().Playing().Attribute(P_LEVEL);
    for (const uint32_t id : {kNewcomer, kTraveller, kSeasoned, kLegend}) {
      const auto row = ConfigMgr::GetTitleTitleCfg(static_cast<int>(id));
      // With a target of 5, level 4 is skipped and level 5 passes.
      if (!row || (IsOfALevel(id) && level < Target(*row))) continue;
      // Written straight into the map, so these titles come without the notice that Grant sends.
      titles.owned[id] = {Now(), Target(*row)};
    }
  }
  return titles;
}

void SandboxTitles::LevelReached(SandboxServer& server, uint32_t level) {
  // Both titles are tried at each call, so a jump from level 4 to 60 grants both, and Grant passes
  // over those already owned.
  for (const uint32_t id : {kSeasoned, kLegend}) {
    const auto row = ConfigMgr::GetTitleTitleCfg(static_cast<int>(id));
    if (row && level >= Target(*row)) Grant(server, id);
  }
}

List<Attr> SandboxTitles::Gives(uint32_t titleId) {
  List<Attr> given;
  const auto row = ConfigMgr::GetTitleTitleCfg(static_cast<int>(titleId));
  if (!row) return given;
  for (const auto& entry : row->attribute) {
    // Entries without a type or with no positive value are left out, which also keeps negatives
    // from the unsigned cast below.
    if (entry.type == 0 || entry.value <= 0) continue;
    Attr& each = given.Emplace();
    each.set_AttrNum(static_cast<uint32_t>(entry.type) + kAttributeOffset);
    each.set_Attrvalue(static_cast<uint32_t>(entry.value));
  }
  return given;
}

void SandboxTitles::Grant(SandboxServer& server, uint32_t titleId) {
  const auto row = ConfigMgr::GetTitleTitleCfg(static_cast<int>(titleId));
  if (!row) return;
  SandboxTitles& titles = Of(server);
  // A title already owned keeps its first start and is not announced again.
  if (titles.owned.count(titleId)) return;
  const Owned& owned = titles.owned[titleId] = {Now(), Target(*row)};
  ActiveTitleRsp notice;
  notice.set_stinfo(Info(titleId, &owned));
  Push(server, notice);
  // This sets clocks for all timed titles owned, not just the new one; the start check and Expire
  // make the extra ones do nothing.
  if (row->lifeTime != 0) StartClocks(server);
}

}  // namespace kelm

namespace kelm {

// The furnished flag is listed with the owned titles below because a role that came back without
// it would be furnished anew, with fresh starts and removed titles restored.
KEEP_RECORD(SandboxTitles::Owned, &SandboxTitles::Owned::start, &SandboxTitles::Owned::param)
KEEP_ROLE_STATE(SandboxTitles, &SandboxTitles::owned, &SandboxTitles::furnished)

}  // namespace kelm

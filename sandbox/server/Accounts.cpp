/*
 * Makes accounts and roles, and settles which role each request is answered for. LogIn ties a
 * connection to an account, Enter then adds one of that account's roles to the session, and Admit
 * looks the session up for a request and puts its role in `playing`, where the feature scripts
 * find it. Enter fails on a connection that has not logged in. The accounts and the last role
 * number are kept between runs, while the sessions and `playing` are not.
 */
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxPlots.h"

#include "sandbox/server/SandboxInstances.h"

#include "config/tables/Skill.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {
namespace {

using enum PlayerAttr;

constexpr uint32_t kFirstUid = 5001;
constexpr float kSquareX = 60;
constexpr float kSquareZ = 52;
constexpr auto kStanding = static_cast<uint32_t>(CreatureState::State_normal);
constexpr auto kDead = static_cast<uint32_t>(CreatureState::State_dead);
// A new role fights no other player until it chooses to.
constexpr uint32_t kPeaceMode = 5;
constexpr uint32_t kCampMode = 1;

constexpr std::pair<PlayerAttr, uint32_t> kBirthAttributes[] = {
    {P_RACE, 1},
    {P_LEVEL, 1},
    {P_MAX_HP, SandboxProgress::kBirthHealth},
    {P_HP, SandboxProgress::kBirthHealth},
    {P_MAX_MP, SandboxProgress::kBirthMana},
    {P_MP, SandboxProgress::kBirthMana},
    {P_MSPEED, 6000},
    {P_FIGHT_POWER, SandboxRole::kBareFightPower},
    // A purse to spend at the forge and in the shops.
    {P_GOLD, 20000},
    {P_DIAMOND, 100},
    {P_DIAMOND_BIND, 50},
    // Enough to gather and make for a while.
    {P_ENERGY, 200},
    // Out of a fight, every few seconds.
    {P_RESTORE_HP, 15},
    {P_RESTORE_MP, 6},
};

// The six primary attributes that each calling is born with: strength, intellect, agility, vigour, stamina and
// precision, by profession from 1.
constexpr PlayerAttr kPrimaries[] = {P_POWER, P_INTELLIGENCE, P_AGILITY, P_PHYSIQUE, P_ENDURANCE, P_PRECISION};
// A row for each profession and a column for each entry of kPrimaries, in the same order:
// profession 3 reads row 2, and so is born with 14 in P_AGILITY. A change of order in one table
// must be made in the other.
constexpr uint32_t kBirthPrimaries[][6] = {
    {14, 4, 6, 12, 10, 6},  // warrior
    {4, 14, 6, 8, 8, 8},    // magician
    {8, 4, 14, 8, 6, 10},   // assassin
    {8, 6, 10, 8, 6, 14},   // archer
    {6, 12, 6, 10, 10, 6},  // priest
};

using enum ClientToServerCmd;

// What a connection may ask before it has entered a role: the pings, the logins, the role list and the way into the
// world. Their scripts answer for the connection's own login, or refuse.
constexpr ClientToServerCmd kWayIn[] = {
    CLIENT_TO_LOGIN_PING,
    CLIENT_TO_LOGIN_ACCOUNT_LOGIN,
    CLIENT_TO_LOGIN_SELECT_ZONE,
    CLIENT_TO_ZONE_GATEINFO_REQ,
    CLIENT_TO_LOGIC_PING,
    CLIENT_TO_ZONE_PING,
    CLIENT_TO_CENTER_LOGIN,
    CLIENT_TO_CENTER_CREATE_CHARACTER,
    CLIENT_TO_CENTER_DEL_CHARACTER,
    CLIENT_TO_CENTER_ENTER_GAME,
    CLIENT_TO_CENTER_LEAVE_GAME,
    CLIENT_TO_CENTER_RECONNECT_REQ,
    CLIENT_TO_CENTER_DEL_CHARACTER_CANCEL,
    CLIENT_TO_CENTER_REQ_QUEUE_INDEX,
    CLIENT_TO_CENTER_DELETE_ACCOUNT,
    CLIENT_TO_LOGIN_DELETE_ACCOUNT_CANCLE,
    CLIENT_TO_CENTER_QAVO_PRELOGIN_REQ,
};

// SetAttribute takes a negative result to mean that the role has no such attribute yet.
int IndexOf(const List<Attr>& attributes, PlayerAttr wanted) {
  return attributes.FindIndex([&](const Attr& attr) { return attr.AttrNum() == static_cast<uint32_t>(wanted); });
}

}  // namespace

// The peace mode has to be set before JoinCamp, whose FitPkMode reads it. AddRole then changes the
// finished role as the server's switches ask.
SandboxRole::SandboxRole(uint64_t id, const std::string& name, int profession, int sex) {
  info.set_playerId(id);
  info.set_playername(name);
  info.set_createTime(Clock::UtcNow().UnixSeconds());
  info.set_mapId(kTown);
  info.set_posX(kSquareX);
  info.set_posZ(kSquareZ);
  info.set_curstate(kStanding);
  info.set_facade({});
  info.set_unlockInfo({});
  info.set_pk_mode(kPeaceMode);
  // The market and the welfare mall are open to every role.
  for (const auto function : {FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_AUCTIONEER,
                              FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WELFARESHOP}) {
    FunctionUnlockData open;
    open.set_functionId(static_cast<uint32_t>(function));
    open.set_isUnlock(true);
    info.mutable_unlockInfo().unlockInfo().Add(open);
  }
  // So is the camp: a role without one chooses one from the main screen.
  JoinCamp(0);
  for (const auto& [attribute, value] : kBirthAttributes) SetAttribute(attribute, value);
  SetAttribute(P_PROF, profession);
  // A profession outside the table, such as 0 or 6, gets no primaries instead of reading past the
  // rows.
  if (profession >= 1 && profession <= static_cast<int>(std::size(kBirthPrimaries))) {
    for (size_t i = 0; i < std::size(kPrimaries); ++i) SetAttribute(kPrimaries[i], kBirthPrimaries[profession - 1][i]);
  }
  SetAttribute(P_GENDER, sex);
  // The first level's attribute points are free to spend.
  SetAttribute(P_ATTR_POINT, SandboxProgress::PointsOfLevel(static_cast<uint32_t>(profession), 1));
  for (const auto& row : ConfigMgr::Inst().SkillSkill.configs()) {
    if (row->profession != profession) continue;
    SkillCell& skill = info.skills().Emplace();
    skill.set_skillId(row->skillID);
    skill.set_skillLev(1);
  }
}

uint32_t SandboxRole::Attribute(PlayerAttr attribute) const {
  return info.playerAttrs().GetOr(IndexOf(info.playerAttrs(), attribute)).Attrvalue();
}

// Rewrites the entry in place, or adds one where there is none, so that an attribute set twice
// still has a single entry.
void SandboxRole::SetAttribute(PlayerAttr attribute, uint32_t value) {
  const int index = IndexOf(info.playerAttrs(), attribute);
  Attr& attr = index < 0 ? info.playerAttrs().Emplace() : info.playerAttrs()[index];
  attr.set_AttrNum(static_cast<uint32_t>(attribute));
  attr.set_Attrvalue(value);
  // Whoever changes the health changes the standing with it: a role at 0 lies dead, and one above it stands, so that
  // an entry never shows a role dead with health to spare, or standing without any.
  if (attribute == P_HP) info.set_curstate(value > 0 ? kStanding : kDead);
}

// A copy made at the time of the call: a later change to the role does not reach it. The time of
// deletion comes from the role itself, as it is no part of `info`.
CharacterDBSimpleInfo SandboxRole::Summary() const {
  CharacterDBSimpleInfo summary;
  summary.set_charId(info.playerId());
  summary.set_name(info.playername());
  summary.set_sex(Attribute(P_GENDER));
  summary.set_prof(Attribute(P_PROF));
  summary.set_level(Attribute(P_LEVEL));
  summary.set_race(Attribute(P_RACE));
  summary.set_fightPower(Attribute(P_FIGHT_POWER));
  summary.set_facade(info.facade());
  summary.set_createTime(info.createTime());
  summary.set_deletechartime(deletedAt);
  return summary;
}

// Looks among this account's own roles, so the id of another account's role is not found.
Ptr<SandboxRole> SandboxAccount::FindRole(uint64_t id) const {
  return roles.Find([&](const auto& role) { return role->info.playerId() == id; });
}

Ptr<SandboxAccount> Accounts::Named(const std::string& name) {
  if (m_accounts.Contains(name)) return m_accounts[name];
  const auto account = New<SandboxAccount>();
  // The first account gets 5001 and the third 5003. The numbers stay unique as long as Forget
  // takes back only the account made last: with 5001 to 5003 in use, dropping the first would
  // leave a count of 2 and give out 5003 again.
  account->uid = kFirstUid + m_accounts.Count();
  return m_accounts.Set(name, account);
}

Ptr<SandboxAccount> Accounts::Check(uint32_t uid, const std::string& token) const {
  for (const auto& [name, account] : m_accounts) {
    // An account that has not logged in yet has an empty token, which an empty one from the client
    // would otherwise match.
    if (account->uid == uid && !token.empty() && account->token == token) return account;
  }
  return nullptr;
}

List<Ptr<SandboxRole>> Accounts::AllRoles() const {
  List<Ptr<SandboxRole>> all;
  for (const auto& [name, account] : m_accounts) all.AddAll(account->roles);
  return all;
}

// A role's feature states are kept apart, each under its own kind. The queue and the logins are of one run only.
KEEP_RECORD(SandboxRole, &SandboxRole::info, &SandboxRole::deletedAt)
KEEP_RECORD(SandboxAccount, &SandboxAccount::uid, &SandboxAccount::token, &SandboxAccount::roles,
            &SandboxAccount::deletedAt)

void Keep(KeptArchive& archive, Accounts& accounts) {
  KeepValue(archive, accounts.m_accounts);
  // Kept so that numbering goes on after a restart. Without it the next role would be 1001 again,
  // the number of a role already kept.
  KeepValue(archive, accounts.m_lastRoleId);
}

// Declares the record while the program's statics are set up; the value itself is not read. The
// text names the members that Keep passes on, and must change with them.
[[maybe_unused]] static const bool kKeptAccounts =
    Kept::Declare(KindOf<Accounts, false>("Accounts", "m_accounts, m_lastRoleId"));

// A session whose connection has closed counts as none, so AccountOn and RoleOn give nothing for
// it even before LogIn sweeps it out. The pointer leads into m_sessions and holds only until that
// list changes.
const Accounts::Session* Accounts::SessionOn(const SandboxPeer& connection) const {
  for (const Session& session : m_sessions) {
    if (session.connection.Get() == &connection) return connection.IsOpen() ? &session : nullptr;
  }
  return nullptr;
}

Ptr<SandboxAccount> Accounts::AccountOn(const SandboxPeer& connection) const {
  const Session* session = SessionOn(connection);
  return session ? session->account : nullptr;
}

// Nothing also for a connection that has logged in but not yet entered a role.
Ptr<SandboxRole> Accounts::RoleOn(const SandboxPeer& connection) const {
  const Session* session = SessionOn(connection);
  return session ? session->role : nullptr;
}

// The connection's own earlier session goes first, so that it is not reported as replaced, and the
// new one is added after the sweep, which would otherwise remove it too. An account that is on the
// login and the game port and logs in again on the game port loses only its older game session.
List<Ptr<SandboxPeer>> Accounts::LogIn(SandboxPeer& connection, const Ptr<SandboxAccount>& account) {
  LogOut(connection);
  List<Ptr<SandboxPeer>> replaced;
  m_sessions.RemoveIf([&](const Session& session) {
    SandboxPeer* other = session.connection.Get();
    // Sessions of any account whose connection is gone are dropped on the way, and not returned,
    // since nobody is left to tell.
    if (!other || !other->IsOpen()) return true;
    if (session.account != account || other->Port() != connection.Port()) return false;
    replaced.Add(Share(other));
    return true;
  });
  m_sessions.Add({&connection, account, nullptr});
  return replaced;
}

// Leaves `playing` as it is; IsInWorld tells whether a role is still connected.
void Accounts::LogOut(const SandboxPeer& connection) {
  m_sessions.RemoveIf([&](const Session& session) { return session.connection.Get() == &connection; });
}

void Accounts::Enter(const SandboxPeer& connection, const Ptr<SandboxRole>& role) {
  for (Session& session : m_sessions) {
    if (session.connection.Get() != &connection) continue;
    if (!session.account->roles.Contains(role)) Fail("a role of another account cannot enter on this connection");
    session.role = role;
    // The rest of this request already acts for the role, though Admit let it in before there was
    // one.
    playing = role;
    return;
  }
  Fail("a connection that has not logged in cannot enter the world");
}

bool Accounts::Admit(const SandboxRequest& request) {
  // A request without a connection passes, and acts for whichever role `playing` holds.
  if (!request.peer) return true;
  if (const Ptr<SandboxRole> role = RoleOn(*request.peer)) {
    // Set anew for each request, because those of several players come in turn: otherwise a script
    // would answer with the role that asked before.
    playing = role;
    return true;
  }
  // `playing` may still be another player's role here, so the scripts of these commands must go by
  // the connection's own account.
  if (std::ranges::find(kWayIn, request.Command()) != std::end(kWayIn)) return true;
  Log::Warning("sandbox: {0} is refused: its connection has entered no role", EnumName(request.Command()));
  return false;
}

// Compares the object and not the id, so a copy of a role is not in the world.
bool Accounts::IsInWorld(const SandboxRole& role) const {
  return m_sessions.Exists([&](const Session& session) {
    return session.role.Get() == &role && session.connection && session.connection->IsOpen();
  });
}

// Compares accounts and not roles, so another connection of the same account also speaks for the
// role, even before it has entered one.
bool Accounts::SpeaksForPlaying(const SandboxPeer& connection) const {
  if (!playing) return true;
  const Ptr<SandboxAccount> account = AccountOn(connection);
  return account && account->roles.Contains(playing);
}

// Looks through every account for exactly this name. A role counts for as long as it is in its
// account's list, whatever its deletedAt says.
bool Accounts::IsNameTaken(const std::string& roleName) const {
  for (const auto& [name, account] : m_accounts) {
    if (account->roles.Exists([&](const auto& role) { return role->info.playername() == roleName; })) return true;
  }
  return false;
}

// Does not check the name, which is for the caller to do with IsNameTaken. The number is raised
// before it is used, so the first role is 1001.
Ptr<SandboxRole> Accounts::AddRole(SandboxAccount& owner, const std::string& name, int profession, int sex) {
  const auto role = owner.roles.Add(New<SandboxRole>(++m_lastRoleId, name, profession, sex));
  if (newRolesWearTheirGear) SandboxBag::Outfit(*role);
  // The constructor has already been through JoinCamp(0), so no camp needs no second call.
  if (campOfNewRoles != 0) role->JoinCamp(campOfNewRoles);
  if (newRolesTakeTheTrial) SandboxInstances::PlaceInTrial(*role);
  if (!newRolesSeeThePlots) role->info.set_strPlot(SandboxPlots::SeenOnce());
  return role;
}

void SandboxRole::JoinCamp(uint32_t camp) {
  SetAttribute(P_CAMP_ID, camp);
  List<FunctionUnlockData>& unlocked = info.mutable_unlockInfo().unlockInfo();
  // The old entry goes before the new one is added, so that joining again leaves one. A role made
  // and then put in camp 2 passes here twice, and ends with one entry and its mode turned from 5
  // to 1.
  unlocked.RemoveIf([](const FunctionUnlockData& data) {
    return data.functionId() == static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_CAMP);
  });
  FunctionUnlockData open;
  open.set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_CAMP));
  open.set_isUnlock(true);
  unlocked.Add(open);
  // Comes last, since it reads the camp set above.
  FitPkMode();
}

// Only peace and the camp's mode are exchanged, and any other stays. Without a camp, mode 1
// becomes 5 and the result is true; in camp 2, mode 3 stays 3 and the result is false.
bool SandboxRole::FitPkMode() {
  const bool inCamp = Attribute(P_CAMP_ID) != 0;
  const uint32_t mode = info.pk_mode();
  if (inCamp && mode == kPeaceMode) info.set_pk_mode(kCampMode);
  if (!inCamp && mode == kCampMode) info.set_pk_mode(kPeaceMode);
  return info.pk_mode() != mode;
}

}  // namespace kelm

// The sandbox's accounts and their roles, which the world file keeps (`Kept.h`), and who has logged in on which
// connection. Each request is answered for the role that its own connection has entered, so a feature's script finds
// the role that is asking in `server.State<Accounts>().Playing()`, and what it keeps of that role (its bag, its
// warehouse) in `Playing().State<T>()`.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "base/Dict.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "protocol/Attributes.h"
#include "protocol/Login.h"
#include "protocol/World.h"

namespace kelm {

class KeptArchive;
class SandboxPeer;
struct SandboxRequest;

struct SandboxRole {
  static constexpr int kTown = 100001;
  // The fight value of a role that wears nothing and has spent no attribute points.
  static constexpr uint32_t kBareFightPower = 120;
  // What a spent attribute point adds to it, wherever the point went.
  static constexpr uint32_t kPowerPerPoint = 4;

  // A new role, in the town's square.
  SandboxRole(uint64_t id, const std::string& name, int profession, int sex);
  // A role as the world file gives it back, its fields filled in afterwards.
  SandboxRole() = default;

  uint32_t Attribute(PlayerAttr attribute) const;
  // The health sets the role's standing too: dead at 0, on its feet above it.
  void SetAttribute(PlayerAttr attribute, uint32_t value);
  // As the role list shows it.
  CharacterDBSimpleInfo Summary() const;
  // Makes the role a member of camp 1 or 2, which opens the camp's functions for it; 0 leaves its camp. The
  // player-killing mode follows the camp (see FitPkMode).
  void JoinCamp(uint32_t camp);
  // Peace is for a role without a camp, and the camp's mode for one in a camp: a member in peace takes the camp's
  // mode, and a role without a camp in the camp's mode goes back to peace. True when the mode changed.
  bool FitPkMode();

  // What a feature's scripts remember of this role: one T for each role, made on first use.
  template <class T>
  T& State() {
    std::shared_ptr<void>& state = m_states[typeid(T)];
    if (!state) state = std::make_shared<T>();
    return *static_cast<T*>(state.get());
  }
  // The same, or nothing where it has not been made.
  template <class T>
  T* Existing() {
    const auto found = m_states.find(typeid(T));
    return found == m_states.end() ? nullptr : static_cast<T*>(found->second.get());
  }
  template <class T>
  const T* Existing() const {
    const auto found = m_states.find(typeid(T));
    return found == m_states.end() ? nullptr : static_cast<const T*>(found->second.get());
  }

  // What an entry or a reconnect sends. Scripts and tests change it at will: its map, its place, its skills.
  PlayerClientInfo info;
  uint64_t deletedAt = 0;

 private:
  std::map<std::type_index, std::shared_ptr<void>> m_states;
};

struct SandboxAccount {
  Ptr<SandboxRole> FindRole(uint64_t id) const;

  uint32_t uid = 0;
  std::string token;  // Of its last login.
  List<Ptr<SandboxRole>> roles;
  int queuePlace = 0;  // It falls by one each time that the client asks.
  uint64_t deletedAt = 0;
};

class Accounts {
 public:
  // Made on first use.
  Ptr<SandboxAccount> Named(const std::string& name);
  bool Exists(const std::string& name) const { return m_accounts.Contains(name); }
  // Takes back the account made last, which nobody has logged in to, or a role just added: what could not be kept.
  void Forget(const std::string& name) { m_accounts.Remove(name); }
  static void Forget(SandboxAccount& owner, const Ptr<SandboxRole>& role) { owner.roles.Remove(role); }
  // Nothing unless the token is that account's.
  Ptr<SandboxAccount> Check(uint32_t uid, const std::string& token) const;
  bool IsNameTaken(const std::string& roleName) const;
  // Of every account, in the order of their making.
  List<Ptr<SandboxRole>> AllRoles() const;
  Ptr<SandboxRole> AddRole(SandboxAccount& owner, const std::string& name, int profession, int sex);

  uint32_t campOfNewRoles = 0;  // the camp that a new role joins at once; 0 for none
  // A new role begins in the newcomer trial, which it may play or skip; otherwise in the town.
  bool newRolesTakeTheTrial = false;
  // A new role wears the gear that its calling is born with; otherwise it carries that gear in its bag, from where the
  // bag's tests put it on.
  bool newRolesWearTheirGear = false;
  // The story's scenes play for a new role; otherwise it is born as if it had seen each one once.
  bool newRolesSeeThePlots = false;
  // A role that levels into a band of the legend equipment is offered its sale, whose window opens by itself;
  // otherwise only the "legend" GM verb starts one.
  bool legendSalesStart = false;
  // A role that logs in is greeted: the client shows the news of coming events and the day's posters once the main
  // screen is free. Otherwise the login's sign-state request has no answer and nothing shows.
  bool loginsAreGreeted = false;
  // A new role already knows some of the sandbox's people: three friends, a recent contact, a blacklisted player and
  // two enemies. Otherwise it starts, as a new player does, with no relations. Tests of relations, chat, mail and
  // teams start from the acquaintances.
  bool newRolesHaveAcquaintances = false;

  // The account that has logged in on the connection, or nothing.
  Ptr<SandboxAccount> AccountOn(const SandboxPeer& connection) const;
  // The role that the connection has entered the world as, or nothing.
  Ptr<SandboxRole> RoleOn(const SandboxPeer& connection) const;
  // The connection speaks for the account from now on, and has entered no role yet. An account has one connection to
  // each port: the others that it had lose it, and are returned, so that they can be told.
  List<Ptr<SandboxPeer>> LogIn(SandboxPeer& connection, const Ptr<SandboxAccount>& account);
  void LogOut(const SandboxPeer& connection);
  // The role, one of the connection's account, enters the world on it and plays.
  void Enter(const SandboxPeer& connection, const Ptr<SandboxRole>& role);
  // Whether the request may be answered. The way in (logins, the role list, entry, reconnection) is open to any
  // connection, whose scripts check its login themselves; every other request only to one that has entered a role,
  // which is then the role that plays.
  bool Admit(const SandboxRequest& request);
  // Whether the role has entered the world on a connection that is still open.
  bool IsInWorld(const SandboxRole& role) const;
  // Whether the connection speaks for the account of the role that plays. Where no role plays, any connection does.
  bool SpeaksForPlaying(const SandboxPeer& connection) const;

  // Throws before any role has entered.
  SandboxRole& Playing() const { return *playing; }

  // The role whose request is being answered, or for which a step of the server's agenda acts, or that asked last.
  Ptr<SandboxRole> playing;

 private:
  friend void Keep(KeptArchive& archive, Accounts& accounts);

  struct Session {
    Ref<SandboxPeer> connection;
    Ptr<SandboxAccount> account;
    Ptr<SandboxRole> role;  // nothing until it enters
  };
  const Session* SessionOn(const SandboxPeer& connection) const;

  Dict<std::string, Ptr<SandboxAccount>> m_accounts;
  uint64_t m_lastRoleId = 1000;
  // Of one run only: a connection does not outlast it.
  List<Session> m_sessions;
};

}  // namespace kelm

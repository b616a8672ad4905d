// Accounts, the queue, roles, and the way into the world. Any account name will do, and two show something: "banned"
// is refused, and "queue" has to wait. Each request acts for the account that logged in on its own connection.
#include "protocol/Login.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "engine/scene/Clock.h"
#include "protocol/Bag.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/LoginSite.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using enum ERetCode;

constexpr char kBannedAccount[] = "banned";
constexpr char kQueuingAccount[] = "queue";
constexpr int kQueueLength = 3;
constexpr int kMaxRoles = 4;

int Code(ERetCode code) { return static_cast<int>(code); }

void AddZone(ClientLoginRsp& reply, int id, EZoneState state) {
  ClientLoginRsp::ChannelZone& zone = reply.zones().Emplace();
  zone.set_zid(id);
  zone.set_zState(static_cast<uint32_t>(state));
}

AccountCharacter OnMainServer(const CharacterDBSimpleInfo& role) {
  AccountCharacter character;
  character.set_zid(LoginSite::kMainServer);
  character.set_sex(role.sex());
  character.set_prof(role.prof());
  character.set_race(role.race());
  character.set_level(role.level());
  return character;
}

ClientLoginRsp Welcome(SandboxAccount& account) {
  const int64_t now = Clock::UtcNow().UnixMilliseconds();
  account.token = Md5(fmt::format("{} {} {}", account.uid, now, account.token));

  ClientLoginRsp reply;
  reply.set_uid(account.uid);
  reply.set_token(account.token);
  reply.set_tokenTime(now);
  reply.set_loginTimeStamp(now);
  reply.set_deleteAccountTime(account.deletedAt);
  AddZone(reply, LoginSite::kMainServer, EZoneState::ZS_empty);
  AddZone(reply, LoginSite::kBusyServer, EZoneState::ZS_fire);
  reply.recommendZoneIds().Add(LoginSite::kMainServer);
  if (!account.roles.IsEmpty()) reply.characters().Add(OnMainServer(account.roles.Last()->Summary()));
  return reply;
}

void SendQueuePlaceOrRoles(SandboxPeer& client, const SandboxAccount& account) {
  if (account.queuePlace > 0) {
    ServerToClientQueue_RSP queue;
    queue.set_nNum(account.queuePlace);
    return client.Send(queue);
  }
  ClientLoginGateRsp reply;
  for (const Ptr<SandboxRole>& role : account.roles) reply.charInfoList().Add(role->Summary());
  client.Send(reply);
}

void SendPlayer(SandboxPeer& client, SandboxRole& role) {
  role.info.set_currenttime(Clock::UtcNow().UnixMilliseconds());
  client.Send(role.info);
}

// A name is letters and digits: markup, placeholders and punctuation have no place on a name plate.
bool IsNameLike(std::string_view name) {
  return std::ranges::all_of(name, [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
  });
}

ERetCode CheckNewRole(const Accounts& accounts, const SandboxAccount& owner, const std::string& name) {
  if (name.empty()) return RET_LOGIN_CHARACTER_NAME_LEN_ERROR;
  if (!IsNameLike(name) || !Utility::IsCleanName(name)) return RET_LOGIN_CHARACTER_ILLEGAL;
  if (accounts.IsNameTaken(name)) return RET_LOGIN_CHARACTER_NAME_EXISTS;
  return owner.roles.Count() < kMaxRoles ? RET_SUCCESS : RET_LOGIN_CHARACTER_NUM_LIMIT;
}

// A role of the account that logged in on this connection, or why there is none.
ERetCode FindOwnRole(SandboxServer& server, const SandboxPeer& client, uint64_t roleId, Ptr<SandboxRole>& role) {
  const Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxAccount> account = accounts.AccountOn(client);
  if (!account) return RET_LOGIN_ILLEGAL_REQUEST;
  role = account->FindRole(roleId);
  if (role) return RET_SUCCESS;
  const bool ofAnother = accounts.AllRoles().Exists([&](const auto& any) { return any->info.playerId() == roleId; });
  return ofAnother ? RET_LOGIN_CHARACTER_NOT_ACCOUNT : RET_LOGIN_CHARACTER_NOT_EXITS;
}

// A role marked for deletion stays out of the world until the mark is taken back, whichever way it asks to come in.
ERetCode MayEnter(const SandboxRole& role) { return role.deletedAt == 0 ? RET_SUCCESS : RET_LOGIN_HAS_DELETE_CHAR; }

template <class Reply>
Reply MarkDeleted(SandboxServer& server, const SandboxPeer& client, uint64_t roleId, uint64_t time) {
  Ptr<SandboxRole> role;
  const ERetCode found = FindOwnRole(server, client, roleId, role);
  if (role) role->deletedAt = time;
  Reply reply;
  reply.set_retcode(Code(found));
  reply.set_charId(roleId);
  return reply;
}

// The connection that the account had is told that it has logged in again elsewhere, and is closed.
void TellReplaced(SandboxPeer& earlier) {
  NotifyLogoutGame notice;
  notice.set_flag(LOGOUT_FLAG::LOGOUT_FLAG_REPLACE);
  earlier.Send(notice);
  earlier.Close();
}

ClientLoginGateRsp NotLoggedIn() {
  ClientLoginGateRsp refusal;
  refusal.set_ret(Code(RET_LOGIN_ILLEGAL_REQUEST));
  return refusal;
}

ANSWER(ClientLoginReq) {
  const auto refuse = [&](ERetCode code) {
    ClientLoginRsp refusal;
    refusal.set_err(code);
    client.Send(refusal);
  };
  if (request.sdkString() == kBannedAccount) return refuse(RET_LOGIN_ORBIDDEN_ACCOUNT);
  // An account's name is shown as it came: it may be anything that shows all that it holds.
  if (!IsPlainText(request.sdkString())) return refuse(RET_LOGIN_CHARACTER_ILLEGAL);
  Accounts& accounts = server.State<Accounts>();
  const bool known = accounts.Exists(request.sdkString());
  const Ptr<SandboxAccount> account = accounts.Named(request.sdkString());
  // A new account is kept before it is taken, rather than lost at the stop.
  if (!known && !server.KeepNow()) {
    accounts.Forget(request.sdkString());
    return refuse(RET_LOGIN_CHARACTER_CREATE_FAILED);
  }
  accounts.LogIn(client, account);
  if (request.sdkString() == kQueuingAccount) account->queuePlace = kQueueLength;
  client.Send(Welcome(*account));
}

ANSWER(ClientLoginGateReq) {
  Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxAccount> account = accounts.Check(request.uid(), request.token());
  if (!account) {
    accounts.LogOut(client);
    return client.Send(NotLoggedIn());
  }
  for (const Ptr<SandboxPeer>& earlier : accounts.LogIn(client, account)) TellReplaced(*earlier);
  SendQueuePlaceOrRoles(client, *account);
}

ANSWER(ClientQueueIndexReq) {
  const Ptr<SandboxAccount> account = server.State<Accounts>().AccountOn(client);
  if (!account) return client.Send(NotLoggedIn());
  if (account->queuePlace == 0) return;
  --account->queuePlace;
  SendQueuePlaceOrRoles(client, *account);
}

ANSWER(ClientCreateCharacterReq) {
  Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxAccount> account = accounts.AccountOn(client);
  ClientCreateCharacterResponse reply;
  reply.set_result(Code(account ? CheckNewRole(accounts, *account, request.name()) : RET_LOGIN_ILLEGAL_REQUEST));
  if (reply.result() == 0) {
    const auto role = accounts.AddRole(*account, request.name(), request.prof(), request.sex());
    reply.set_newCharacterInfo(role->Summary());
    // Kept before it is taken, rather than lost at the stop.
    if (!server.KeepNow()) {
      Accounts::Forget(*account, role);
      reply = ClientCreateCharacterResponse();
      reply.set_result(Code(RET_LOGIN_CHARACTER_CREATE_FAILED));
    }
  }
  client.Send(reply);
}

ANSWER(ClientDelCharacterReq) {
  client.Send(MarkDeleted<ClientDelCharacterRsp>(server, client, request.charid(), Clock::UtcNow().UnixSeconds()));
}

ANSWER(ClientDelCharacterCancelReq) {
  client.Send(MarkDeleted<ClientDelCharacterCancelRsp>(server, client, request.charid(), 0));
}

ANSWER(EnterGame) {
  Ptr<SandboxRole> role;
  ERetCode found = FindOwnRole(server, client, request.charId(), role);
  if (role) found = MayEnter(*role);
  if (found == RET_SUCCESS) {
    server.State<Accounts>().Enter(client, role);
    SandboxBag::SetWorthOnEntry(server);
    role->FitPkMode();  // for a role kept from before its mode followed its camp
    SandboxInstances& instances = SandboxInstances::Of(server);
    instances.ReturnOnEntry(server);
    SendPlayer(client, *role);
    return instances.BeginTrialOnEntry(server);
  }
  CenterToClientEnterRsp refusal;
  refusal.set_result(Code(found));
  client.Send(refusal);
}

// A connection that was cut comes back as the role that it had entered, which plays on it from now on.
ANSWER(ClientReConnectReq) {
  Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxAccount> account = accounts.Check(request.uid(), request.token());
  const Ptr<SandboxRole> role = account ? account->FindRole(request.cid()) : nullptr;
  const ERetCode result = role ? MayEnter(*role) : RET_LOGIN_ILLEGAL_REQUEST;
  CenterToClientReconnctResultRsp reply;
  reply.set_result(Code(result));
  client.Send(reply);
  if (result != RET_SUCCESS) return;
  for (const Ptr<SandboxPeer>& earlier : accounts.LogIn(client, account)) TellReplaced(*earlier);
  accounts.Enter(client, role);
  SendPlayer(client, *role);
}

ANSWER(ClientToCenterDeleteAccountReq) {
  const Ptr<SandboxAccount> account = server.State<Accounts>().AccountOn(client);
  CenterToClientDeleteAccountRsp reply;
  if (account) {
    account->deletedAt = Clock::UtcNow().UnixSeconds();
  } else {
    reply.set_result(Code(RET_LOGIN_ILLEGAL_REQUEST));
  }
  client.Send(reply);
}

ANSWER(ClientToLoginDeleteAccountCancleReq) {
  const Ptr<SandboxAccount> account = server.State<Accounts>().AccountOn(client);
  LoginToClientDeleteAccountCancleRsp reply;
  if (account) {
    account->deletedAt = 0;
  } else {
    reply.set_result(Code(RET_LOGIN_ILLEGAL_REQUEST));
  }
  client.Send(reply);
}

}  // namespace
}  // namespace kelm

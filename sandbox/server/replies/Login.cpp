// Accounts, the queue, roles, and the way into the world. Any account name will do, and two show something: "banned"
// is refused, and "queue" has to wait.
#include "protocol/Login.h"

#include <algorithm>

#include "base/Digest.h"
#include "engine/scene/Clock.h"
#include "protocol/Bag.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/LoginSite.h"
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

ERetCode CheckNewRole(const Accounts& accounts, const std::string& name) {
  if (name.empty()) return RET_LOGIN_CHARACTER_NAME_LEN_ERROR;
  if (!IsNameLike(name)) return RET_LOGIN_CHARACTER_ILLEGAL;
  if (accounts.IsNameTaken(name)) return RET_LOGIN_CHARACTER_NAME_EXISTS;
  return accounts.admitted->roles.Count() < kMaxRoles ? RET_SUCCESS : RET_LOGIN_CHARACTER_NUM_LIMIT;
}

template <class Reply>
Reply MarkDeleted(SandboxServer& server, uint64_t roleId, uint64_t time) {
  const Ptr<SandboxRole> role = server.State<Accounts>().admitted->FindRole(roleId);
  if (role) role->deletedAt = time;
  Reply reply;
  reply.set_retcode(Code(role ? RET_SUCCESS : RET_LOGIN_CHARACTER_NOT_EXITS));
  reply.set_charId(roleId);
  return reply;
}

ANSWER(ClientLoginReq) {
  if (request.sdkString() == kBannedAccount) {
    ClientLoginRsp refusal;
    refusal.set_err(RET_LOGIN_ORBIDDEN_ACCOUNT);
    return client.Send(refusal);
  }
  Accounts& accounts = server.State<Accounts>();
  accounts.loggedIn = accounts.Named(request.sdkString());
  if (request.sdkString() == kQueuingAccount) accounts.loggedIn->queuePlace = kQueueLength;
  client.Send(Welcome(*accounts.loggedIn));
}

ANSWER(ClientLoginGateReq) {
  Accounts& accounts = server.State<Accounts>();
  accounts.admitted = accounts.Check(request.uid(), request.token());
  if (accounts.admitted) return SendQueuePlaceOrRoles(client, *accounts.admitted);
  ClientLoginGateRsp refusal;
  refusal.set_ret(Code(RET_LOGIN_ILLEGAL_REQUEST));
  client.Send(refusal);
}

ANSWER(ClientQueueIndexReq) {
  SandboxAccount& account = *server.State<Accounts>().admitted;
  if (account.queuePlace == 0) return;
  --account.queuePlace;
  SendQueuePlaceOrRoles(client, account);
}

ANSWER(ClientCreateCharacterReq) {
  Accounts& accounts = server.State<Accounts>();
  ClientCreateCharacterResponse reply;
  reply.set_result(Code(CheckNewRole(accounts, request.name())));
  if (reply.result() == 0) {
    const auto role = accounts.AddRole(*accounts.admitted, request.name(), request.prof(), request.sex());
    reply.set_newCharacterInfo(role->Summary());
  }
  client.Send(reply);
}

ANSWER(ClientDelCharacterReq) {
  client.Send(MarkDeleted<ClientDelCharacterRsp>(server, request.charid(), Clock::UtcNow().UnixSeconds()));
}

ANSWER(ClientDelCharacterCancelReq) {
  client.Send(MarkDeleted<ClientDelCharacterCancelRsp>(server, request.charid(), 0));
}

ANSWER(EnterGame) {
  Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxRole> role = accounts.admitted->FindRole(request.charId());
  if (role && role->deletedAt == 0) {
    accounts.playing = role;
    SandboxInstances& instances = SandboxInstances::Of(server);
    instances.ReturnOnEntry(server);
    SendPlayer(client, *role);
    return instances.BeginTrialOnEntry(server);
  }
  CenterToClientEnterRsp refusal;
  refusal.set_result(Code(role ? RET_LOGIN_HAS_DELETE_CHAR : RET_LOGIN_CHARACTER_NOT_EXITS));
  client.Send(refusal);
}

ANSWER(ClientReConnectReq) {
  Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxAccount> account = accounts.Check(request.uid(), request.token());
  const Ptr<SandboxRole> role = account ? account->FindRole(request.cid()) : nullptr;
  CenterToClientReconnctResultRsp reply;
  reply.set_result(Code(role ? RET_SUCCESS : RET_LOGIN_ILLEGAL_REQUEST));
  client.Send(reply);
  if (role) SendPlayer(client, *role);
}

ANSWER(ClientToCenterDeleteAccountReq) {
  server.State<Accounts>().admitted->deletedAt = Clock::UtcNow().UnixSeconds();
  client.Send(CenterToClientDeleteAccountRsp());
}

ANSWER(ClientToLoginDeleteAccountCancleReq) {
  server.State<Accounts>().loggedIn->deletedAt = 0;
  client.Send(LoginToClientDeleteAccountCancleRsp());
}

}  // namespace
}  // namespace kelm

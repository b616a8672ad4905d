// LoginMgr: the servers and the role that were played last on this device.
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Preferences.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/LoginServer.h"
#include "protocol/Login.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using Entry = LoginMgr::lastSrvData;

constexpr char kServersKey[] = "srvprefstring";  // "server;profession;sex;level;time;account", joined by ","
constexpr char kRoleKey[] = "rolepref";          // "server,role"
constexpr char kSwitchKey[] = "srvchgpref";

// All five numbers must parse, or the whole entry is dropped; the account is taken as it stands.
// "7;1;2;30;1000;abc" gives server 7, profession 1, sex 2, level 30, time 1000 and account "abc".
std::optional<Entry> ParseEntry(std::string_view text) {
  const List<std::string> fields(Split(text, ';'));
  const auto server = ParseInt(fields.GetOr(0));
  const auto vocation = ParseInt(fields.GetOr(1));
  const auto sex = ParseInt(fields.GetOr(2));
  const auto level = ParseInt(fields.GetOr(3));
  const auto time = ParseUInt(fields.GetOr(4));
  if (!server || !vocation || !sex || !level || !time) return std::nullopt;
  return Entry{*server, *vocation, *sex, *level, *time, fields.GetOr(5)};
}

// Writes the fields in the order in which ParseEntry reads them, so the two must change together.
std::string ToStored(const Entry& entry) {
  return Format("{0};{1};{2};{3};{4};{5}", entry.svrid, entry.vocation, entry.sex, entry.level, entry.time,
                entry.loginid);
}

}  // namespace

// The first name that is not empty wins: sname, then the user id of the login details, then the
// numeric account id. The login server's address and port are part of the key, so the same name on
// another login server counts as another account.
std::string LoginMgr::userDataID() const {
  std::string account = sname;
  if (account.empty() && GlobalSettings::LoginDetailInfo) account = GlobalSettings::LoginDetailInfo->userId;
  if (account.empty()) account = ToText(LoginProcessor::Inst().m_accountUID);
  return Format("{0}_{1}_{2}{3}", GlobalSettings::LoginServerIP(), GlobalSettings::LoginServerPort(),
                static_cast<ChannelId>(GlobalSettings::platformType), account);
}

const List<Entry>& LoginMgr::GetLastSrvIdList() {
  // Refilled from the preferences at every call, with this account's entries only. The reference
  // returned is to this member, so a later call changes what its holder sees.
  srvlist.Clear();
  for (const std::string& text : Split(Preferences::GetString(kServersKey), ',')) {
    const std::optional<Entry> entry = ParseEntry(text);
    if (entry && entry->loginid == userDataID()) srvlist.Add(*entry);
  }
  return srvlist;
}

std::optional<Entry> LoginMgr::GetLastSrvId() {
  if (GetLastSrvIdList().IsEmpty()) return std::nullopt;
  // SetLastSrvId appends, so the last entry is the one played most recently.
  return srvlist.Last();
}

void LoginMgr::SetLastSrvId(int vocation, int sex, int level) {
  // Read first, since srvlist is what gets changed and written back. Removing before adding moves
  // a server to the end: after 3, 5, 7, playing on 5 gives 3, 7, 5.
  GetLastSrvIdList();
  Remove(mCurSrvId);
  srvlist.Add({mCurSrvId, vocation, sex, level, ServerClock::CurTime(), userDataID()});

  List<std::string> stored;
  for (const Entry& entry : srvlist) stored.Add(ToStored(entry));
  Preferences::SetString(kServersKey, Join(stored, ","));
}

// Takes profession and sex from the player's properties, which must therefore have arrived.
void LoginMgr::SetLastSrvId(int level) {
  const PlayerProperty& player = *GameData::Inst().m_playerProperty;
  SetLastSrvId(player.prof(), player.sex(), level);
}

// Searches srvlist as it was last filled and does not read the preferences itself.
bool LoginMgr::ContainsKey(int srvid) const {
  return srvlist.Exists([&](const Entry& entry) { return entry.svrid == srvid; });
}

void LoginMgr::Remove(int srvid) {
  const int index = srvlist.FindIndex([&](const Entry& entry) { return entry.svrid == srvid; });
  if (index >= 0) srvlist.RemoveAt(index);
}

// Pairs the role with the newest server entry, which is why SetLastSrvId has to run before it.
void LoginMgr::SetSelRoleId(uint64_t roleId) {
  Preferences::SetString(kRoleKey, Format("{0},{1}", GetLastSrvId().value_or(Entry()).svrid, roleId));
}

uint64_t LoginMgr::GetLastSelRoleId() {
  const List<std::string> fields(Split(Preferences::GetString(kRoleKey), ','));
  const std::optional<Entry> last = GetLastSrvId();
  // The role counts only while its server is still the last one played: "5,1001" gives 1001 after
  // server 5, but 0 once server 7 has been played. A result of 0 means that no role is remembered.
  if (fields.Count() != 2 || !last || ParseInt(fields.First()) != last->svrid) return 0;
  return ParseUInt64(fields.Last()).value_or(0);
}

// Whatever does not parse to 1 reads as false, a switch that was never stored included.
bool LoginMgr::SrvChg() const { return ParseInt(Preferences::GetString(kSwitchKey)) == 1; }

void LoginMgr::SetSrvChg(bool value) {
  Preferences::SetString(kSwitchKey, value ? "1" : "0");
  Preferences::Save();
}

}  // namespace kelm

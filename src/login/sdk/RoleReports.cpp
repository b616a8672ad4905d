// The part of LoginMgr that tells the channel which role is being played. After a QR login the report goes to the
// phone that lent the account, as "1;" and the fields, or "2;" and the JSON.
#include "base/Json.h"
#include "base/Text.h"
#include "config/tables/Guild.h"
#include "features/guild/GuildData.h"
#include "features/social/SocialMgr.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "protocol/Guild.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr const char* kNone = "无";
constexpr int kFightPower = 101;

// The array is turned into text because the report carries it as a string value: JSON within JSON.
std::string BalanceText() {
  const Json diamonds = Json::Object(
      {{"balanceid", "1"}, {"balancename", "钻石"}, {"balancenum", ToText(UIUtility::CoinTransform().Diamond)}});
  return Json::Array({diamonds}).Text();
}

std::string FriendsText() {
  // Indexed by the number of socialType, so the order here must follow that enum. A number outside
  // the list gets the first name.
  static const List<std::string> kRelations = {"正常", "好友", "黑名单", "敌对黑名单", "敌对", "敌对好友"};
  List<Json> friends;
  const auto library = SocialMgr::Inst().FriendLibrary();
  for (const Ptr<SocialItem>& other : library->mList) {
    const int relation = static_cast<int>(other->socialType);
    friends.Add(Json::Object({{"roleid", ToText(other->actorID)},
                              {"intimacy", ToText(other->Intimacy())},
                              {"nexusid", ToText(relation)},
                              {"nexusname", kRelations.GetOr(relation, kRelations[0])}}));
  }
  // A player without friends is reported as "无", not as an empty array.
  return friends.IsEmpty() ? kNone : Json::Array(friends).Text();
}

// The hand-over text has no escapes.
std::string AsField(const std::string& name) { return ReplaceAll(name, ";", "；"); }

}  // namespace

// Sends the short report to this device's kit, or hands it over as text after a QR login.
void LoginMgr::SDKInfoChg() {
  const auto& player = GameData::Inst().m_playerProperty;
  // Reading isCreate also clears it, so a new role is reported as created once and later calls
  // report false.
  const RoleReport role{ToText(mRoleId),
                        player->name,
                        ToText(player->level()),
                        ToText(mCurSrvId),
                        CurSrvName(),
                        std::exchange(isCreate, false),
                        static_cast<uint32_t>(player->createTime)};
  if (!QRLogin()) return SDKService::Instance().SubmitExtendData(role);
  // ExtParamFromQRCode reads these fields by position, so both must change together. Names go
  // through AsField because a name such as "A;B" would otherwise push each later field along by
  // one.
  ExtentParamSet(Format("1;{0};{1};{2};{3};{4};{5};{6}", role.roleId, AsField(role.roleName), role.roleLevel,
                        role.serverId, AsField(role.serverName), role.isCreateRole, role.createTime));
}

// Sends the full report as JSON, with `type` telling the occasion. Without a guild the duty is 0,
// no post is looked up, and the guild's name and post read "无" where there is nothing to show.
void LoginMgr::ZUVUzuduvOzud_360(const std::string& type) {
  const auto& player = GameData::Inst().m_playerProperty;
  const auto guild = GuildData::Instance().UnionSyncData();
  const int duty = guild ? guild->union_duty() : 0;
  const auto post = guild ? GuildData::Instance().GetPostConfig(duty) : nullptr;
  const Json report = Json::Object({{"type", type},
                                    {"zoneid", ToText(mCurSrvId)},
                                    {"zonename", CurSrvName()},
                                    {"roleid", ToText(mRoleId)},
                                    {"rolename", player->name},
                                    {"professionid", ToText(player->prof())},
                                    {"profession", UIUtility::GetProfName(player->prof())},
                                    {"gender", player->sex() == 1 ? "男" : "女"},
                                    {"rolelevel", ToText(player->level())},
                                    {"power", ToText(player->GetAttr(kFightPower))},
                                    {"vip", "0"},
                                    {"balance", BalanceText()},
                                    {"partyid", ToText(player->unionID())},
                                    {"partyname", player->unionName.empty() ? kNone : player->unionName},
                                    {"partyroleid", ToText(duty)},
                                    {"partyrolename", post ? post->positionName : kNone},
                                    {"friendlist", FriendsText()},
                                    {"createroletime", player->createTime}});
  // Names need no AsField here: the phone cuts off the two leading characters and passes the rest
  // on whole, whatever semicolons it holds.
  QRLogin() ? ExtentParamSet("2;" + report.Text()) : SDKService::Instance().SubmitExtendData(report.Text());
}

void LoginMgr::ExtentParamSet(const std::string& param) {
  // Stored before the listeners are told, so one that asks SDKExtentParam gets the same text.
  sdkExtendParam = param;
  m_extentParam(param);
}

// The phone's side of the hand-over: it gives its own kit the report that the desktop made. Text
// that does not start with '1' is passed on as JSON.
void LoginMgr::ExtParamFromQRCode(const std::string& param) {
  // Too short to hold the prefix. A single character would make substr(2) throw.
  if (param.size() < 2) return;
  if (param[0] != '1') return SDKService::Instance().SubmitExtendData(param.substr(2));
  // From "1;42;Ann;10;3;East;..." fields[0] is "42", fields[1] "Ann" and fields[4] "East". A flag
  // that cannot be read becomes false, and such a creation time 0.
  const List<std::string> fields(Split(param.substr(2), ';'));
  SDKService::Instance().SubmitExtendData(RoleReport{fields[0], fields[1], fields[2], fields[3], fields[4],
                                                     ParseBool(fields[5]).value_or(false),
                                                     ParseUInt(fields[6]).value_or(0)});
}

const std::string& LoginMgr::SDKExtentParam() const { return sdkExtendParam; }

bool LoginMgr::QRLogin() const { return isQRCodeLogin; }

}  // namespace kelm

/*
 * Drives the client's platform services, from purchases and analytics to voice, notices, scanned
 * codes and shared pictures, against a phone and web services whose answers the tests supply. A
 * test typically installs a native layer or routes on http, triggers a service, and reads the
 * native calls, requests or alerts that come out. Answers travel back through NativeBridge,
 * through replies pushed by the server, or through a kit's callback called directly.
 * GlobalSettings::platformType is shared by all of this and selects the channel's rules, so it has
 * to be set before the service is called. Web handlers run on threads of their own, so what they
 * collect goes into Recorded and is awaited before it is read.
 */
#include <mutex>

#include "base/Digest.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Achievement.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Login.h"
#include "config/tables/Mount.h"
#include "config/tables/Msg.h"
#include "config/tables/Notice.h"
#include "config/tables/Share.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "core/utility/Texts.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Url.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/equipment/EquipItem.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/notifications/LocalPushMgr.h"
#include "login/payment/ChargeMgr.h"
#include "login/payment/PayQRCode.h"
#include "login/qr/QRCam.h"
#include "login/qr/QRExchange.h"
#include "login/sdk/AnalyticsKits.h"
#include "login/sdk/LogInfo.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/SDKService_Android.h"
#include "login/sdk/SDKService_PC.h"
#include "login/sdk/SDKService_iOS.h"
#include "login/sdk/ServiceSettings.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "login/sdk/WWWUpload.h"
#include "login/sharing/ShareMgr.h"
#include "login/sharing/UIShare.h"
#include "login/voice/VoiceSDK.h"
#include "login/wwwLoad.h"
#include "protocol/Character.h"
#include "protocol/Login.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "tests/support/Recorded.h"
#include "tests/support/Resources.h"
#include "tests/support/ScriptedPhone.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/AlertMgr.h"
#include "update/DynUpdate.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {

using testing::ElementsAre;
using testing::HasSubstr;

// The code service answers with a session, so that the window shows its code.
SWEEP_WINDOW(PayQRCode) {
  http.Route("/gs_pay", [](const HttpRequest&) { return HttpReply{"session7"}; });
  // The answer 1 means that the phone has not paid yet, so the window goes on showing its code. An
  // encoded PayResult here would complete the payment.
  http.Route("/gsd", [](const HttpRequest&) { return HttpReply{"1"}; });
  return New<PayQRcodeParam>();
}

SWEEP_WINDOW(Share) { return New<UIShareParam>(ShareType::Level, "In 12 days I have reached level 30!"); }

namespace {

template <class Variant>
SDKService& Make() {
  // The component belongs to its node, and the caller gets a reference only. Adding it is enough
  // to put the variant to work: the first test below ignores the reference and goes through
  // ChargeMgr.
  return *Node::Create("variant")->AddComponent<Variant>();
}

// Notes the names of the native methods that are called, and says yes or 3 to questions.
class NotingPhone : public NativeLayer {
 public:
  // The prefix is tested before the suffix, so a name that fits both gets true. For example
  // isChannelHasExitDialog gets true and SDKServiceGetChannelType gets 3; the rest get an empty
  // JSON object, which still parses.
  NativeValue Invoke(const NativeCall& call) override {
    methods.push_back(call.method);
    calls.push_back(call);
    return call.method.starts_with("is")   ? NativeValue(true)
           : call.method.ends_with("Type") ? NativeValue(int64_t{3})
                                           : NativeValue("{}");
  }
  // The names are kept apart from the full calls so that a test can empty one list without the
  // other, and so that opened web addresses can be noted among them.
  std::vector<std::string> methods;
  std::vector<NativeCall> calls;
};

// The role report of player 42, level 7, created at 1700 on server 3, Kelmford, as the phone received it in JSON.
void ExpectRole(const NativeCall& report, std::string_view name) {
  // Both accesses throw on a mismatch: at() when the report has no argument, std::get when the
  // argument is not text.
  const Json role = Json::Parse(std::get<std::string>(report.arguments.at(0)));
  EXPECT_EQ(role["roleId"].AsString(), "42");
  EXPECT_EQ(role["roleName"].AsString(), name);
  EXPECT_EQ(role["roleLevel"].AsString(), "7");
  EXPECT_EQ(role["serverId"].AsString(), "3");
  EXPECT_EQ(role["serverName"].AsString(), "Kelmford");
  EXPECT_TRUE(role["isCreate"].AsBool());
  EXPECT_EQ(role["roleCreateTime"].AsString(), "1700");
}

// An order that is not paid by a scanned code goes to the platform's store: on the desktop, its pay page.
TEST_F(EngineTest, AnOrderGoesToThePlatformsStore) {
  Make<SDKService_PC>();
  std::vector<std::string> opened;
  // Catches the address in place of the system's browser, so the test opens no page.
  Url::SetOpener([&](const std::string& url) { opened.push_back(url); });
  StorePurchase order;
  order.productId = "690301002";
  // The page's address travels inside the order's extra text; the product number plays no part in
  // finding it.
  order.extParam = R"({"payUrl":"https://pay.example/order/7"})";
  ChargeMgr::Inst().Purchase(order);
  EXPECT_THAT(opened, testing::ElementsAre("https://pay.example/order/7"));
}

// A row of the table names a service, a channel, an operation and the native methods expected from
// it, joined by spaces in the order of their calls. An empty text means that the operation must
// not reach the phone on that channel.
TEST_F(EngineTest, EachVariantFollowsItsChannelRules) {
  const auto phone = std::make_shared<NotingPhone>();
  NativeBridge::Install(phone);
  SDKService& android = Make<SDKService_Android>();
  SDKService& ios = Make<SDKService_iOS>();
  SDKService& desktop = Make<SDKService_PC>();
  // Opened addresses go into the same list as the method names, so the desktop's purchases can be
  // checked by the same table as the phones' calls.
  Url::SetOpener([&](const std::string& url) { phone->methods.push_back(url); });

  using Operation = void (*)(SDKService&);
  // Without captures these lambdas convert to the plain function pointer Operation. What differs
  // between two rows with the same operation is therefore the service and the global channel,
  // never an argument.
  const Operation login = [](SDKService& service) { service.Login(2); };
  const Operation logout = [](SDKService& service) { service.Logout(); };
  const Operation buy = [](SDKService& service) {
    // The scheme is in capitals on purpose: a web address has to be recognised whatever its case,
    // and opened as it was given.
    service.Purchase({.extParam = R"({"payUrl":"HTTPS://pay.test/1"})"});
  };
  const Operation report = [](SDKService& service) { service.SubmitExtendData(RoleReport()); };
  const Operation askExit = [](SDKService& service) { service.isChannelHasExitDialog(); };
  const Operation askInfo = [](SDKService& service) { service.GetSDKInfo(); };
  const Operation missed = [](SDKService& service) { service.MissingPay(""); };
  const Operation user = [](SDKService& service) { service.SubmitUserInfo("{}"); };
  const Operation share = [](SDKService& service) { service.ShareImage("/p.png"); };
  const Operation light = [](SDKService& service) { service.SetLight(0.5f); };
  const Operation center = [](SDKService& service) { service.ShowCenter(1); };
  const Operation notify = [](SDKService& service) { service.ScheduleNotification("t", "m", "60", "1"); };
  const Operation unnotify = [](SDKService& service) { service.CanselNotification("1"); };
  const Operation leave = [](SDKService& service) { service.ExitSDK(); };
  const Operation start = [](SDKService& service) { service.Init(); };
  const Operation kind = [](SDKService& service) { service.getChannelType(); };
  // Several rows sit on both sides of a limit. The kit's facts are asked for from channel
  // 90'000'000 up to 109'999'999, but not at 89'999'999 or 110'000'000. Others pair a channel that
  // stays silent with one that calls, such as 1 and 2 for a purchase.
  const std::tuple<SDKService*, int, Operation, const char*> cases[] = {
      {&android, 1, login, ""},
      {&android, 2, login, "SDKServiceLogin"},
      {&android, 13, login, "SDKServiceLogin_Platform"},
      {&android, 29, login, "SDKServiceLogin_Platform"},
      {&android, 31, logout, "SDKServiceLogout"},
      {&android, 1, buy, ""},
      {&android, 2, buy, "SDKServicePurchase"},
      {&android, 1, report, ""},
      {&android, 2, report, "SDKServiceSubmitExtendData"},
      {&android, 15, askExit, ""},
      {&android, 2, askExit, "isChannelHasExitDialog"},
      {&android, 89'999'999, askInfo, ""},
      {&android, 90'000'000, askInfo, "GetSDKInfo"},
      {&android, 109'999'999, askInfo, "GetSDKInfo"},
      {&android, 110'000'000, askInfo, ""},
      {&android, 29, missed, ""},
      {&android, 31, missed, "SDKServiceMissingPay"},
      {&android, 13, user, ""},
      {&android, 11, user, "SetAccount SDKServiceUserInfo"},
      {&android, 1, share, "ShareImage"},
      {&android, 1, light, ""},
      {&android, 2, light, "SDKServiceSetLight"},
      {&android, 2, center, "SDKServiceShowCenter"},
      {&android, 2, notify, "SDKServiceScheduleNotification"},
      {&android, 2, unnotify, "SDKServiceCanselNotification"},
      {&android, 2, leave, "SDKServiceExitSDK"},
      {&android, 24, login, "SDKServiceLogin_Platform"},
      {&android, 31, login, "SDKServiceLogin_Platform"},
      {&android, 10, user, "SetAccount SDKServiceUserInfo"},
      {&android, 12, user, "SetAccount SDKServiceUserInfo"},
      {&android, 2, start, "SDKServiceInit"},
      {&ios, 1, login, "SDKServiceLogin"},
      {&ios, 1, share, "SDKShareImage"},
      {&ios, 1, center, "SDKServiceShowCenter"},
      {&ios, 1, kind, ""},
      {&ios, 2, kind, "SDKServiceGetChannelType"},
      {&ios, 30, login, "SDKServiceLogin_Platform"},
      {&ios, 1, logout, ""},
      {&ios, 1, buy, "SDKServicePurchase"},
      {&desktop, 16, buy, "HTTPS://pay.test/1"},
      {&desktop, 16, report, ""},
  };
  for (const auto& [service, channel, operation, expected] : cases) {
    // The services read the channel when they are called, so one instance of a variant serves all
    // of its rows.
    GlobalSettings::platformType = channel;
    operation(*service);
    // The exchange empties the list while reading it, so that a call left over from one row cannot
    // pass for the next.
    EXPECT_EQ(Join(std::exchange(phone->methods, {}), " "), expected)
        << TypeName(typeid(*service)) << " on channel " << channel;
  }

  // Each kit of the analytics' accounts reads its own member of the login's reply.
  const std::pair<int, int> accountKinds[] = {{10, 13}, {11, 12}, {12, 14}};
  // The member values carry the channel's number, which makes the expected account easy to derive:
  // on channel 11 the member is id, its value n11, and the kind sent with it 12.
  for (const auto& [channel, accountKind] : accountKinds) {
    GlobalSettings::platformType = channel;
    phone->calls.clear();
    android.SubmitUserInfo(R"({"nickname":"n10","id":"n11","AccountID":"n12"})");
    // The account goes first, through SetAccount, and then the whole text, unchanged, through
    // SDKServiceUserInfo.
    ASSERT_EQ(phone->calls.size(), 2u) << channel;
    EXPECT_EQ(phone->calls[0].arguments, std::vector<NativeValue>({Format("n{0}", channel), int64_t{accountKind}}));
    EXPECT_EQ(phone->calls[1].arguments[0], NativeValue(R"({"nickname":"n10","id":"n11","AccountID":"n12"})"));
  }
  // The store hears of the product, its name, the amount and count, the order and its extra: Android's as texts.
  const StorePurchase order{
      .productId = "gems60", .productName = "Gems", .amount = 6.5f, .count = 2, .orderIdCom = "o9", .extParam = "{}"};
  // On channel 1 the Android variant would not call the store at all, as the table shows.
  GlobalSettings::platformType = 2;
  phone->calls.clear();
  android.Purchase(order);
  ios.Purchase(order);
  ASSERT_EQ(phone->calls.size(), 2u);
  EXPECT_EQ(phone->calls[0].arguments, std::vector<NativeValue>({"gems60", "Gems", "6.5", "2", "o9", "{}"}));
  // The iOS side gets both figures as floating-point numbers. The count has to be 2.0 here,
  // because native values that hold different types do not compare equal.
  EXPECT_EQ(phone->calls[1].arguments, std::vector<NativeValue>({"gems60", "Gems", 6.5, 2.0, "o9", "{}"}));
  // And the role that is reported, as JSON.
  phone->calls.clear();
  android.SubmitExtendData(RoleReport{"42", "Ann", "7", "3", "Kelmford", true, 1700});
  ExpectRole(phone->calls.at(0), "Ann");

  phone->methods.clear();
  // The address comes from the order's extra text, so one that is not a web address is logged and
  // not opened. The opener notes what it is given in methods, which is why that list has to stay
  // empty.
  desktop.Purchase({.extParam = R"({"payUrl":"file:///etc/passwd"})"});
  EXPECT_TRUE(Logged("not a web address") && phone->methods.empty());

  // The answer to the start may carry a channel after the comma. The result, 10008, is that 10005
  // plus 3, the number that NotingPhone gives for a method whose name ends in Type.
  android.OnInitCallback("success,10005");
  EXPECT_EQ(GlobalSettings::platformType, 10008);
}

// The game's analytics hear of every start; the install attribution only on the publisher's standalone channels, with
// channel 9's own key, and of each registration, login and purchase there.
TEST_F(EngineTest, TheAnalyticsKitsHearWhatTheirChannelsReport) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  // The keys have to be in place before Open, which passes them to the kits as they start.
  ServiceSettings::gameAnalyticsAppId = "app";
  ServiceSettings::attributionKey = "key";
  ServiceSettings::attributionKeyOfChannel9 = "key9";
  // The arguments of the kit's calls of that method.
  const auto told = [&](const char* kit, const char* method) {
    std::vector<std::vector<NativeValue>> arguments;
    // Two kits share the method name Start, so the method alone does not tell them apart and the
    // target is compared as well.
    for (const NativeCall& call : phone->CallsOf(method)) {
      if (call.target == kit) arguments.push_back(call.arguments);
    }
    return arguments;
  };
  // Setting the channel first matters: Open and the three reports choose by it which kits hear
  // anything.
  const auto reportAll = [](int channel) {
    GlobalSettings::platformType = channel;
    AnalyticsKits::Open();
    AnalyticsKits::ReportRegistration("ann");
    AnalyticsKits::ReportLogin("ann");
    AnalyticsKits::ReportPurchase("o1", 6);
  };
  reportAll(2);
  ASSERT_EQ(told("GameAnalytics", "Start").size(), 1u);
  // The channel is handed over as text beside the application's key.
  EXPECT_EQ(told("GameAnalytics", "Start")[0], std::vector<NativeValue>({"app", "2"}));
  EXPECT_TRUE(told("InstallAttribution", "Start").empty());
  EXPECT_TRUE(told("InstallAttribution", "Login").empty());
  EXPECT_TRUE(told("InstallAttribution", "SetOrder").empty());

  // The phone's calls are not cleared between the runs, so index 0 below belongs to channel 9 and
  // index 1 to channel 503. Channel 2 left nothing with the attribution kit.
  reportAll(9);
  reportAll(503);
  const auto starts = told("InstallAttribution", "Start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], std::vector<NativeValue>({"key9", "9"}));
  EXPECT_EQ(starts[1], std::vector<NativeValue>({"key", "503"}));
  for (const char* method : {"Register", "Login", "SetOrder", "SetPaymentStart"}) {
    const auto calls = told("InstallAttribution", method);
    ASSERT_EQ(calls.size(), 2u) << method;
    // Register and Login begin with the account, SetOrder and SetPaymentStart with the order, so
    // one loop accepts either as the first argument.
    EXPECT_TRUE(calls[0].at(0) == NativeValue("ann") || calls[0].at(0) == NativeValue("o1")) << method;
  }
  EXPECT_EQ(told("InstallAttribution", "SetPaymentStart")[0].at(1), NativeValue("weixinpay"));
}

TEST_F(EngineTest, TheKitsRecordKeepsWhatWasReadBeforeTheDamage) {
  const LogInfo info =
      LogInfo::CreateFromJson(R"({"osversion":"9","macaddress":"m","udid":"u","appversionname":"1"}xx)");
  // The members stand before the stray text and are kept. The imei was never in the record and
  // stays empty rather than making the reading fail.
  EXPECT_TRUE(info.os_ver == "9" && info.udid == "u" && info.imei.empty());
  EXPECT_TRUE(Logged("json parse error"));
}

// What a phone's kit tells of the device goes into the gate login's record and into the device log.
TEST_F(EngineTest, TheKitsDeviceFactsReachTheGateLoginAndTheDeviceLog) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  // The first channel on which the Android variant asks the kit for its facts; one lower and the
  // scripted answer would not be asked for.
  GlobalSettings::platformType = 90'000'000;
  // The doubled backslash leaves an escape inside the value after the JSON is read: the channel's
  // name arrives as the characters of the escape and an A, not as the Chinese character.
  phone->Answer("GetSDKInfo", R"({"osversion":"14","macaddress":"m1","udid":"u1","appversionname":"2.1",)"
                              R"("currentchannelname":"Store","currchannel":7,"currentchannelsubname":"\\u6e20A",)"
                              R"("currchannelsub":70,"networktype":"wifi","sdkextension":"x","sdkversion":"3",)"
                              R"("imei":"i1","maker":"Acme"})");
  const ClientToLogInfoProto record = LogInfo::GetLogInfoProto();
  EXPECT_EQ(record.os_name(), "android");
  EXPECT_EQ(record.os_ver(), "14");
  EXPECT_EQ(record.mac_addr(), "m1");
  EXPECT_EQ(record.udid(), "u1");
  EXPECT_EQ(record.app_ver(), "2.1");
  EXPECT_EQ(record.app_channel(), "渠A") << "the kit's escapes undone";
  // The record's channel is the sub-channel, 70, and not the main channel, 7.
  EXPECT_EQ(record.channel_id(), 70);
  EXPECT_EQ(record.network(), "wifi");
  EXPECT_EQ(record.platform_tag(), "velko");
  EXPECT_TRUE(record.device_model().starts_with("Acme_" + Device::Facts().model + "_")) << record.device_model();

  Json log;
  LogInfo::GetLogInfoContent(log);
  EXPECT_EQ(log["os_ver"].AsString(), "14");
  EXPECT_EQ(log["udid"].AsString(), "u1");
  // The device log passes the name on with its escape untouched, where the gate login's record
  // above has it undone.
  EXPECT_EQ(log["app_channel"].AsString(), "\\u6e20A");
  EXPECT_EQ(log["app_ver"].AsString(), "2.1");
  EXPECT_EQ(log["network"].AsString(), "wifi");
  EXPECT_EQ(log["channel_id"].AsInteger(), 70);
  EXPECT_EQ(log["filename"].AsString(), "Activation");

  // And with each order, beside the account and the role.
  GameData::Inst().m_playerProperty = New<PlayerProperty>();
  GameData::Inst().m_playerProperty->name = "Ann";
  GameData::Inst().m_playerProperty->SetAttr(PlayerAttr::P_LEVEL, 23);
  GlobalSettings::LoginDetailInfo = LoginRet::CreateFromJson(R"({"userid":"7","username":"ann","token":"t"})");
  Json order = Json::Object();
  LogInfo::GetChargeLogInfoContent(order);
  EXPECT_EQ(order["userid"].AsString(), "7");
  EXPECT_EQ(order["rolename"].AsString(), "Ann");
  EXPECT_EQ(order["rolelevel"].AsInteger(), 23);
  // Here both channels are given, each under a member of its own.
  EXPECT_EQ(order["channelid"].AsInteger(), 7);
  EXPECT_EQ(order["subchannelid"].AsInteger(), 70);
  EXPECT_EQ(order["sdkversion"].AsString(), "3");
  EXPECT_EQ(order["osversion"].AsString(), "14");
  EXPECT_EQ(order["imei"].AsString(), "i1");
  EXPECT_EQ(order["sdkextension"].AsString(), "x");
  EXPECT_EQ(order["packageversion"].AsString(), "2.1");
}

// The account login's reply carries what the channel's kit is to know of the account, and the kit is handed it.
TEST_F(EngineTest, TheAccountLoginsWordForTheKitIsHandedToIt) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  Node::Create("downloads")->AddComponent<wwwLoad>();
  // On this channel the account is read from the member id, the one that the reply below carries.
  GlobalSettings::platformType = 11;
  ClientLoginRsp reply;
  reply.set_uid(7);
  reply.set_sdkRspString(R"({"id":"n11"})");
  // The reply goes in encoded, as it would come from the server. The final false says that this
  // login was not lent by a phone, so there is no one to hand reports to.
  LoginMgr::Inst().AccountLogin(reply.Encode(), "", nullptr, false);
  const auto told = phone->CallsOf("SDKServiceUserInfo");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].arguments.at(0), NativeValue(R"({"id":"n11"})"));
  ASSERT_EQ(phone->CallsOf("SetAccount").size(), 1u);
  // SetAccount gets the value of id alone, while SDKServiceUserInfo above got the whole text.
  EXPECT_EQ(phone->CallsOf("SetAccount")[0].arguments.at(0), NativeValue("n11"));
  TakeErrors();  // This channel has no servers to list.
}

// The phone that lent its login reports the role that the desktop plays, as the desktop handed it over.
TEST_F(EngineTest, ARoleHandedOverByACodeIsReportedByThePhone) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  GlobalSettings::platformType = 2;
  LoginMgr& login = LoginMgr::Inst();
  // After the 1 come role, name, level, server, server's name, whether it is new, and its creation
  // time. The semicolon inside the name is the full-width one, which does not separate fields, so
  // the name stays whole.
  login.ExtParamFromQRCode("1;42;Ann；B;7;3;Kelmford;true;1700");
  // After a 2 the rest is passed to the phone as it stands.
  login.ExtParamFromQRCode(R"(2;{"type":"levelUp"})");
  // A 1 without any fields must neither fail nor report, so the count below stays at two.
  login.ExtParamFromQRCode("1");
  const auto reports = phone->CallsOf("SDKServiceSubmitExtendData");
  ASSERT_EQ(reports.size(), 2u);
  ExpectRole(reports[0], "Ann；B");
  EXPECT_EQ(reports[1].arguments.at(0), NativeValue(R"({"type":"levelUp"})"));
}

TEST(QRExchange, MessagesMakeTheRoundTripAndDamagedOnesThrow) {
  const std::string login = LoginHandOver{"reply", std::string(300, 'x'), "abcde"}.encode_login_data();
  // Lengths follow their texts, so the message is read from its end: 5 for the session, and before
  // the session 300 as 0x01 0x2c, high byte first. The literal is split because a hexadecimal
  // escape would otherwise swallow the letters after it.
  EXPECT_TRUE(
      login.ends_with("x\x01\x2c"
                      "abcde\x05"));
  EXPECT_EQ(LoginHandOver::decode_login_data(login).accountReply, "reply");
  // A single byte stands between the result and the session. It belongs to neither, as the result
  // must come back as exactly ok.
  EXPECT_EQ(PayResult::decode_pay_data("ok\x01"
                                       "abcde\x05")
                .result,
            "ok");

  const std::string order = PayData{{"p", "钻石, many", 5.5f, 1, "o", "e;"}, 7, "1;r"}.Encode();
  // The three leading numbers are the lengths of the parts, counted in characters and not bytes:
  // 20 up to and including the account 7, then 2 for "e;" and 3 for "1;r". The parts may therefore
  // contain semicolons themselves.
  EXPECT_EQ(order, "20;2;3;p,钻石, many,5.5,1,o,7e;1;r");
  const PayData read = PayData::Decode(order);
  // The product's name contains a comma, which also separates the fields, and has to come back
  // undivided.
  EXPECT_TRUE(read.purchase.productName == "钻石, many" && read.purchase.extParam == "e;" && read.roleData == "1;r");

  // The last byte gives a session of one letter, and the two bytes before it claim a text far
  // longer than the message. That has to throw instead of reading outside the text.
  EXPECT_THROW(LoginHandOver::decode_login_data("\xff\xff"
                                                "a\x01"),
               Fault);
  // In order: no lengths at all, a length of 9 with one character there, a right length but too
  // few fields, and a negative length.
  for (const char* damaged : {"", "9;0;0;a", "3;0;0;a,b", "-1;0;0;"}) EXPECT_THROW(PayData::Decode(damaged), Fault);

  // A session's length fits in a byte, and a hand-over's in two.
  const std::string longest(0xff, 's');
  // 255 characters are the most that one byte can count. The line after it adds one more, and
  // encoding must throw rather than write a length that has wrapped round to 0.
  EXPECT_EQ(SessionMessage::Decode(SessionMessage{"c", longest}.Encode()).session, longest);
  EXPECT_THROW((SessionMessage{"c", longest + 's'}.Encode()), Fault);
  // The limit is 32767 although two bytes could count to 65535; one character more is refused
  // below.
  const std::string longText(0x7fff, 't');
  EXPECT_EQ(LoginHandOver::decode_login_data(LoginHandOver{"r", longText, "s"}.encode_login_data()).handOverText,
            longText);
  EXPECT_THROW((LoginHandOver{"r", longText + 't', "s"}.encode_login_data()), Fault);
}

TEST_F(EngineTest, NoticesArePlannedForTheComingWeek) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  // It is noon on Wednesday, 15 May.
  auto& notices = ConfigMgr::Inst().NoticeNotice;
  // Days count from Monday as 1, so 3 is Wednesday and 7 is Sunday. Today's 11:00 is past and
  // moves a week on, to 167 hours from now; 20:00 is 8 hours away, and Sunday's two are 95 and
  // 104.
  notices.Put({.noticeId = 1, .openCycle = "3,7", .time = "11:00,20:00"});
  // The start lies nineteen and a half days ahead, too far to be planned yet.
  notices.Put({.noticeId = 2, .openCycle = "3", .startDay = "2024-06-04", .time = "20:00"});
  // Running today, and due one hour from now. Because it has an end it is set once instead of
  // repeating.
  notices.Put({.noticeId = 3, .openCycle = "3", .startDay = "2024-05-14", .endDay = "2024-05-18", .time = "13:00"});
  // Ended two days ago, so its evening time today plans nothing.
  notices.Put({.noticeId = 4, .openCycle = "3", .startDay = "2024-05-01", .endDay = "2024-05-13", .time = "20:00"});
  // Ends on Friday: that evening, not its morning (earlier than now), and not the Friday after.
  notices.Put(
      {.noticeId = 5, .openCycle = "5", .startDay = "2024-05-14", .endDay = "2024-05-17", .time = "11:00,20:00"});
  // Starts fourteen days and a half from now: near enough to be planned already.
  notices.Put({.noticeId = 6, .openCycle = "3", .startDay = "2024-05-30", .time = "21:00"});
  // The platform lets notices come at night as well.
  notices.Put({.noticeId = 7, .openCycle = "3", .time = "23:00"});
  // Due at this very moment of a running activity: planned for today still.
  notices.Put({.noticeId = 8, .openCycle = "3", .startDay = "2024-05-14", .endDay = "2024-05-18", .time = "12:00"});
  // Due on its last day at the hour the week is planned from: planned as well.
  notices.Put({.noticeId = 9, .openCycle = "5", .startDay = "2024-05-14", .endDay = "2024-05-17", .time = "12:00"});
  // An activity with an end that starts a day and a half from now is planned only once it is less than a day away.
  notices.Put({.noticeId = 10, .openCycle = "5", .startDay = "2024-05-17", .endDay = "2024-05-24", .time = "13:00"});
  LocalPushMgr::Inst().PushNotice();

  // The second argument of a planned notice is its delay in milliseconds; dividing by 3'600'000
  // gives whole hours from noon.
  const auto hoursOf = [&](const char* method) {
    std::vector<int64_t> hours;
    for (const NativeCall& call : phone->CallsOf(method))
      hours.push_back(std::get<int64_t>(call.arguments[1]) / 3'600'000);
    return hours;
  };
  // The first four come from notice 1, then 9 from notice 6 at 21:00 and 11 from notice 7 at
  // 23:00. None of these has an end.
  EXPECT_THAT(hoursOf("SetRepeatingNotification"), ElementsAre(167, 8, 95, 104, 9, 11));
  // The notices with an end, in the order of their rows: 3 in one hour, 5 on Friday evening at 2 *
  // 24 + 8 = 56, 8 at once, and 9 at Friday noon, 48.
  EXPECT_THAT(hoursOf("SetNotification"), ElementsAre(1, 56, 0, 48));
  EXPECT_EQ(phone->CallsOf("CancelPendingNotification").back().arguments[0], NativeValue(int64_t{100}));
  // What an earlier run left is cancelled once; a later plan takes the same numbers again.
  const size_t cancelled = phone->CallsOf("CancelPendingNotification").size();
  // The recorded calls add up over both plans, so index 3 below is still the last dated notice of
  // the first plan while back() is that of the second. Both must use the same number.
  LocalPushMgr::Inst().PushNotice();
  EXPECT_EQ(phone->CallsOf("CancelPendingNotification").size(), cancelled);
  EXPECT_EQ(phone->CallsOf("SetNotification").back().arguments[0], phone->CallsOf("SetNotification")[3].arguments[0]);
}

TEST_F(EngineTest, AVoiceMessageIsFiledDownloadedAndPlayed) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->Answer("GetAudioCache", R"({"path":"/cache"})");
  // A 0 says that the kit accepted the download. The 9 for PlayAudio is an error, so that the
  // failure at the end has a code to recognise.
  phone->Answer("DownloadAudio", int64_t{0});
  phone->Answer("PlayAudio", int64_t{9});
  VoiceSDK& voice = VoiceSDK::Instance();
  List<Ptr<IMRecordData>> heard;
  List<std::pair<int, IMModuleType>> errors;
  voice.IMNotify += [&](IMModuleType, const Any& record) { heard.Add(As<IMRecordData>(record)); };
  voice.IMErrorLsn += [&](int code, IMModuleType step) { errors.Add({code, step}); };

  // A room's message for a room that was never joined is dropped; a private one makes its conversation.
  for (const int chatType : {2, 1}) {
    // The room's message carries number 6 and the private one 5, so the number that is heard tells
    // which of the two got through.
    const Json message = Json::Object({{"body", "voice"},
                                       {"chatType", chatType},
                                       {"receiverID", "r"},
                                       {"senderID", "s"},
                                       {"requestID", chatType == 2 ? 6 : 5},
                                       {"duration", 2}});
    NativeBridge::Send("VoiceSDK", "OnRecvMessage", message.Text());
  }
  // Messages sent from the phone's side reach their listeners when they are delivered, so nothing
  // is checked before this call.
  NativeBridge::Deliver();
  ASSERT_EQ(heard.Count(), 1);
  EXPECT_EQ(heard[0]->requestID, 5u);
  // A private conversation goes under the sender, not the receiver.
  EXPECT_EQ(heard[0]->userID, "s");
  EXPECT_EQ(heard[0]->duration, 2);
  // The recording is not on the device yet, so playing it first starts a download into the cache,
  // under a file name made from the request's number.
  voice.PlayAudio(heard[0]);
  EXPECT_EQ(phone->CallsOf("DownloadAudio")[0].arguments[1], NativeValue("/cache/imSDKTmp/5.wav"));
  NativeBridge::Send("VoiceSDK", "OnDownload", R"({"code":0,"requestID":5,"path":"/cache/5.wav"})");
  NativeBridge::Deliver();
  // Playback begins by itself when the download is in. Its refusal, 9, is reported under the
  // download step, because that is where it was started.
  EXPECT_THAT(errors, ElementsAre(std::pair(9, IMModuleType::DOWNLOAD)));
}

// The voice kit's filter, its rooms and its microphone, as the chat asks for them.
TEST_F(EngineTest, TheVoiceKitFiltersJoinsRoomsUntilItIsLoggedOutAndSaysWhenThereIsNoMicrophone) {
  VoiceSDK& voice = VoiceSDK::Instance();
  // Left empty until the callback runs, so an answer that never came would not pass for
  // NoPermission.
  std::optional<MicrophoneStatus> microphone;
  voice.GetMicrophoneStatus([&](MicrophoneStatus status) { microphone = status; });
  EXPECT_EQ(microphone, MicrophoneStatus::NoPermission) << "without a kit";

  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  List<std::pair<int, IMModuleType>> errors;
  voice.IMErrorLsn += [&](int code, IMModuleType step) { errors.Add({code, step}); };
  // A starting value that the kit never returns: the 2 below can only have been written by the
  // filter.
  int level = 7;
  phone->Answer("GetFilterText", R"({"code":0,"level":2,"text":"***"})");
  EXPECT_EQ(voice.GetFilterText("bad", level), "***");
  EXPECT_EQ(level, 2);
  // With a code other than 0 the text comes back as it was given, and the level keeps the 2 of the
  // earlier call.
  phone->Answer("GetFilterText", R"({"code":3})");
  EXPECT_EQ(voice.GetFilterText("plain", level), "plain");
  EXPECT_EQ(level, 2);

  phone->Answer("JoinRoom", int64_t{0});
  // The rooms wait in roomList until they can be joined, and joining empties it.
  voice.roomList = {"a", "b"};
  voice.JoinAllRoom();
  EXPECT_EQ(phone->CallsOf("JoinRoom").size(), 2u);
  EXPECT_TRUE(voice.roomList.IsEmpty());
  // The first refusal ends the round: c is tried and d is not, which makes three calls with the
  // two from before. It does not count as an error for the listeners.
  phone->Answer("JoinRoom", int64_t{VoiceSDK::kNotLoggedIn});
  voice.roomList = {"c", "d"};
  voice.JoinAllRoom();
  EXPECT_EQ(phone->CallsOf("JoinRoom").size(), 3u) << "a kit that is not logged in joins nothing more";
  EXPECT_TRUE(errors.IsEmpty());

  // The outcome of joining comes later, in a message of its own. Only a code of 0 puts the room
  // into RoomLib; the other is told to the error listeners.
  NativeBridge::Send("VoiceSDK", "OnJoinRoom", R"({"code":8,"roomID":"e"})");
  NativeBridge::Deliver();
  EXPECT_THAT(errors, ElementsAre(std::pair(8, IMModuleType::ONJOINROOM)));
  EXPECT_FALSE(voice.RoomLib.GetRoomData("e")) << "a room that was not joined";
  NativeBridge::Send("VoiceSDK", "OnJoinRoom", R"({"code":0,"roomID":"f"})");
  NativeBridge::Deliver();
  EXPECT_TRUE(voice.RoomLib.GetRoomData("f"));
  // Answered beforehand, since leaving the room below asks the kit to delete what was kept of it.
  phone->Answer("DeleteHistoryMessage", int64_t{0});
  // Room f is joined by now, so its message is kept, unlike the one for an unknown room in the
  // test before. Its number, 12, is what has to be deleted on leaving.
  NativeBridge::Send("VoiceSDK", "OnRecvMessage",
                     R"({"body":"voice","chatType":2,"receiverID":"f","senderID":"s","requestID":12,"duration":1})");
  NativeBridge::Deliver();
  NativeBridge::Send("VoiceSDK", "OnLeaveRoom", R"({"code":0,"roomID":"f"})");
  NativeBridge::Deliver();
  EXPECT_FALSE(voice.RoomLib.GetRoomData("f")) << "a room that was left";
  ASSERT_EQ(phone->CallsOf("DeleteHistoryMessage").size(), 1u) << "its messages' copies go with it";
  EXPECT_EQ(phone->CallsOf("DeleteHistoryMessage")[0].arguments[0], NativeValue(int64_t{12}));

  // Playback is stopped only while something plays.
  phone->Answer("GetPlayback", R"({"playing":false})");
  voice.StopPlayAudio();
  EXPECT_TRUE(phone->CallsOf("StopPlayAudio").empty());
  // The kit is asked whether it plays before it is told to stop, so this answer decides if
  // StopPlayAudio is called at all.
  phone->Answer("GetPlayback", R"({"playing":true})");
  phone->Answer("StopPlayAudio", int64_t{0});
  voice.StopPlayAudio();
  EXPECT_EQ(phone->CallsOf("StopPlayAudio").size(), 1u);
}

TEST_F(InWorld, TheBalancePaysFirstAndALostConfirmationIsSentAgain) {
  // Without a balance the order is asked for at once, for the channel's product and the account.
  ChargeMgr::Inst().balance = 0;
  ChargeMgr::Inst().ReqCharge(1);
  EXPECT_EQ(player.Alert(), "");
  const GamePayOrderReq asked = server.Expect<GamePayOrderReq>();
  EXPECT_EQ(asked.productId(), "gems60");
  EXPECT_EQ(asked.channId(), GlobalSettings::platformType);
  const Json orderItem = Json::Parse(asked.orderString());
  EXPECT_EQ(orderItem["uid"].AsInteger(), static_cast<int64_t>(LoginProcessor::Inst().m_accountUID));
  EXPECT_EQ(orderItem["rolename"].AsString(), GameData::playerProperty()->name);
  server.Settle();
  // Clears what the first order left behind, so that the next Expect can be met only by the order
  // placed after the question.
  server.ForgetRequests();
  RunFrames(3);

  // The balance is kept in tenths: 65 is shown as 6.5 and covers the product's price of 6.
  ChargeMgr::Inst().balance = 65;
  GamePayOrderRsp order;
  order.set_productId("gems60");
  order.set_order("o1");
  ChargeMgr::Inst().ReqCharge(1);
  EXPECT_THAT(player.Alert(), HasSubstr("balance of 6.5"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<GamePayOrderReq>().productId(), "gems60");
  // The balance covers the whole order, so the payment is sent to the server as soon as the
  // order's number is known, without the store.
  server.Reply(order);
  EXPECT_EQ(server.Expect<GamePayReq>().myoder(), "o1");
  // A refusal in the server's own words shows them.
  GamePayOrderRsp refused;
  refused.set_retCode(1);
  refused.set_retMsg("The store is closed tonight.");
  server.Push(refused);
  RunFrames(3);
  EXPECT_EQ(player.Alert(), "The store is closed tonight.");

  SDKService& store = SDKService::Instance();
  // The stray text after the object is cut off before the result is sent on. The order's number
  // shows that the part before it was still read.
  store.OnPayCallback(R"({"result":"success","myorder":"o2","productid":"gems60"}junk)");
  EXPECT_THAT(server.Expect<GamePayReq>().payString(), testing::EndsWith("}"));
  // The server has not confirmed o2 yet, so the check sends it again. Once the reply below is in,
  // the same check finds nothing left to send.
  store.LoginReceiptCheck();
  EXPECT_EQ(server.Expect<GamePayReq>().myoder(), "o2");
  GamePayRsp paid;
  paid.set_payRspString(R"({"balance":5})");
  server.Reply(paid);
  store.LoginReceiptCheck();
  EXPECT_EQ(server.Unexpected<GamePayReq>(), 0);
  // The new balance is taken from the text of the payment's reply.
  EXPECT_EQ(ChargeMgr::Inst().balance, 5);
}

// An accepted order that the balance cannot pay goes to the store for what is left, under the product's name or, from
// channel 10001 on, its unit; one that it can pay is paid from it. A store's refusal is told.
TEST_F(InWorld, TheStoreIsAskedForWhatTheBalanceLeavesToPay) {
  ServiceSettings::pageAnalytics = true;
  // The analytics host is kept without its scheme, so that is cut from the test server's address.
  ServiceSettings::analyticsHost = http.Url().substr(std::string_view("http://").size());
  const Recorded<Json> reports;
  http.Route("/tracker/nosession", [reports](const HttpRequest& request) {
    // A GET asks for a session and is not a step of a purchase, so it is not counted.
    if (request.method != "GET") reports.Add(Json::Parse(request.body));
    return HttpReply{"ok"};
  });
  const int ownChannel = GlobalSettings::platformType;
  GamePayOrderRsp order;
  order.set_productId("gems60");
  order.set_order("o3");
  order.set_orderString("{}");
  // The price is what the balance leaves, in whole units: 6 less 2.5 is 3.5 and is reported as 3.
  // With 60 the balance pays all, and 0 marks the case without a store. Channels 10'000 and 10'001
  // stand on either side of the change of name.
  const struct {
    int channel;
    int balance;
    const char* name;
    int price;  // Of the store's purchase, in whole units.
  } cases[] = {{2, 25, "60 diamonds", 3}, {10'001, 0, "diamonds", 6}, {10'000, 0, "60 diamonds", 6}, {2, 60, "", 0}};
  for (const auto& [channel, balance, name, price] : cases) {
    GlobalSettings::platformType = channel;
    ChargeMgr::Inst().balance = balance;
    reports.Clear();
    server.Push(order);
    RunFrames(3);
    server.Settle();
    // An order paid from the balance is sent to the server at once; one that went to the store has
    // nothing to send until the store answers.
    EXPECT_EQ(server.Unexpected<GamePayReq>(), price == 0 ? 1 : 0) << channel << " " << balance;
    server.ForgetRequests();
    if (price == 0) continue;
    ASSERT_TRUE(RunUntil([&] { return reports.Count() == 2; })) << channel;
    // The two steps may arrive in either order.
    const std::vector<Json> steps = reports.Items();
    const auto step = [&](const char* member) {
      // The steps are told apart by the member they contain. A missing one gives an empty Json, so
      // the checks below fail with a message instead of reading past the end.
      const auto found = std::ranges::find_if(steps, [&](const Json& report) { return !report.Find(member).IsNull(); });
      return found == steps.end() ? Json() : (*found)[member];
    };
    const Json item = step("addItem");
    EXPECT_EQ(step("addTransaction")["id"].AsString(), "o3");
    EXPECT_EQ(item["idItem"].AsString(), "gems60");
    EXPECT_EQ(item["name"].AsString(), name) << channel;
    EXPECT_EQ(item["price"].AsInteger(), price) << balance;
    EXPECT_EQ(item["qty"].AsInteger(), 1);
  }
  GlobalSettings::platformType = ownChannel;

  reports.Clear();
  // A cancelled purchase still closes its report, with the store's own word as status, but nothing
  // is sent to the server.
  SDKService::Instance().OnPayCallback(R"({"result":"cancel","myorder":"o3","productid":"gems60"})");
  EXPECT_EQ(player.Alert(), "The payment did not go through.");
  ASSERT_TRUE(RunUntil([&] { return reports.Count() == 1; }));
  EXPECT_EQ(reports.Items()[0]["closePurchase"]["status"].AsString(), "cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<GamePayReq>(), 0);
  ServiceSettings::pageAnalytics = false;
}

// The server's refusals of an order and of a payment are told by their codes, and the balance is the server's.
TEST_F(InWorld, TheServersRefusalsOfAPurchaseAreToldAndTheBalanceIsItsOwn) {
  // The rows have to exist before the refusals arrive, since the texts are looked up by code; 3803
  // is the one that the refused order below returns.
  ConfigMgr::Inst().MsgError.Put({.id = 3803, .content = "There is no such offer."});
  ConfigMgr::Inst().MsgError.Put({.id = 3801, .content = "The payment is not valid."});
  server.Push(WithReturnCode<GamePayOrderRsp>(ERetCode::RET_PAY_REQ_ODER_CONF_ERR));
  RunFrames(3);
  EXPECT_EQ(player.Alert(), "There is no such offer.");
  // Lets the first message leave the screen, so that the next check cannot read it by mistake.
  RunSeconds(4);

  ChargeMgr::Inst().balance = 30;
  GamePayRsp refused;
  refused.set_payRet(3801);
  // The refused payment also names a balance of 0. It must not be taken over, and the 30 set above
  // has to remain.
  refused.set_payRspString(R"({"balance":0})");
  server.Push(refused);
  RunFrames(3);
  EXPECT_EQ(player.Alert(), "The payment is not valid.");
  EXPECT_EQ(ChargeMgr::Inst().balance, 30);
  RunSeconds(4);

  YYBcxRsp balance;
  // In tenths again, so the question speaks of 7. This reply is the one that does set the balance.
  balance.set_balance(70);
  server.Push(balance);
  RunFrames(3);
  ChargeMgr::Inst().ReqCharge(1);
  EXPECT_THAT(player.Alert(), HasSubstr("balance of 7"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<GamePayOrderReq>(), 0) << "the player kept the balance";

  // A yes orders; a second yes to the question, as a second tap on its OK gives, finds that order waiting.
  ChargeMgr::Inst().ReqCharge(1);
  ASSERT_THAT(player.Alert(), HasSubstr("balance of 7"));
  player.Tap("OK");
  // Skips the question and orders directly, as the second tap would. The first order is still
  // unanswered, so this one is not sent and the player is told to wait.
  ChargeMgr::Inst().ReqChargeOrder(1);
  EXPECT_EQ(player.Alert(), "The payment waits for the store. Your purchase comes once it is paid.");
  server.Expect<GamePayOrderReq>();
  EXPECT_EQ(server.Unexpected<GamePayOrderReq>(), 0) << "one order for two yeses";
  server.Settle();
  // Ends the wait of that order with an empty answer, so that it does not hold up what follows.
  ChargeMgr::Inst().Answered("");

  // Only the channel that keeps a balance asks for it, with the platform's login.
  ChargeMgr::Inst().RequestBalance();
  EXPECT_EQ(server.Unexpected<YYBcxReq>(), 0);
  GlobalSettings::LoginDetailInfo = LoginRet::CreateFromJson(R"({"userid":"7","username":"Ann","token":"t"})");
  // Channel 13 is the one that keeps a balance. The exchange remembers the test's own channel,
  // which is restored as soon as the request has gone out.
  const int channel = std::exchange(GlobalSettings::platformType, 13);
  ChargeMgr::Inst().RequestBalance();
  GlobalSettings::platformType = channel;
  // The platform's login is sent as the text it came in, not put together again from its fields.
  EXPECT_EQ(server.Expect<YYBcxReq>().cxString(), GlobalSettings::LoginDetailInfo->jsonStr);
}

// On entering, only the publisher's own phones ask for the payments that the store made while the game was away.
TEST_F(InWorld, ThePublishersPhoneAsksForThePaymentsMadeWhileItWasAway) {
  SDKService& android = Make<SDKService_Android>();
  const int channel = GlobalSettings::platformType;
  android.EnterGame();
  EXPECT_EQ(server.Unexpected<ClientToCenterPayResultReq>(), 0);
  // The same instance asks now, because the channel is read when the game is entered and not when
  // the variant is made.
  GlobalSettings::platformType = 31;
  android.EnterGame();
  GlobalSettings::platformType = channel;
  const ClientToCenterPayResultReq asked = server.Expect<ClientToCenterPayResultReq>();
  EXPECT_EQ(asked.channel(), 31);
  EXPECT_EQ(Json::Parse(asked.parma())["uid"].AsInteger(), static_cast<int64_t>(LoginProcessor::Inst().m_accountUID));
}

TEST_F(InWorld, AStoreReceiptOutlastsARestartUntilItIsConfirmed) {
  GlobalSettings::platformType = 4;
  SDKService& ios = Make<SDKService_iOS>();
  // The store reports the same purchase twice, yet a single confirmation below has to be enough to
  // leave nothing waiting.
  for (int i = 0; i < 2; ++i) ios.on_pay_callback("gems60,receipt,t1", SDKService::kStoreReceipt);
  server.ForgetRequests();
  // Reads the preferences anew, as a restart would. The receipt has to have been stored by the
  // callback itself, for the test does not save.
  Preferences::Reload();
  ios.LoginReceiptCheck();
  // The product in front is left off: "gems60,receipt,t1" is sent as "receipt,t1".
  EXPECT_EQ(server.Expect<GamePayReq>().payString(), "receipt,t1");
  GamePayRsp paid;
  // The confirmation names the receipt without its transaction, and that must be enough to find
  // the stored entry.
  paid.set_payRspString("receipt");
  ios.OnGamePayRsp(paid);
  ios.LoginReceiptCheck();
  EXPECT_EQ(server.Unexpected<GamePayReq>(), 0);
}

TEST_F(InWorld, ARefusedScanDoesNotTakeTheNextStoreResult) {
  const uint64_t me = LoginProcessor::Inst().m_accountUID;
  int results = 0;
  // The code belongs to the account one above the player's own. It is refused before its callback
  // is kept; otherwise the next store result would be handed to a scan that was turned down.
  SDKService::Instance().PurchaseScanned(PayData{.accountUid = me + 1}.Encode(), [&] { ++results; });
  EXPECT_THAT(player.Alert(), HasSubstr("another account"));
  EXPECT_FALSE(SDKService::scan_pay_callback);
  SDKService::Instance().PurchaseScanned(PayData{.accountUid = me}.Encode(), [&] { ++results; });
  // Any store result goes to the waiting scan, even an empty one, and the callback is used once
  // and then cleared.
  SDKService::Instance().OnPayCallback("{}");
  EXPECT_TRUE(results == 1 && !SDKService::scan_pay_callback);
}

TEST_F(InWorld, APayCodeThatWeDrawIsReadBackByTheScanner) {
  http.Route("/gs_pay", [](const HttpRequest&) { return HttpReply{"session7"}; });
  http.Route("/gsd", [](const HttpRequest&) { return HttpReply{"1"}; });
  player.Open(WinID::PayQRCode, New<PayQRcodeParam>());
  // Gives the window time to fetch its session and draw the code before the picture is taken.
  RunSeconds(1);
  const Ptr<Texture> screen = player.Shot("pay_code");
  player.Close(WinID::PayQRCode);

  const auto phone = ScriptedPhone::Install(PlatformKind::Ios);
  // The phone's camera is made to film the screen just photographed, so drawing and reading are
  // tested against each other, through the pixels alone.
  phone->Answer("TakeFrame", std::string(AsText(screen->Pixels())));
  phone->Answer("Width", int64_t{screen->Width()});
  phone->Answer("Height", int64_t{screen->Height()});
  phone->Answer("Rotation", int64_t{0});
  LoadAndWait("UI/Prefab/QRCam");
  std::string scanned;
  QRCam::inst->scan_text([&](const std::string& text) { scanned = text; });
  ASSERT_TRUE(RunUntilReally([&] { return !scanned.empty(); }, 20));
  // The p: in front marks a pay code, as l: marks a login code.
  EXPECT_EQ(scanned, "p:session7");
  // As many stops as starts: the camera must be given back once a code has been read.
  EXPECT_EQ(phone->CallsOf("Stop").size(), phone->CallsOf("Start").size());
}

// The pay code's session is asked about until the phone has paid, and its result goes to the server; a code that no
// phone answers runs out after three minutes, and a code service that cannot be reached says so.
TEST_F(InWorld, APayCodeWaitsForThePhoneForThreeMinutes) {
  // The server reads the answer on threads of its own.
  std::mutex mutex;
  std::string answer = "1";
  // The handler reads the answer while the test changes it, so both sides take the same lock.
  const auto answerWith = [&](std::string text) {
    const std::lock_guard lock(mutex);
    answer = std::move(text);
  };
  const Recorded<std::string> polled;
  http.Route("/gs_pay", [](const HttpRequest&) { return HttpReply{"session7"}; });
  http.Route("/gsd", [&, polled](const HttpRequest& request) {
    polled.Add(request.body);
    const std::lock_guard lock(mutex);
    return HttpReply{answer};
  });
  player.Open(WinID::PayQRCode, New<PayQRcodeParam>());
  RunSeconds(3);
  // The session is asked about roughly once a second, with its name as the whole body.
  EXPECT_GE(std::ranges::count(polled.Items(), "session7"), 3);
  // From now on the poll returns a finished payment, with the session that was asked about. The
  // window takes the result out of it and passes it on as a store's own result.
  answerWith(
      PayResult{R"({"result":"success","myorder":"o9","productid":"gems60"})", SDKService::kJsonResult, "session7"}
          .encode_pay_data());
  EXPECT_EQ(server.Expect<GamePayReq>().myoder(), "o9");
  player.Close(WinID::PayQRCode);

  // Back to waiting before the window opens again, or the new code would count as paid at its
  // first poll.
  answerWith("1");
  player.Open(WinID::PayQRCode, New<PayQRcodeParam>());
  // One second short of the 180 there must be no alert, and two seconds later there has to be one.
  RunSeconds(179);
  EXPECT_EQ(player.Alert(), "");
  RunSeconds(2);
  EXPECT_THAT(player.Alert(), HasSubstr(Utility::getMsgContentFromId(100810)));
  const auto picture = [&] { return player.Find("qr_image")->GetComponent<TextureSprite>()->GetTexture(); };
  // The texture is kept for the comparison at the end: with no new session the window must not
  // fall back on this picture.
  const Ptr<Texture> expired = picture();
  player.Tap("OK");
  player.Close(WinID::PayQRCode);

  // From here the code service fails, with status 503 and an empty body, when a session is asked
  // for.
  http.Route("/gs_pay", [](const HttpRequest&) { return HttpReply{"", 503}; });
  player.Open(WinID::PayQRCode, New<PayQRcodeParam>());
  Await("the alert", [&] { return !player.Alert().empty(); });
  EXPECT_THAT(player.Alert(), HasSubstr(Utility::getMsgContentFromId(100811)));
  EXPECT_NE(picture(), expired) << "the code that ran out is not shown again";
  TakeErrors();
}

TEST_F(InWorld, AnAndroidScannerAsksForTheCameraOnceAndFilmsWhenAllowed) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  // The device's version, 30, lies above M, 23, from which on Android grants the camera while the
  // app runs and not when it is installed.
  phone->Answer("SDK_INT", int64_t{30});
  phone->Answer("M", int64_t{23});
  phone->Answer("PERMISSION_GRANTED", int64_t{0});
  // Anything but PERMISSION_GRANTED, which is 0, means that the camera may not be used yet.
  phone->Answer("checkSelfPermission", int64_t{-1});
  phone->Answer("shouldShowRequestPermissionRationale", true);
  phone->Answer("Rotation", int64_t{0});
  phone->Answer("Width", int64_t{0});
  phone->Answer("Height", int64_t{0});
  phone->Answer("TakeFrame", std::string());
  LoadAndWait("UI/Prefab/QRCam");
  // Notes the cameras that were drawing before the scanner came, so that one that was already off
  // is not expected to come back on.
  std::vector<Ref<Camera>> drawing;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->IsEnabled()) drawing.push_back(camera);
  }
  QRCam::inst->scan_text([](const std::string&) {});
  RunFrames(2);
  // The number is remembered instead of being fixed at one: what counts is that it does not grow
  // during the next three seconds.
  const size_t asked = phone->CallsOf("requestPermissions").size();
  EXPECT_GE(asked, 1u) << "at once";
  RunSeconds(3);
  EXPECT_EQ(phone->CallsOf("requestPermissions").size(), asked) << "not again while the player answers";
  EXPECT_TRUE(phone->CallsOf("Start").empty());
  EXPECT_FALSE(player.Sees("Hold the code")) << "the frame and its words wait for the film";
  // Nothing tells the scanner that the player has agreed. It has to notice this by checking again,
  // and is given a second to do so.
  phone->Answer("checkSelfPermission", int64_t{0});
  RunSeconds(1);
  EXPECT_FALSE(phone->CallsOf("Start").empty()) << "allowed: it films";
  EXPECT_TRUE(player.Sees("Hold the code"));
  // The film takes the screen from the world's cameras; the interface's go on drawing over it.
  for (const Ref<Camera>& camera : drawing) {
    // A camera whose mask includes the interface layer must stay on; the others have to be off
    // while the film shows.
    EXPECT_EQ(camera->IsEnabled(), (camera->cullingMask & Layer::Mask(Layer::kUI)) != 0) << camera->GetNode()->Name();
  }
  QRCam::inst->close();
  for (const Ref<Camera>& camera : drawing) EXPECT_TRUE(camera->IsEnabled()) << camera->GetNode()->Name();
}

// The scanner closes at a touch that begins while it shows, not at a finger that was down before it came.
TEST_F(InWorld, AFingerAlreadyDownLeavesTheScannerOpenAndANewTouchClosesIt) {
  LoadAndWait("UI/Prefab/QRCam");
  // This finger goes down before the scanner is opened, as the finger does that taps the button
  // for it.
  Input::Post(TouchEvent{1, TouchPhase::Began, {5, 5}});
  RunFrames(1);
  QRCam::inst->scan_text([](const std::string&) {});
  RunFrames(3);
  EXPECT_TRUE(QRCam::inst->GetNode()->IsActiveInHierarchy());
  // Lifting the old finger must not close the scanner either; only a touch that begins does.
  Input::Post(TouchEvent{1, TouchPhase::Ended, {5, 5}});
  RunFrames(2);
  EXPECT_TRUE(QRCam::inst->GetNode()->IsActiveInHierarchy());
  Input::Post(TouchEvent{2, TouchPhase::Began, {5, 5}});
  RunFrames(2);
  EXPECT_FALSE(QRCam::inst->GetNode()->IsActiveInHierarchy());
}

TEST_F(InWorld, OffersToShareFollowTheirSteps) {
  ConfigMgr::Inst().ShareShare.Put(
      {.id = 2, .type = 2, .desc = "Power xxx", .pic = "share_card", .param = "1000,500", .ifOpen = 1});
  // The row's 1000,500 sets marks at 1000, 1500, 2000 and so on. 900 is below the first, 1200
  // passes it, 1400 reaches no new one, and 1600 passes 1500.
  for (const auto [power, offered] : {std::pair(900, false), {1200, true}, {1400, false}, {1600, true}}) {
    ShareMgr::Inst().ShareFight(power);
    RunFrames(2);
    EXPECT_EQ(player.Sees(fmt::format("Power {}", power)), offered) << power;
    // Closed after every value, offered or not, so that a window left open does not count for the
    // next.
    player.Close(WinID::Share);
  }

  // While a plot plays the offer waits, two seconds at a time, and shows once it is over.
  PlotTimeLine::IsRun = true;
  ShareMgr::Inst().ShareFight(2100);
  // The waits end at 2 and 4 seconds. The plot is still on at the first and is over at 3.5, so the
  // offer must be absent at 3.9 and there at 4.2.
  RunSeconds(3.5f);
  EXPECT_FALSE(player.Shows(WinID::Share));
  PlotTimeLine::IsRun = false;
  RunSeconds(0.4f);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "until its wait is over";
  RunSeconds(0.3f);
  EXPECT_TRUE(player.Sees("Power 2100"));
  player.Close(WinID::Share);
  // A plot that outlasts four waits takes the offer with it.
  PlotTimeLine::IsRun = true;
  ShareMgr::Inst().ShareFight(2600);
  // Four waits of two seconds end at 8, just before the plot does. The three seconds after it show
  // that the offer was dropped and not merely late.
  RunSeconds(8.5f);
  PlotTimeLine::IsRun = false;
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::Share));

  // Nothing is offered on a channel that cannot share, nor by a closed row.
  const int channel = std::exchange(GlobalSettings::platformType, 25);
  // 3100 passes the mark at 3000, so the channel alone keeps the offer away. In the same way 3600
  // below passes 3500 and is held back by the closed row.
  ShareMgr::Inst().ShareFight(3100);
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::Share));
  GlobalSettings::platformType = channel;
  ConfigMgr::Inst().ShareShare.GetData(2)->ifOpen = 0;
  ShareMgr::Inst().ShareFight(3600);
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::Share));
}

// A photograph frames the hero from her front, or from as near it as shows her past whoever stands before her: after
// a talk, the one she spoke to. Closed, it gives the camera back its own turn.
TEST_F(InWorld, APhotographFramesTheHeroPastWhoeverStandsBeforeHer) {
  constexpr int kElderRowan = 140100001;
  TalkTo(kElderRowan);
  // The talk's window is closed first, but the elder keeps standing before the hero, which is what
  // makes the picture hard to take.
  player.Close(WinID::NPC);
  const Ref<NPC> elder = ActorMgr::Inst().GetNPCbyId(kElderRowan);
  ASSERT_TRUE(elder);
  // The figure loads on its own time. Until its collider is there the rays below would pass
  // through the elder and prove nothing.
  Await("the elder's figure", [&] { return static_cast<bool>(elder->collider); });
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  const Ref<Node> hero = orbit->target;
  ASSERT_TRUE(hero);
  // Read before the window opens, because the photograph turns the camera.
  const float ownYaw = orbit->getRotate().y;
  player.Open(WinID::Share);
  RunSeconds(1);
  const Vec3 eye = SceneCameraMgr::Inst().camera()->GetNode()->Position();
  // Two heights are checked, so that a view of her head over someone's shoulder is not enough.
  for (const float height : {1.4f, 0.7f}) {
    const Vec3 point = hero->Position() + kUp * height;
    // The ray runs from the camera and ends at the point itself, against the actors' layer only.
    // Its nearest hit is whoever the picture shows there.
    const auto nearest =
        Physics::Raycast({eye, Normalized(point - eye)}, Distance(eye, point), Layer::Mask(Layer::kActor));
    ASSERT_TRUE(nearest) << "the hero is not in the picture";
    // The hit may be a part below the hero's node, so the search climbs the parents. It ends at
    // the hero, or at nothing if the hit belongs to someone else.
    Ref<Node> owner = nearest->node;
    while (owner && owner != hero) owner = owner->Parent();
    EXPECT_TRUE(owner) << "someone stands in front of her " << height << " m up";
  }
  // A positive product means that the camera stands on the side she faces. The difference is
  // flattened so that its height has no say.
  EXPECT_GT(Dot(Flat(eye - hero->Position()), hero->Forward()), 0) << "the camera is behind her";
  player.Close(WinID::Share);
  RunFrames();
  // The difference of angles is compared, not the angles, so that 359.99 and 0 count as close.
  EXPECT_NEAR(DeltaAngle(orbit->getRotate().y, ownYaw), 0, 0.01);
}

// What the phone's kits answer in the world is told to the player, and a shared picture is reported to the server.
TEST_F(InWorld, ThePhonesAnswersAboutSharingAndLinkingAreToldToThePlayer) {
  SDKService& kits = SDKService::Instance();
  // The kind of link is set before the answers come, because the answer does not name it. A link
  // made with 2 is remembered as 3, which the last check reads.
  kits.curLinkType = 2;
  // For each answer, the text that the player must see and the number of reports to the server.
  // Only the share answered with 1 is reported, and a linking answer that is not a known word is
  // shown as it came.
  const struct {
    std::function<void()> answer;
    std::string told;
    int reports;
  } cases[] = {
      {[&] { kits.OnShareCallBack("2"); }, Utility::getMsgContentFromId(100844), 0},
      {[&] { kits.OnShareCallBack("3"); }, Utility::getMsgContentFromId(100845), 0},
      {[&] { kits.OnShareCallBack("1"); }, Utility::getMsgContentFromId(100843), 1},
      {[&] { kits.OnLinkingCallback("createlinksuccess"); }, Utility::getMsgContentFromId(101010), 0},
      {[&] { kits.OnLinkingCallback("deletelinksuccess"); }, Utility::getMsgContentFromId(101011), 0},
      {[&] { kits.OnLinkingCallback("That account is linked elsewhere"); }, "That account is linked elsewhere", 0},
      {[&] { kits.ShowCenter(1); }, Utility::getMsgContentFromId(109002), 0},
  };
  for (const auto& [answer, told, reports] : cases) {
    answer();
    RunFrames(2);
    EXPECT_TRUE(player.Sees(told)) << told;
    server.Settle();
    EXPECT_EQ(server.Unexpected<PlayerSharePictureSuccessReq>(), reports) << told;
    server.ForgetRequests();
    // The message has to fade before the next case, or an old text could stay beside the new one.
    RunSeconds(4);
    EXPECT_FALSE(player.Sees(told)) << told;
  }
  EXPECT_EQ(Preferences::GetInt(VorskSDKManager::kLoginPlatformKey), 3);
}

// Each kind of share is offered, with its thing's name or figure, only for what reaches its mark.
TEST_F(InWorld, EachKindOfShareIsOfferedForWhatReachesItsMark) {
  auto& shares = ConfigMgr::Inst().ShareShare;
  // What param means depends on the type. Here it is the lowest quality, 4; for type 5 the
  // breakthroughs, for 6 the jewel's level, for 9 a first mark and a step, and for 10 the
  // achievement itself.
  shares.Put({.id = 3, .type = 3, .desc = "Crafted xxx", .pic = "share_card", .param = "4", .ifOpen = 1});
  shares.Put({.id = 4, .type = 4, .desc = "Found xxx", .pic = "share_card", .ifOpen = 1});
  shares.Put({.id = 5, .type = 5, .desc = "Broke through xxx", .pic = "share_card", .param = "3", .ifOpen = 1});
  shares.Put({.id = 6, .type = 6, .desc = "A jewel of level xxx", .pic = "share_card", .param = "5", .ifOpen = 1});
  shares.Put({.id = 7, .type = 7, .desc = "Riding xxx", .pic = "share_card", .ifOpen = 1});
  shares.Put({.id = 8, .type = 8, .desc = "Wearing xxx", .pic = "share_card", .ifOpen = 1});
  shares.Put({.id = 9, .type = 9, .desc = "xxx foes down", .pic = "share_card", .param = "10,10", .ifOpen = 1});
  shares.Put({.id = 10, .type = 10, .desc = "xxx deeds done", .pic = "share_card", .param = "77", .ifOpen = 1});
  ConfigMgr::Inst().EquipEquip.Put({.id = 901, .gold = 2, .name = "Fine Blade", .quality = 4});
  // One quality too low for the crafting offer, and without the gold of 2 that its neighbour has,
  // so the find is not offered either.
  ConfigMgr::Inst().EquipEquip.Put({.id = 902, .name = "Plain Blade", .quality = 3, .time = 30});
  ConfigMgr::Inst().ItemItem.Put({.id = 911, .functionType = 6, .itemLevel = 5});
  ConfigMgr::Inst().ItemItem.Put({.id = 912, .functionType = 6, .itemLevel = 4});
  // Its level is high enough, but its function type is not that of the jewels, so it must not be
  // offered.
  ConfigMgr::Inst().ItemItem.Put({.id = 913, .functionType = 1, .itemLevel = 9});
  ConfigMgr::Inst().MountMount.Put({.mountId = 921, .mountName = "Grey Mare"});
  ConfigMgr::Inst().EquipFashion.Put({.id = 931, .name = "Silk Gown"});
  // The offer shows the achievement's target value, 12, and not its number. Achievement 78 has a
  // value as well but is not the one that the row names.
  ConfigMgr::Inst().AchievementAchievement.Put({.achievementId = 77, .achievementObjectValue = 12});
  ConfigMgr::Inst().AchievementAchievement.Put({.achievementId = 78, .achievementObjectValue = 13});
  ShareMgr& sharing = ShareMgr::Inst();
  // What comes into the bag: a piece of god equipment, which may be one that expires, or a jewel.
  const auto godPiece = [](bool expires) {
    const Ptr<EquipItem> piece = New<EquipItem>();
    piece->ID = 901;
    // A piece that expires is the same equipment 901 and differs in this flag alone, which has to
    // be enough to stop the offer.
    piece->limitGod = expires;
    return piece;
  };
  const auto brokenThrough = [](int breaks) {
    const Ptr<EquipItem> piece = New<EquipItem>();
    piece->ID = 901;
    piece->breakNum = breaks;
    return piece;
  };
  const auto jewel = [] {
    const Ptr<BagCommonItem> item = New<BagCommonItem>();
    item->ID = 911;
    return item;
  };
  const struct {
    std::function<void()> reach;
    std::string offered;  // empty: none
  } cases[] = {
      {[&] { sharing.ShareCraftEquip(901); }, "Crafted Fine Blade"},
      {[&] { sharing.ShareCraftEquip(902); }, ""},
      {[&] { sharing.ShareUnique(901); }, "Found Fine Blade"},
      {[&] { sharing.ShareUnique(902); }, ""},
      {[&] { sharing.OnNewItemAdd(godPiece(false)); }, "Found Fine Blade"},
      {[&] { sharing.OnNewItemAdd(godPiece(true)); }, ""},
      {[&] { sharing.ShareRefine(brokenThrough(3)); }, "Broke through Fine Blade"},
      {[&] { sharing.ShareRefine(brokenThrough(2)); }, ""},
      {[&] { sharing.ShareRefine(jewel()); }, ""},
      {[&] { sharing.OnNewItemAdd(jewel()); }, "A jewel of level 5"},
      {[&] { sharing.ShareJewelry(911); }, "A jewel of level 5"},
      {[&] { sharing.ShareJewelry(912); }, ""},
      {[&] { sharing.ShareJewelry(913); }, ""},
      {[&] { sharing.ShareRide(921); }, "Riding Grey Mare"},
      {[&] { sharing.ShareFashion(931); }, "Wearing Silk Gown"},
      {[&] { sharing.ShareDefeat(20); }, "20 foes down"},
      {[&] { sharing.ShareDefeat(15); }, ""},
      {[&] { sharing.ShareAchievement(77); }, "12 deeds done"},
      {[&] { sharing.ShareAchievement(78); }, ""},
  };
  for (const auto& [reach, offered] : cases) {
    reach();
    RunFrames(3);
    // The window's presence is checked along with its text, so that a wrong offer is caught even
    // where none is expected.
    EXPECT_EQ(player.Shows(WinID::Share), !offered.empty()) << offered;
    if (!offered.empty()) EXPECT_TRUE(player.Sees(offered)) << offered;
    player.Close(WinID::Share);
  }
}

// An offer to share that comes while a screen is open waits behind it, and shows when the screen is closed.
TEST_F(InWorld, AnOfferToShareWaitsBehindAnOpenScreen) {
  ConfigMgr::Inst().ShareShare.Put(
      {.id = 2, .type = 2, .desc = "Power xxx", .pic = "share_card", .param = "1000,500", .ifOpen = 1});
  player.Open(WinID::Mail);
  ShareMgr::Inst().ShareFight(1200);
  // Time enough for the window to open if it did not wait. The offer must leave the open screen in
  // place rather than replace it.
  RunFrames(3);
  EXPECT_TRUE(player.Shows(WinID::Mail));
  EXPECT_FALSE(player.Sees("Power 1200"));
  player.Close(WinID::Mail);
  RunFrames(3);
  EXPECT_TRUE(player.Sees("Power 1200"));
}

// The crafts' card lists each counted kind of work with its count.
TEST_F(InWorld, TheCraftsShareCardListsEachCountedKindOfWork) {
  const List<LifeSkillCount> counts = LifeSkillMgr::Inst().SkillCountList();
  ASSERT_EQ(counts.Count(), 9);
  ShareMgr::Inst().ShareCraftInfo();
  RunFrames(3);
  ASSERT_TRUE(player.Shows(WinID::Share));
  const std::vector<std::string> texts = player.Texts(WinID::Share);
  const std::string none = Utility::getContentFromString(ConfigMgr::GetUiCommonCfg(28)->notesContent, 0);
  // None of the nine kinds has been worked at, so each shows the words for nothing in place of a
  // number.
  EXPECT_EQ(std::ranges::count(texts, none), 9);
  for (const LifeSkillCount& count : counts) EXPECT_TRUE(player.Sees(count.SkillName())) << count.SkillName();
}

TEST_F(StartedClient, TheStartedPlatformLayerReportsTheDeviceToTheLogService) {
  // The table that holds the log service's address is loaded by the start-up, so without it there
  // is nowhere to send the reports.
  ASSERT_TRUE(wwwLoad::msInst && wwwLoad::msInst->loginErrorTable);
  // Row 10000 holds the address, which is turned to the test's own server before the first report
  // goes out.
  wwwLoad::msInst->loginErrorTable->Put({.id = 10000, .content = http.Url() + "/log"});
  const Recorded<Json> reports;
  http.Route("/log", [reports](const HttpRequest& request) {
    const std::string api = request.parameters.find("api")->second;
    // The signature covers the text exactly as it was sent, with the secret in front, so it is
    // checked before the text is parsed.
    EXPECT_EQ(request.parameters.find("sig")->second, Md5(ServiceSettings::logSigningSecret + api)) << "signed";
    reports.Add(Json::Parse(api));
    return HttpReply{"ok"};
  });
  GlobalSettings::platformType = 1;
  // The report is sent when the kit says that it has started.
  SDKService::Instance().OnInitCallback("success");
  ASSERT_TRUE(RunUntil([&] { return !reports.IsEmpty(); }));
  EXPECT_EQ(reports.Items()[0]["method"].AsString(), "Backend.jqjihuo");
  const Json device = reports.Items()[0]["param"].Items()[0];
  EXPECT_EQ(device["chanid"].AsInteger(), 1);
  EXPECT_EQ(device["devno"].AsString(), Device::Facts().uniqueId);
  EXPECT_TRUE(device.Find("uid").IsNull()) << "no one has logged in yet";
  // The developer's own layer starts at once, and so reports at once.
  reports.Clear();
  // This layer is given no answer from a kit; Init alone has to lead to the report.
  Node::Create("kit")->AddComponent<SDKService>()->Init();
  ASSERT_TRUE(RunUntil([&] { return !reports.IsEmpty(); }));
  EXPECT_EQ(reports.Items()[0]["method"].AsString(), "Backend.jqjihuo");
  // After a login the report names the account.
  reports.Clear();
  // With an account the report goes under another method, and the account is its uid.
  WWWUpload::Instance().UpLoadSystem("77");
  ASSERT_TRUE(RunUntil([&] { return !reports.IsEmpty(); }));
  EXPECT_EQ(reports.Items()[0]["method"].AsString(), "Backend.jiqihuoyue");
  EXPECT_EQ(reports.Items()[0]["param"].Items()[0]["uid"].AsString(), "77");

  // The channels that keep a device log send it as well.
  reports.Clear();
  GlobalSettings::platformType = 100'000'000;
  SDKService::Instance().OnInitCallback("success");
  ASSERT_TRUE(RunUntil([&] { return reports.Count() >= 2; }));
  std::vector<std::string> methods;
  for (const Json& report : reports.Items()) methods.push_back(report["method"].AsString());
  // The two requests are sent on their own and may arrive in either order.
  EXPECT_THAT(methods, testing::UnorderedElementsAre("Backend.jqjihuo", "Backend.velkolog"));
}

// Where the maker's analytics are switched on, each page and each step of a purchase is reported with the session's
// key.
TEST_F(StartedClient, PagesAndPurchasesAreReportedToTheAnalyticsWithTheSessionsKey) {
  ServiceSettings::pageAnalytics = true;
  ServiceSettings::analyticsHost = http.Url().substr(std::string_view("http://").size());
  ServiceSettings::analyticsSecret = "s3";
  const Recorded<Json> reports;
  const Recorded<std::string> sessionsAsked;
  http.Route("/tracker/nosession", [reports, sessionsAsked](const HttpRequest& request) {
    EXPECT_EQ(request.parameters.find("secret")->second, "s3");
    // One address serves both purposes: a GET hands out the session's key, and anything else is a
    // report.
    if (request.method == "GET") {
      sessionsAsked.Add(request.path);
      return HttpReply{R"({"data":{"access_key":"k9"}})"};
    }
    reports.Add(Json::Parse(request.body));
    return HttpReply{"ok"};
  });
  TrackingSdk tracking;
  tracking.Init();
  ASSERT_TRUE(RunUntil([&] { return sessionsAsked.Count() == 1; }));
  // The session's key is read once its answer is in, however slow the machine.
  WebRequest::WaitForAll();
  RunFrames(3);
  // The service reads ASCII only.
  tracking.NormalTrack("Bag/Héros");
  ASSERT_TRUE(RunUntil([&] { return reports.Count() == 1; }));
  const Json page = reports.Items()[0];
  EXPECT_EQ(page["access_key"].AsString(), "k9");
  EXPECT_EQ(page["type"].AsString(), "pageview");
  // The é takes two bytes in UTF-8 but becomes a single question mark, so characters are replaced,
  // not bytes. The prefix page/ is added on the way.
  EXPECT_EQ(page["page"].AsString(), "page/Bag/H?ros");

  // The start makes two reports, the transaction and its item, and the end makes one. With the
  // page seen before that is four.
  tracking.TrackPayStart("o1", "gems60", "Gems", 6, 2);
  tracking.TrackPayDone("success");
  ASSERT_TRUE(RunUntil([&] { return reports.Count() == 4; }));
  std::map<std::string, Json> steps;
  const std::vector<Json> all = reports.Items();
  // The first report is the page, which arrived before the purchase began. The span only refers to
  // the vector, so the copy needs its own name to outlive the loop.
  for (const Json& report : std::span(all).subspan(1)) {
    EXPECT_EQ(report["type"].AsString(), "comerce");
    for (const char* step : {"addTransaction", "addItem", "closePurchase"}) {
      if (!report.Find(step).IsNull()) steps.emplace(step, report[step]);
    }
  }
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps["addTransaction"]["id"].AsString(), "o1");
  EXPECT_EQ(steps["addItem"]["idItem"].AsString(), "gems60");
  EXPECT_EQ(steps["addItem"]["price"].AsInteger(), 6);
  EXPECT_EQ(steps["addItem"]["qty"].AsInteger(), 2);
  // TrackPayDone is given a status and no order: the kit remembers o1 from the start of the
  // payment, so the start has to be reported first.
  EXPECT_EQ(steps["closePurchase"]["id"].AsString(), "o1");
  EXPECT_EQ(steps["closePurchase"]["status"].AsString(), "success");
  ServiceSettings::pageAnalytics = false;
}

// A platform layer that fails to start stops the start-up with its reason.
TEST_F(StartedClient, APlatformLayerThatFailsToStartSaysWhy) {
  // The start-up's own window shows the failure, so it has to exist already.
  ASSERT_TRUE(DynUpdate::msInst);
  SDKService::Instance().OnInitCallback("fail,42");
  RunFrames(2);
  EXPECT_TRUE(DynUpdate::msInst->dlAlertUI->IsActiveSelf());
  const std::string failed = DynUpdate::msInst->errorContent[DynUpdate::kPlatformFailed];
  // The kit's reason after the comma is added to the prepared text with a colon. Without a reason,
  // as in the second answer, the text stands alone.
  EXPECT_TRUE(player.Sees(failed + ":42"));
  SDKService::Instance().OnInitCallback("failed");
  RunFrames(2);
  EXPECT_TRUE(player.Sees(failed));
}

TEST_F(StartedClient, APublisherLoginIsRememberedSafelyUntilItIsRefused) {
  ServiceSettings::accountService = http.Url();
  // The characters & and = have a meaning in a web form. The password arrives whole only if they
  // are escaped on the way.
  std::string password = "a&b=c";
  http.Route("/api/Account/Login", [&](const HttpRequest& request) {
    const bool right = request.parameters.find("Password")->second == password;
    return HttpReply{right ? R"({"IsSuccess":true,"Token":{"userName":"Ann"}})" : R"({"Message":"wrong"})"};
  });
  auto& accounts = VorskSDKManager::Inst();
  accounts.Login("ann", password);
  // The account takes the name that the service returns, Ann, and not the one that was typed, ann.
  // Its login then goes on to the game's login server under that name.
  ASSERT_TRUE(RunUntil([&] { return accounts.uid == "Ann"; }));
  EXPECT_EQ(Json::Parse(server.Expect<ClientLoginReq>().sdkString())["userid"].AsString(), "Ann");
  // The password may be kept in the credential store only; the preferences must not contain it.
  EXPECT_TRUE(!Preferences::Has("vorskpwd") && Credentials::Load("vorskpwd") == password);

  password = "changed";
  // Showing the panel tries the remembered login first. The service now refuses it, which has to
  // forget the way of logging in but keep the typed name for the next attempt.
  accounts.ShowUI();
  EXPECT_TRUE(RunUntil([] { return Preferences::GetInt(VorskSDKManager::kLoginPlatformKey) == 0; }));
  EXPECT_EQ(VorskSDKManager::RememberedName(), "ann");
}

}  // namespace
}  // namespace kelm

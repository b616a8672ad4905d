/*
 * Gathers what the machine and the channel's kit say about the device, and lays it out as a JSON
 * body, as extra fields on a payment order, or as a protocol message. Each of these starts from
 * GetLogInfo, so none relies on an earlier answer. The constructor fills in what the client knows
 * by itself, and CreateFromJson then overwrites that with the kit's values.
 */
#include "login/sdk/LogInfo.h"

#include "base/Json.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "login/LoginMgr.h"
#include "login/LoginRet.h"
#include "login/sdk/SDKService.h"
#include "protocol/Login.h"
#include "resources/ABResMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// Some kits escape their channel's name twice, as "\u6e20".
std::string Unescape(const std::string& text) {
  // In quotes the text becomes a JSON string, so the parser undoes the escapes. Text that does not
  // parse that way is returned as it came.
  const Json quoted = Json::TryParse('"' + text + '"');
  return quoted.IsNull() ? text : quoted.AsString();
}

}  // namespace

// The version stays empty while ABResMgr does not exist. The height comes first: a screen 1920
// wide and 1080 high gives "1080X1920".
LogInfo::LogInfo()
    : udid(Device::Facts().uniqueId),
      app_ver(ABResMgr::inst ? ABResMgr::inst->gamever_url : ""),
      device_screen(fmt::format("{}X{}", Screen::Height(), Screen::Width())) {}

LogInfo LogInfo::GetLogInfo() { return CreateFromJson(SDKService::Instance().GetSDKInfo()); }

std::string Utility::PluginGetAppVersion() { return LogInfo::GetLogInfo().app_ver; }

LogInfo LogInfo::CreateFromJson(const std::string& text) {
  LogInfo info;
  if (text.empty()) return info;  // Most channels have nothing to say.
  try {
    // The fields are filled one by one in this order. If reading fails at "udid", the version and
    // address before it are the kit's, and the rest keep the constructor's values.
    const Json json = Json::Parse(SDKService::trimJson(text));
    info.os_ver = json["osversion"].AsString();
    info.mac_addr = json["macaddress"].AsString();
    info.udid = json["udid"].AsString();
    info.app_ver = json["appversionname"].AsString();
    info.app_channel = json["currentchannelname"].AsString();
    // The two numbers are easily mixed up: "currchannel" goes to app_channelid, and
    // "currchannelsub" to channel_id.
    info.app_channelid = static_cast<int32_t>(json["currchannel"].AsInteger());
    info.app_channel_sub = json["currentchannelsubname"].AsString();
    info.channel_id = static_cast<int32_t>(json["currchannelsub"].AsInteger());
    info.network = json["networktype"].AsString();
    info.sdkextension = json["sdkextension"].AsString();
    info.sdkversion = json["sdkversion"].AsString();
    info.imei = json["imei"].AsString();
    const DeviceFacts& device = Device::Facts();
    // Only the maker comes from the kit. As this is set last, the model stays empty if the kit
    // said nothing or its text failed earlier.
    info.device_model = fmt::format("{}_{}_{}_{}_{}_{}", json["maker"].AsString(), device.model, device.processorType,
                                    device.processorCount, device.processorMegahertz, Device::GraphicsName());
  } catch (const std::exception& error) {
    Log::Error("LoginRetInfo json parse error! \n{0}", error.what());
  }
  return info;
}

void LogInfo::GetLogInfoContent(Json& body) {
  const LogInfo info = GetLogInfo();
  // Replaces the whole body, whereas GetChargeLogInfoContent adds to the order it is given.
  body = Json::Object({{"os_name", info.os_name},
                       {"os_ver", info.os_ver},
                       {"mac_addr", info.mac_addr},
                       {"udid", info.udid},
                       {"app_channel", info.app_channel_sub.value_or("")},
                       {"app_ver", info.app_ver},
                       {"network", info.network},
                       {"platform_tag", info.platform_tag},
                       {"group_id", info.group_id},
                       {"channel_id", info.channel_id},
                       {"filename", "Activation"}});
}

void LogInfo::GetChargeLogInfoContent(Json& order) {
  const LogInfo info = GetLogInfo();
  // Before any login a default LoginRet stands in, so the order still gets all its fields.
  const LoginRet login = GlobalSettings::LoginDetailInfo ? *GlobalSettings::LoginDetailInfo : LoginRet();
  // The player is dereferenced below, so a role must be loaded by now.
  const auto& player = GameData::Inst().m_playerProperty;
  order.Set("userid", login.userId);
  order.Set("username", login.userName);
  order.Set("channelid", info.app_channelid);
  order.Set("subchannelid", info.channel_id);
  order.Set("rolename", player->name);
  order.Set("rolelevel", player->level());
  order.Set("servername", LoginMgr::Inst().CurSrvName());
  order.Set("token", login.sessionId);
  order.Set("sdkversion", info.sdkversion);
  order.Set("device", Device::Facts().model);
  order.Set("osversion", info.os_ver);
  order.Set("imei", info.imei);
  order.Set("sdkextension", info.sdkextension);
  order.Set("packageversion", info.app_ver);
}

ClientToLogInfoProto LogInfo::GetLogInfoProto() {
  const LogInfo info = GetLogInfo();
  ClientToLogInfoProto proto;
  proto.set_os_name(info.os_name);
  proto.set_os_ver(info.os_ver);
  proto.set_mac_addr(info.mac_addr);
  proto.set_udid(info.udid);
  proto.set_device_model(info.device_model);
  proto.set_group_id(info.group_id);
  proto.set_channel_id(info.channel_id);
  proto.set_network(info.network);
  proto.set_app_ver(info.app_ver);
  proto.set_device_screen(info.device_screen);
  proto.set_platform_tag(info.platform_tag);
  // Without a sub-channel name the field stays unset, not empty.
  if (info.app_channel_sub) proto.set_app_channel(Unescape(*info.app_channel_sub));
  return proto;
}

}  // namespace kelm

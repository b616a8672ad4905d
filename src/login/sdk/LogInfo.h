// What the channel's kit and the machine say about the device, for logs, the gate login and payment orders.
#pragma once

#include <optional>
#include <string>

#include "protocol/Forward.h"

namespace kelm {

class Json;

struct LogInfo {
  LogInfo();

  // Asks the kit afresh.
  static LogInfo GetLogInfo();
  // Keeps what it has read if the text turns out damaged.
  static LogInfo CreateFromJson(const std::string& text);

  static void GetLogInfoContent(Json& body);
  static void GetChargeLogInfoContent(Json& order);
  static ClientToLogInfoProto GetLogInfoProto();

  std::string os_name = "android";
  std::string os_ver;
  std::string mac_addr;
  std::string udid;
  std::string device_model;
  int32_t group_id = 2;
  int32_t channel_id = 0;  // The sub-channel.
  std::string app_channel;
  std::string app_ver;
  std::string platform_tag = "velko";
  std::string network;
  std::string device_screen;
  int32_t app_channelid = 0;
  std::optional<std::string> app_channel_sub;
  std::string imei;
  std::string sdkextension;
  std::string sdkversion;
};

namespace Utility {

// As the channel's kit reports it, or else as the package does.
std::string PluginGetAppVersion();

}  // namespace Utility
}  // namespace kelm

/*
 * Holds the native calls that both phone variants make in the same way. The subclass names the
 * receiver through NativeTarget, and Call sends method and arguments there; CallKit adds the check
 * for the developer channel.
 */
#include "login/sdk/SDKService_Phone.h"

#include "base/Json.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "login/sdk/Channel.h"
#include "login/sdk/VorskSDKManager.h"

namespace kelm {

void SDKService_Phone::Init() {
  // typeid of the object itself gives the class at run time, so the log names the concrete
  // variant.
  Log::Info("init in {0}!", TypeName(typeid(*this)));
  Call("SDKServiceInit");
}

void SDKService_Phone::SubmitExtendData(const RoleReport& role) {
  // The creation time is sent as text, but isCreate stays a JSON boolean.
  SubmitExtendData(Json::Object({{"serverId", role.serverId},
                                 {"serverName", role.serverName},
                                 {"roleId", role.roleId},
                                 {"roleName", role.roleName},
                                 {"roleLevel", role.roleLevel},
                                 {"isCreate", role.isCreateRole},
                                 {"roleCreateTime", std::to_string(role.createTime)}})
                       .Text());
}

void SDKService_Phone::SubmitExtendData(const std::string& json) {
  Log::Info("SubmitExtendData platform {0}", GlobalSettings::platformType);
  CallKit("SDKServiceSubmitExtendData", {json});
}

void SDKService_Phone::Call(const char* method, std::vector<NativeValue> arguments) const {
  NativeBridge::Call(NativeTarget(), method, std::move(arguments));
}

void SDKService_Phone::CallKit(const char* method, std::vector<NativeValue> arguments) const {
  if (!Channel::Is(Channel::kDeveloper)) Call(method, std::move(arguments));
}

void SDKService_Phone::LoginWithPublisher(int platform) const {
  // Platform 2 goes to the native kit, while 0 and 1 go to the manager, which may log in with
  // remembered credentials instead of showing its window.
  if (platform > 1) return Call("SDKServiceLogin_Platform", {platform});
  VorskSDKManager::Inst().ShowUI();
}

}  // namespace kelm

// A phone's native layer for tests: it records every call, and answers as the test has told it to.
//
//   auto phone = ScriptedPhone::Install(PlatformKind::Android);
//   phone->Answer("getRomPath", "/data/app/base.apk");
//   phone->CallBack("SDKServiceLogin", "SDKService", "OnLoginCallback", R"({"userid":"7"})");
#pragma once

#include <map>

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"

namespace kelm {

class ScriptedPhone : public NativeLayer {
 public:
  using Script = std::function<NativeValue(const NativeCall&)>;

  static std::shared_ptr<ScriptedPhone> Install(PlatformKind platform);

  // A method without a script does nothing and answers nothing.
  void On(const std::string& method, Script script);
  void Answer(const std::string& method, NativeValue answer);
  void CallBack(const std::string& method, std::string receiver, std::string callback, std::string argument);

  std::vector<NativeCall> CallsOf(const std::string& method) const;

  NativeValue Invoke(const NativeCall& call) override;

 private:
  std::map<std::string, Script> m_scripts;
  std::vector<NativeCall> m_calls;
};

}  // namespace kelm

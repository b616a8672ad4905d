/*
 * Stands in for a phone's native layer. Install sets the platform and hands the phone to
 * NativeBridge; Invoke then records a call and runs the script kept under its method name. Answer
 * and CallBack are scripts made ready through On.
 */
#include "tests/support/ScriptedPhone.h"

#include <algorithm>

namespace kelm {

std::shared_ptr<ScriptedPhone> ScriptedPhone::Install(PlatformKind platform) {
  auto phone = std::make_shared<ScriptedPhone>();
  Application::SetPlatform(platform);
  NativeBridge::Install(phone);
  return phone;
}

// A later script for the same method replaces the earlier one.
void ScriptedPhone::On(const std::string& method, Script script) { m_scripts[method] = std::move(script); }

void ScriptedPhone::Answer(const std::string& method, NativeValue answer) {
  On(method, [=](const NativeCall&) { return answer; });
}

void ScriptedPhone::CallBack(const std::string& method, std::string receiver, std::string callback,
                             std::string argument) {
  On(method, [=](const NativeCall&) {
    // Sent while the native call is still running, before it returns its empty value.
    NativeBridge::Send(receiver, callback, argument);
    return NativeValue();
  });
}

std::vector<NativeCall> ScriptedPhone::CallsOf(const std::string& method) const {
  std::vector<NativeCall> calls;
  std::ranges::copy_if(m_calls, std::back_inserter(calls),
                       [&](const NativeCall& call) { return call.method == method; });
  return calls;
}

NativeValue ScriptedPhone::Invoke(const NativeCall& call) {
  // Recorded before the script runs, so a script that asks CallsOf finds its own call there.
  m_calls.push_back(call);
  const auto script = m_scripts.find(call.method);
  return script != m_scripts.end() ? script->second(call) : NativeValue();
}

}  // namespace kelm

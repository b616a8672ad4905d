// Everything that needs a phone (channel kits, notifications, permissions, the installer) is called by name through
// this bridge, and answers by calling a named method of a named receiver with one text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace kelm {

using NativeValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

struct NativeCall {
  std::string target;  // a class name, NativeBridge::kActivity or NativeBridge::kExports
  std::string method;  // or the name of a static field
  std::vector<NativeValue> arguments;
};

// There is no native layer, or it has no such method.
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a phone build installs. The desktop has none.
class NativeLayer {
 public:
  virtual ~NativeLayer() = default;
  virtual NativeValue Invoke(const NativeCall& call) = 0;
};

namespace NativeBridge {

inline constexpr char kActivity[] = "currentActivity";  // the Android application's activity
inline constexpr char kExports[] = "exports";           // the functions of the iOS layer

void Install(std::shared_ptr<NativeLayer> layer);
bool IsAvailable();

// Throws NativeError.
NativeValue Call(std::string target, std::string method, std::vector<NativeValue> arguments = {});

// Call<std::string>(kActivity, "getRomPath"). Also throws when the answer is of another type.
template <class Result>
Result Call(std::string target, const std::string& method, std::vector<NativeValue> arguments = {}) {
  const NativeValue answer = Call(std::move(target), method, std::move(arguments));
  if (const auto* result = std::get_if<Result>(&answer)) return *result;
  throw NativeError("native method " + method + " answered with the wrong type");
}

// Makes a method callable from the native side, in place of an earlier one of that name.
void Expose(const std::string& receiver, const std::string& method, std::function<void(const std::string&)> handler);
void Withdraw(const std::string& receiver);

// The native side's call, from any thread. It is delivered on the main thread when the next frame begins.
void Send(std::string receiver, std::string method, std::string argument);
void Deliver();

}  // namespace NativeBridge
}  // namespace kelm

/*
 * Carries calls both ways between the game and the installed native layer. Outgoing calls go
 * straight to the layer and return its answer; incoming ones wait in the inbox until Deliver looks
 * up their handler by receiver and method. The mutex guards the inbox alone, so the layer and the
 * handlers must not be changed from other threads.
 */
#include "engine/platform/NativeBridge.h"

#include <map>
#include <mutex>
#include <utility>

#include "base/Fault.h"
#include "engine/scene/FrameLoop.h"

namespace kelm::NativeBridge {
namespace {

struct Callback {
  std::string receiver;
  std::string method;
  std::string argument;
};

using Handler = std::function<void(const std::string&)>;

std::shared_ptr<NativeLayer> installedLayer;
std::map<std::pair<std::string, std::string>, Handler> handlers;  // by receiver and method

std::mutex inboxMutex;
std::vector<Callback> inbox;

const FrameTask kDeliverCallbacks(FramePhase::Input, &Deliver);

std::vector<Callback> TakeInbox() {
  // The lock is held just for the swap, not while handlers run. A handler may therefore call Send
  // without a deadlock; its callback waits for the next Deliver.
  const std::lock_guard lock(inboxMutex);
  return std::exchange(inbox, {});
}

// The argument may be a login token, so it is never logged.
void Dispatch(const Callback& callback) {
  const auto found = handlers.find({callback.receiver, callback.method});
  if (found == handlers.end()) {
    LogError("The native layer called {}.{}, which does not exist", callback.receiver, callback.method);
    return;
  }
  const Handler handler = found->second;  // it may withdraw itself
  Guarded("native callback " + callback.method, [&] { handler(callback.argument); });
}

}  // namespace

void Install(std::shared_ptr<NativeLayer> layer) { installedLayer = std::move(layer); }
bool IsAvailable() { return installedLayer != nullptr; }

NativeValue Call(std::string target, std::string method, std::vector<NativeValue> arguments) {
  if (!installedLayer) throw NativeError("there is no native layer to call " + target + "." + method + " on");
  return installedLayer->Invoke({std::move(target), std::move(method), std::move(arguments)});
}

void Expose(const std::string& receiver, const std::string& method, Handler handler) {
  handlers[{receiver, method}] = std::move(handler);
}

void Withdraw(const std::string& receiver) {
  // Drops the receiver's methods together. Callbacks for it that are still in the inbox are then
  // logged as unknown and dropped.
  std::erase_if(handlers, [&](const auto& entry) { return entry.first.first == receiver; });
}

void Send(std::string receiver, std::string method, std::string argument) {
  const std::lock_guard lock(inboxMutex);
  inbox.push_back({std::move(receiver), std::move(method), std::move(argument)});
}

void Deliver() {
  for (const Callback& callback : TakeInbox()) Dispatch(callback);
}

}  // namespace kelm::NativeBridge

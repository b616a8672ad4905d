#include "resources/download/ABDownloadThread.h"

#include <pthread.h>

namespace kelm {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMostServed = 20;
constexpr auto kThrottleInterval = 21ms;
// Short enough to notice a cancelled loader or the end of a retry pause.
constexpr auto kBusyWait = 20ms;
constexpr auto kIdleWait = 1h;

// Made on first use, so that it is taken down before the libraries that its thread calls.
std::unique_ptr<ABDownloadThread>& Instance() {
  static std::unique_ptr<ABDownloadThread> inst;
  return inst;
}

}  // namespace

void ABDownloadThread::open() {
  auto worker = std::make_unique<ABDownloadThread>();
  Instance() = std::move(worker);
}

void ABDownloadThread::close() { Instance().reset(); }

void ABDownloadThread::Add(Ptr<file_wwwloader> loader) {
  if (!Instance()) Fail("the download thread is not open");
  ABDownloadThread& self = *Instance();
  const std::lock_guard lock(self.m_queueMutex);
  self.queue.push_back(std::move(loader));
  self.m_pump.Wake();
}

ABDownloadThread::ABDownloadThread() : thread([this](const std::stop_token& stop) { loop(stop); }) {}

ABDownloadThread::~ABDownloadThread() {
  thread.request_stop();
  m_pump.Wake();
  thread.join();
  for (const auto& loader : queue) loader->destroy();
}

void ABDownloadThread::loop(const std::stop_token& stop) {
  pthread_setname_np(pthread_self(), "ABDownload");
  while (!stop.stop_requested()) {
    const Loaders loaders = OpenLoaders();
    if (loaders.empty()) {
      m_pump.Turn(kIdleWait);
      rcv_interval_pre = std::chrono::steady_clock::now();
    } else if (!Serve(loaders)) {
      Throttle();
      m_pump.Turn(kBusyWait);
    }
  }
}

ABDownloadThread::Loaders ABDownloadThread::OpenLoaders() {
  Loaders open;
  Loaders dropped;
  std::unique_lock lock(m_queueMutex);
  for (const auto& loader : queue) (loader->isDone ? dropped : open).push_back(loader);
  queue = open;
  lock.unlock();
  std::ranges::reverse(open);
  for (const auto& loader : dropped) loader->destroy();
  return open;
}

bool ABDownloadThread::Serve(const Loaders& loaders) {
  // Two bundles with equal bytes have one file, so they take turns.
  const auto isFileBusy = [&](const file_wwwloader& waiting) {
    return std::ranges::any_of(
        loaders, [&](const auto& other) { return other->IsTransferring() && other->targetfile == waiting.targetfile; });
  };
  bool anyFinished = false;
  for (size_t i = 0; i < loaders.size(); ++i) {
    file_wwwloader& loader = *loaders[i];
    if (loader.IsTransferring() || (i < kMostServed && !isFileBusy(loader))) loader.update(m_pump);
    anyFinished |= loader.isDone;
  }
  return anyFinished;
}

void ABDownloadThread::Throttle() {
  const auto elapsed = std::chrono::steady_clock::now() - rcv_interval_pre;
  if (elapsed < kThrottleInterval) return;
  // Capped, since the clock may have jumped over a suspension.
  if (limit_load) std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(elapsed / 2, 100ms));
  rcv_interval_pre = std::chrono::steady_clock::now();
}

}  // namespace kelm

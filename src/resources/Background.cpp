/*
 * Counts the work in progress under one mutex, so that AwaitAll can sleep until the count is zero
 * or its time is up.
 */
#include "resources/Background.h"

#include <condition_variable>
#include <mutex>

namespace kelm {
namespace {

std::mutex mutex;
std::condition_variable ended;
int running = 0;

}  // namespace

BackgroundThreads::Running::Running() {
  const std::lock_guard lock(mutex);
  ++running;
}

BackgroundThreads::Running::~Running() {
  const std::lock_guard lock(mutex);
  --running;
  ended.notify_all();
}

bool BackgroundThreads::AwaitAll(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex);
  // The condition is tested before any waiting, so with nothing running this returns true at once.
  return ended.wait_for(lock, patience, [] { return running == 0; });
}

}  // namespace kelm

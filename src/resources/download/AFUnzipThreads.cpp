/*
 * Spreads unpack tasks over a few workers, each with its own queue, mutex and thread. add_task
 * queues a task and signals the worker, whose loop then works through its queue from the front. A
 * finished task leaves the queue only after its file is in place, so the counts include the one in
 * progress.
 */
#include "resources/download/AFUnzipThreads.h"

#include "base/Fault.h"
#include "base/Zip.h"
#include "engine/platform/Device.h"
#include "resources/storage/ResFiles.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds kFullPause(10);

// A deque, since a worker holds a mutex and its thread keeps `this`, so it must not move.
std::deque<AFUnzipThreads> threads;

int WorkersFor(int processors) {
  if (processors <= 3) return 2;
  return processors <= 5 ? 4 : 5;
}

}  // namespace

void AFUnzipThreads::open() {
  close();
  for (int left = WorkersFor(Device::Facts().processorCount); left > 0; --left) threads.emplace_back();
}

void AFUnzipThreads::close() { threads.clear(); }

void AFUnzipThreads::add_task(task rt) {
  if (threads.empty()) Fail("the unpack threads are not open");
  for (;; std::this_thread::sleep_for(kFullPause)) {
    // Outstanding takes the worker's mutex itself, so the choice is made before the lock below.
    AFUnzipThreads& best = *std::ranges::min_element(threads, {}, &AFUnzipThreads::Outstanding);
    const std::lock_guard lock(best.m_mutex);
    // A full worker is woken as well, or one that rests on a failed task would never make room.
    best.Signal();
    if (std::ssize(best.load_queue) >= load_queue_len) continue;
    best.load_queue.push_back(std::move(rt));
    return;
  }
}

bool AFUnzipThreads::all_cmpt() { return std::ranges::all_of(threads, &AFUnzipThreads::bcmpt); }

int AFUnzipThreads::remain_count() {
  int count = 0;
  for (const AFUnzipThreads& worker : threads) count += worker.Outstanding();
  return count;
}

std::vector<uint8_t> AFUnzipThreads::LZMAUnZipFile(ByteSpan datas) { return DecodeLzma(datas); }

AFUnzipThreads::AFUnzipThreads() : thread([this] { loop(); }) {}

AFUnzipThreads::~AFUnzipThreads() {
  const std::lock_guard lock(m_mutex);
  bexit = true;
  resume.notify_one();
}

bool AFUnzipThreads::bcmpt() const { return Outstanding() == 0; }

int AFUnzipThreads::Outstanding() const {
  const std::lock_guard lock(m_mutex);
  return static_cast<int>(load_queue.size());
}

void AFUnzipThreads::Signal() {
  m_signalled = true;
  resume.notify_one();
}

// A task that fails stays first, and is tried again at the next signal.
void AFUnzipThreads::loop() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    resume.wait(lock, [this] { return m_signalled || bexit; });
    // A signal still pending at exit is served first, so the queue gets one more pass before the
    // thread ends.
    if (!std::exchange(m_signalled, false)) return;
    while (!load_queue.empty()) {
      // The reference outlives the unlock: push_back on a deque leaves it valid, and only this
      // thread pops.
      const task& work = load_queue.front();
      lock.unlock();
      const bool unpacked = Unpack(work);
      lock.lock();
      if (!unpacked) break;
      load_queue.pop_front();
    }
  }
}

bool AFUnzipThreads::Unpack(const task& work) {
  return Guarded(work.targetfpath, [&] {
    // Unpacked under a draft name, so a failed write leaves no partial file at the target.
    const std::string draft = work.targetfpath + ".tmp";
    ResFiles::fwrite(draft, LZMAUnZipFile(work.datas));
    ResFiles::fmove(draft, work.targetfpath);
  });
}

}  // namespace kelm

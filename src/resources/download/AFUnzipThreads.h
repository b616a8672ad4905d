// A pool of threads that unpack LZMA data into files. Its static side is for one thread at a time.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/Bytes.h"

namespace kelm {

class AFUnzipThreads {
 public:
  struct task {
    std::string targetfpath;
    std::vector<uint8_t> datas;
  };

  static constexpr int load_queue_len = 200;

  static void open();
  // Returns once the workers have done what they can of their tasks.
  static void close();
  // Goes to the worker with the fewest tasks, and blocks while all of them are full.
  static void add_task(task rt);
  static bool all_cmpt();
  static int remain_count();
  static std::vector<uint8_t> LZMAUnZipFile(ByteSpan datas);

  AFUnzipThreads();
  ~AFUnzipThreads();

  bool bcmpt() const;

 private:
  int Outstanding() const;
  void Signal();
  void loop();
  static bool Unpack(const task& work);

  mutable std::mutex m_mutex;
  std::condition_variable resume;
  bool m_signalled = false;
  bool bexit = false;
  std::deque<task> load_queue;  // The first is the one being worked on.
  std::jthread thread;
};

}  // namespace kelm

// The one thread on which all bundles are transferred, side by side.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "base/Ptr.h"
#include "resources/download/FileLoader.h"
#include "resources/download/HttpStream.h"

namespace kelm {

class ABDownloadThread {
 public:
  using file_wwwloader = kelm::file_wwwloader;

  static void open();
  // Drops every transfer, and returns once the thread has ended.
  static void close();
  static void Add(Ptr<file_wwwloader> loader);

  // Makes the thread rest a third of its time, to leave the network to the game.
  static inline std::atomic<bool> limit_load = false;

  ABDownloadThread();
  ~ABDownloadThread();

 private:
  using Loaders = std::vector<Ptr<file_wwwloader>>;

  void loop(const std::stop_token& stop);
  // Newest first, without those that are done.
  Loaders OpenLoaders();
  // True if one of them has finished.
  bool Serve(const Loaders& loaders);
  void Throttle();

  HttpPump m_pump;
  std::mutex m_queueMutex;
  Loaders queue;
  std::chrono::steady_clock::time_point rcv_interval_pre;
  std::jthread thread;
};

}  // namespace kelm

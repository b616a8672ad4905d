// The real client, standing in the town. A process can start it only once, so all benchmarks share this one.
#pragma once

#include "tests/support/InWorld.h"

namespace kelm {

class BenchClient : public InWorld {
 public:
  static BenchClient& Get() {
    static BenchClient& client = *new BenchClient;
    return client;
  }

  using InWorld::Await;
  using InWorld::server;

 private:
  BenchClient();

  void TestBody() override {}
};

}  // namespace kelm

// kelm-fuzz: hands libFuzzer's inputs to the target that KELM_FUZZ_TARGET names.
#include <cstdint>
#include <cstdlib>

#include "base/Fault.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Isolation.h"

static kelm::FuzzTarget target;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("KELM_FUZZ_TARGET");
  // Looked up with contains first, since operator[] below would insert a null target for an
  // unknown name.
  if (!name || !kelm::FuzzTargets().contains(name)) {
    for (const auto& [known, _] : kelm::FuzzTargets()) fmt::print("KELM_FUZZ_TARGET={}\n", known);
    std::exit(EXIT_FAILURE);
  }
  target = kelm::FuzzTargets()[name];
  kelm::IsolateFromUser();
  kelm::SetLogPrinting(false);
  return 0;
}

// The view covers libFuzzer's own buffer, which has no terminating zero and must not be kept after
// the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target({reinterpret_cast<const char*>(data), size});
  return 0;
}

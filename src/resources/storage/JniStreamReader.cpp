#include "resources/storage/JniStreamReader.h"

#include "base/Fault.h"
#include "engine/platform/NativeBridge.h"

namespace kelm::JniStreamReader {
namespace {

constexpr char kLauncherClass[] = "com.vorsk.kelm.Lanucher";
constexpr int64_t kTransferBytes = 1 << 20;
constexpr size_t kInitialCapacity = 20 << 20;

// Kept from one file to the next, so that it seldom grows.
std::optional<std::string> ms;

}  // namespace

void create() {
  NativeBridge::Call(kLauncherClass, "msthis");
  ms.emplace().reserve(kInitialCapacity);
}

void clear() { ms.reset(); }

// The bridge passes no buffers: a read is asked for a size, and answers with the bytes or, at the end, a number.
std::string read_file(const std::string& fpath) {
  if (!ms) Fail("JniStreamReader has not been created");
  ms->clear();
  NativeBridge::Call(kLauncherClass, "stream_open", {fpath});
  for (;;) {
    const NativeValue answer = NativeBridge::Call(kLauncherClass, "stream_read2", {kTransferBytes});
    const auto* bytes = std::get_if<std::string>(&answer);
    if (!bytes) break;
    *ms += *bytes;
  }
  NativeBridge::Call(kLauncherClass, "stream_close");
  return *ms;
}

void java_gc() { NativeBridge::Call("java.lang.System", "gc"); }

}  // namespace kelm::JniStreamReader

// Signs a Lua script with the private key in the file that KELM_SCRIPT_KEY names.
#include "base/Fault.h"
#include "base/Signature.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

void BuildScript(PackJob& job) {
  const char* keyFile = std::getenv("KELM_SCRIPT_KEY");
  if (!keyFile) Fail("a script must be signed: set KELM_SCRIPT_KEY to the file of a private key (see docs/scripts.md)");
  const std::string key = job.Read(std::filesystem::absolute(keyFile));
  job.Write(job.SourceAs(".bytes"), Signature::Sign(job.Read(job.Source()), key));
}

const ContentBuilder kScripts({.extension = ".lua", .build = &BuildScript});

}  // namespace
}  // namespace kelm

// kelm-pack: turns the sandbox's readable content into what the client loads.
#include "base/Fault.h"
#include "tools/pack/core/Packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: kelm-pack <project folder> <output folder>\n");
    return EXIT_FAILURE;
  }
  const std::filesystem::path project = std::filesystem::absolute(argv[1]);
  const kelm::PackFolders folders{project, project / "sandbox/content", std::filesystem::absolute(argv[2])};
  kelm::PackSummary summary;
  if (!kelm::Guarded("kelm-pack", [&] { summary = kelm::Pack(folders); }) || summary.errors > 0) return EXIT_FAILURE;
  fmt::print("{} assets, {} jobs run\n", summary.assets, summary.jobsRun);
}

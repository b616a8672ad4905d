/*
 * Runs Pack on a scratch folder with a tiny builder of its own, and counts jobs and errors to show
 * what a repeated run does again.
 */
#include "tools/pack/core/Packer.h"

#include "base/Files.h"
#include "base/Text.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

// Reading _end through the job ties the output to that file as well: "a" and "!" give "A!", and
// the later "!!" makes the job run again.
void BuildShout(PackJob& job) { job.Write(job.SourceAs(".txt"), ToUpper(job.Read(job.Source()) + job.Read("_end"))); }

const ContentBuilder kShouts({.extension = ".shout", .build = &BuildShout});

class Packing : public EngineTest {
 protected:
  Packing() { PackFinisher::All().clear(); }
  void Write(const char* path, std::string_view text) { Files::WriteAtomically(folders.sources / path, text); }

  PackFolders folders{SourceFolder(), ScratchFolder() / "in", ScratchFolder() / "out"};
};

TEST_F(Packing, DoesOnlyWhatChanged) {
  Write("a.shout", "a");
  Write("b.txt", "b");
  Write("_end", "!");
  EXPECT_EQ(Pack(folders).jobsRun, 2);
  EXPECT_EQ(Pack(folders).jobsRun, 0);

  Write("_end", "!!");
  std::filesystem::remove(folders.sources / "b.txt");
  EXPECT_EQ(Pack(folders).jobsRun, 1);
  EXPECT_EQ(Files::ReadText(folders.Assets() / "a.txt"), "A!!");
  EXPECT_FALSE(exists(folders.Assets() / "b.txt"));
}

TEST_F(Packing, RefusesABadTemplateOnEveryRun) {
  Write("Town.scene", "<node>\n<node with='Nonsense'/></node>");
  // The second run must complain too: a failed job may not count as up to date.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Pack(folders).errors, 1);
    EXPECT_TRUE(Logged("Town.scene:2: there is no component \"Nonsense\""));
  }
}

}  // namespace
}  // namespace kelm

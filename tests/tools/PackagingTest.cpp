/*
 * Packs a small source folder into a scratch output, edits the sources, packs again, and compares
 * the two version lists and the files on disk. The order matters: `before` is read ahead of the
 * edits, and its checksums later serve to look for leftovers of the first run.
 */
#include "base/Files.h"
#include "resources/storage/ResFiles.h"
#include "resources/storage/VersionList.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/core/Packer.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

TEST(Packaging, ShipsWhatTheInterfaceNeedsAndRedoesOnlyWhatChanged) {
  const PackFolders folders{SourceFolder(), ScratchFolder() / "sources", ScratchFolder() / "output"};
  const auto pack = [&] {
    EXPECT_EQ(Pack(folders).errors, 0);
    return ab_vlist::read((folders.output / "package/r.vlist").string())->todict();
  };
  Files::WriteAtomically(folders.sources / "UI/Bag.xml", "<node><node from='Effect/Glow'/></node>");
  Files::WriteAtomically(folders.sources / "Effect/Glow.xml", "<node/>");
  Files::WriteAtomically(folders.sources / "Effect/Spark.xml", "<node/>");
  Files::WriteAtomically(folders.sources / "Config/json/1.json", "{}");
  Files::WriteAtomically(folders.sources / "Config/json/2.json", "{}");
  const auto before = pack();
  EXPECT_THAT(before["bundles/ui/bag.bundle"].deps, testing::ElementsAre("bundles/effect/glow.bundle"));
  EXPECT_EQ(before["bundles/config/placements.bundle"].assets.Count(), 2);
  // Glow is there because Bag.xml refers to it; Spark, which no source refers to, stays out of the
  // minimum set.
  EXPECT_THAT(ResFiles::FileNamesIn(folders.output / "minimum/bundles/effect"), testing::ElementsAre("glow.bundle"));

  const fs::path bag = folders.output / "package/bundles/ui/bag.bundle";
  // Dated back an hour, the bundle would show a rewrite by the second run even where file times
  // are coarse.
  const auto longAgo = fs::last_write_time(bag) - std::chrono::hours(1);
  fs::last_write_time(bag, longAgo);
  Files::WriteAtomically(folders.sources / "Effect/Glow.xml", "<node name='brighter'/>");
  fs::remove(folders.sources / "Effect/Spark.xml");
  const auto after = pack();
  EXPECT_EQ(fs::last_write_time(bag), longAgo);
  EXPECT_EQ(ResFiles::calc_file_md5(folders.output / "package/bundles/effect/glow.bundle"),
            after["bundles/effect/glow.bundle"].md5);
  // The archive's name holds the checksum of its content, so the old checksum finds the outdated
  // archive, which the second run must have removed.
  EXPECT_FALSE(
      fs::exists(folders.output / "service/android/ab/nn" / (before["bundles/effect/glow.bundle"].md5 + ".zip")));
  EXPECT_FALSE(fs::exists(folders.output / "package/bundles/effect/spark.bundle"));
}

}  // namespace
}  // namespace kelm

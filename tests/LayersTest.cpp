/*
 * Runs scripts/check-layers on small source trees written into the scratch folder and reads its
 * verdict from the exit status, where zero means accepted. Each case starts by deleting src, so
 * that a file from the case before cannot sway the result.
 */
#include "base/Files.h"
#include "tests/support/EngineTest.h"

namespace kelm {

TEST(Layers, AnUpwardIncludeIsRefused) {
  const auto passes = [](const char* file, const char* included) {
    std::filesystem::remove_all(ScratchFolder() / "src");
    // The included file is not written, so the verdict has to come from the two paths alone.
    Files::WriteAtomically(ScratchFolder() / file, fmt::format("#include \"{}\"\n", included));
    const auto script = SourceFolder() / "scripts/check-layers";
    return std::system(fmt::format("'{}' '{}' >/dev/null", script.string(), ScratchFolder().string()).c_str()) == 0;
  };
  EXPECT_TRUE(passes("src/net/A.h", "core/Log.h"));
  EXPECT_FALSE(passes("src/engine/scene/A.cpp", "core/Log.h"));
  EXPECT_FALSE(passes("src/net/A.h", "ui/framework/IWin.h"));
  EXPECT_FALSE(passes("src/app/A.h", "sandbox/server/A.h"));
}

TEST(Layers, AnotherFeaturesWindowIsKnownByItsClassWhereverItSits) {
  const auto passes = [](const char* included, const char* declared) {
    std::filesystem::remove_all(ScratchFolder() / "src");
    Files::WriteAtomically(ScratchFolder() / "src/features/b" / included, declared);
    Files::WriteAtomically(ScratchFolder() / "src/features/a/A.cpp",
                           fmt::format("#include \"features/b/{}\"\n", included));
    const auto script = SourceFolder() / "scripts/check-layers";
    return std::system(fmt::format("'{}' '{}' >/dev/null", script.string(), ScratchFolder().string()).c_str()) == 0;
  };
  EXPECT_TRUE(passes("BMgr.h", "class BMgr : public ISingleton<BMgr> {};"));
  EXPECT_TRUE(passes("windows/BParam.h", "class BParam : public IWinParam {};"));
  // The folder decides nothing: BParam.h passes above from inside windows, while BUI.h is refused
  // from topic because of its base class.
  for (const char* base : {"IWin", "SBasePanel", "BaseTipsUi"}) {
    EXPECT_FALSE(passes("topic/BUI.h", fmt::format("class BUI : public {} {{}};", base).c_str())) << base;
  }
}

}  // namespace kelm

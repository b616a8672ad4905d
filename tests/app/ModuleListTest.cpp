// What the end of a map's load tells the modules.
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "update/SubPackageMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using Schedule = download_listener::e_schedule;

class MapLoads : public InWorld {
 protected:
  static constexpr int kTown = 100001;
  static constexpr int kVale = 100002;

  // Returns once the load of the other map is under way.
  void SetOutFor(int map) {
    world.Transfer(map, {60, 0, 52});
    Await("the load", [&] { return scene.IsLoading(); });
  }
  void Arrive(int map) {
    Await("the map", [&] { return scene.m_sceneID == map && scene.IsLoadComplete() && !scene.IsLoading(); });
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  SceneMgr& scene = SceneMgr::Inst();
};

// A pause of the rest of a minimum install in the middle of a map's load gives up what that load still lacks; once
// the map is there, a bundle that the next load lacks waits for the player's word again.
TEST_F(MapLoads, ALoadGivenUpByAPauseLeavesTheNextLoadToAsk) {
  SubPackageMgr& package = SubPackageMgr::Inst();
  package.isMiniPackage = true;
  SubPackageDownloadLsn& single = *package.onePackageDLLsn;

  SetOutFor(kVale);
  package.PauseDownload(true);
  single.OutBegin(1000);
  EXPECT_EQ(single.schedule, Schedule::abort) << "the load under way is given up";
  EXPECT_FALSE(package.IsOpenPackage());
  Arrive(kVale);

  SetOutFor(kTown);
  single.OutBegin(1000);
  EXPECT_EQ(single.schedule, Schedule::pause);
  EXPECT_TRUE(package.IsOpenPackage()) << "the next load asks";
  Arrive(kTown);
}

}  // namespace
}  // namespace kelm

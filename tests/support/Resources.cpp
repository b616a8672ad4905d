/*
 * Starts the packed content for a test and loads from it by running frames until an answer has
 * come. StartResources sets the package folder, waits for ABResMgr to report completion, and only
 * then initialises ResMgr and hooks its update into the frame loop. UsePackage changes the same
 * package folder.
 */
#include "tests/support/Resources.h"

#include "app/Game.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "resources/ABResMgr.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// Asks anew in each frame, so ticking passes to a Game that is created later and ResMgr is not
// updated twice.
void TickResources() {
  if (!Game::Instance) ResMgr::Inst().Update();
}

}  // namespace

void StartResources() { StartResources(BuildFolder() / "content/package"); }

void StartResources(const fs::path& package) {
  Application::SetPackageFolder(package);
  // Shared with the callback, which may outlive this call if the wait fails.
  const auto ready = New<bool>(false);
  ABResMgr::init()->updates([ready](float, bool complete, errcode) { *ready = complete; }, ABResMgr::kFullPriority);
  if (!RunUntil([&] { return *ready; })) Fail("the package at {} does not start", package.string());
  ResMgr::Inst().Init();
  FrameLoop::At(FramePhase::Update) += &TickResources;
}

Any LoadAndWait(const std::string& path, ABType type) {
  // The optional tells "no answer yet" from an answer that is itself empty.
  const auto answer = New<std::optional<Any>>();
  ResMgr::Inst().Load(type, path, [answer](const std::string&, const Any& resource) { *answer = resource; });
  if (!RunUntil([&] { return answer->has_value(); })) Fail("no answer for {}", path);
  return **answer;
}

void UsePackage(const fs::path& package, const std::string& urls) {
  const fs::path copy = ScratchFolder() / "installed";
  // Leftovers of an earlier call must go, because create_symlink fails on a name that exists.
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (const auto& entry : fs::directory_iterator(package)) fs::create_symlink(entry, copy / entry.path().filename());
  Files::WriteAtomically(copy / ResLocations::kUrlListName, urls);
  Application::SetPackageFolder(copy);
}

}  // namespace kelm

#include "engine/scene/AssetRelease.h"

#include "engine/scene/Asset.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using AssetCache = EngineTest;

// A frame's share of letting go takes at least one asset, stops at its budget, and a later share finishes the work;
// what something still holds stays.
TEST_F(AssetCache, LettingGoWithinABudgetGoesOnWhereItStopped) {
  for (const char* path : {"notes/a", "notes/b", "notes/c", "notes/d"}) Assets::Add(path, New<TextAsset>(path));
  const Ptr<TextAsset> held = Assets::Load<TextAsset>("notes/b");

  int shares = 1;
  while (!Assets::ReleaseUnusedWithin(std::chrono::microseconds(0))) ++shares;
  // One for each of the three, and one that finds none left.
  EXPECT_GE(shares, 4);
  for (const char* path : {"notes/a", "notes/c", "notes/d"}) EXPECT_FALSE(Assets::IsLoaded(path)) << path;
  EXPECT_TRUE(Assets::IsLoaded("notes/b"));
  EXPECT_TRUE(Assets::ReleaseUnusedWithin(std::chrono::microseconds(0)));
}

}  // namespace
}  // namespace kelm

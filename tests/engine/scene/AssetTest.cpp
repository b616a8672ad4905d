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

// Forgetting an asset takes it, and only it, out of the cache.
TEST_F(AssetCache, ForgettingAnAssetTakesOutOnlyThatOne) {
  const Ptr<TextAsset> gone = New<TextAsset>("notes/gone");
  Assets::Add("notes/gone", gone);
  Assets::Add("notes/kept", New<TextAsset>("notes/kept"));
  Assets::Forget(*gone);
  EXPECT_FALSE(Assets::IsLoaded("notes/gone"));
  EXPECT_TRUE(Assets::IsLoaded("notes/kept"));
}

// An asset that holds another, as a template holds its pictures.
struct Holding : Asset {
  Ptr<Asset> held;
};

// Letting one asset go may leave the one it held unused, wherever that one stands in the cache: a share that says it
// is done has let go of the whole chain.
TEST_F(AssetCache, LettingGoFollowsWhatTheLastLetGoHeld) {
  Ptr<Asset> next;
  for (const char* path : {"chain/f", "chain/e", "chain/d", "chain/c", "chain/b", "chain/a"}) {
    const auto holding = New<Holding>();
    holding->held = std::move(next);
    Assets::Add(path, holding);
    next = holding;
  }
  next = nullptr;
  EXPECT_TRUE(Assets::ReleaseUnusedWithin(std::chrono::seconds(10)));
  for (const char* path : {"chain/a", "chain/b", "chain/c", "chain/d", "chain/e", "chain/f"}) {
    EXPECT_FALSE(Assets::IsLoaded(path)) << path;
  }
}

// Only what needs nothing of the main thread, or leaves it the rest, is decoded ahead on a worker: texts, sounds
// and models, not templates.
TEST_F(AssetCache, OnlyDecodersThatNeedNoMainThreadRunElsewhere) {
  for (const auto& [path, anyThread] :
       {std::pair("notes/a.txt", true), std::pair("sound/b.wav", true), std::pair("actors/g.glb", true),
        std::pair("ui/c.xml", false), std::pair("maps/d.scene", false), std::pair("odd/e.unknown", false),
        std::pair("odd/f", false)}) {
    EXPECT_EQ(Assets::DecodesOnAnyThread(path), anyThread) << path;
  }
}

}  // namespace
}  // namespace kelm

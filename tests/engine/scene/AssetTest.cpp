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

// Files by key, as a bundle holds them.
class Shelf : public AssetSource {
 public:
  void Put(const std::string& key, std::string path, std::string contents) {
    m_files.insert_or_assign(key, AssetFile(std::move(path), std::move(contents)));
  }
  std::optional<AssetFile> Read(const std::string& key) const override {
    const auto found = m_files.find(key);
    return found == m_files.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, AssetFile> m_files;
};

std::string TextOf(std::string_view path) {
  const auto text = As<TextAsset>(Assets::Find(path));
  return text ? text->text : "(none)";
}

// A file comes from the last source mounted that holds it, is decoded once, and stays when its source goes; a broken
// one gives nothing and one error, and is not read again until it is forgotten.
TEST_F(AssetCache, AnAssetComesOnceFromTheLastSourceThatHoldsIt) {
  const auto older = New<Shelf>();
  const auto newer = New<Shelf>();
  older->Put("notes/tune", "Notes/Tune.txt", "old");
  older->Put("notes/only", "Notes/Only.txt", "only old");
  newer->Put("notes/tune", "Notes/Tune.txt", "new");
  Assets::Mount(older);
  Assets::Mount(newer);
  const Ptr<Asset> tune = Assets::Find("Notes/TUNE");
  EXPECT_EQ(TextOf("notes/tune"), "new");
  EXPECT_EQ(tune->Name(), "Tune");
  EXPECT_EQ(TextOf("notes/only"), "only old");
  EXPECT_EQ(Assets::Find("notes/tune"), tune);
  Assets::Unmount(newer);
  EXPECT_EQ(Assets::Find("notes/tune"), tune);
  Assets::Forget("notes/Tune");
  EXPECT_EQ(TextOf("notes/tune"), "old");
  EXPECT_EQ(TextOf("notes/none"), "(none)");
  EXPECT_FALSE(Assets::IsLoaded("notes/none")) << "what is missing may come with a later source";

  older->Put("notes/odd", "Notes/Odd.unknown", "?");
  EXPECT_FALSE(Assets::Find("notes/odd"));
  EXPECT_TRUE(Logged("Notes/Odd.unknown: files of this kind cannot be read"));
  EXPECT_TRUE(Assets::IsLoaded("notes/odd"));
  older->Put("notes/odd", "Notes/Odd.txt", "mended");
  EXPECT_FALSE(Assets::Find("notes/odd"));
  Assets::ReportUnusable("Notes/Odd", typeid(TextAsset));
  Assets::Forget("notes/odd");
  EXPECT_EQ(TextOf("notes/odd"), "mended");

  older->Put("ui/leaf", "UI/Leaf.xml", "<node/>");
  older->Put("ui/shelf", "UI/Shelf.xml", "<node><node from='UI/Leaf'/><node from='ui/leaf'/></node>");
  EXPECT_TRUE(Assets::Find("ui/shelf"));
  EXPECT_THAT(Assets::ReferencesOf("UI/Shelf"), testing::ElementsAre("ui/leaf"));
  EXPECT_THAT(Assets::ReferencesOf("ui/leaf"), testing::IsEmpty());

  older->Put("ui/loop", "UI/Loop.xml", "<node><node from='UI/Loop'/></node>");
  EXPECT_FALSE(Assets::Find("ui/loop"));
  EXPECT_TRUE(Logged("\"ui/loop\" refers to itself"));
}

// An asset with parts, as a model has its meshes.
struct Kit : Asset {
  Ptr<Asset> FindPart(std::string_view name) const override {
    const auto part = New<TextAsset>("part");
    part->SetName(std::string(name));
    return part;
  }
};

TEST_F(AssetCache, APartIsNamedAfterTheAssetThatHoldsIt) {
  Assets::Add("kits/cart", New<Kit>());
  EXPECT_EQ(Assets::Find("Kits/Cart#Wheel")->Name(), "Wheel");
  EXPECT_TRUE(As<Kit>(Assets::Find("kits/cart")));
  EXPECT_FALSE(Assets::Find("kits/none#wheel"));
}

// Letting go of all at once takes what nothing holds, what only that held, and what was broken.
TEST_F(AssetCache, LettingGoOfAllThatIsUnusedKeepsWhatIsHeld) {
  Ptr<Asset> next;
  for (const char* path : {"chain/c", "chain/b", "chain/a"}) {
    const auto holding = New<Holding>();
    holding->held = std::move(next);
    Assets::Add(path, holding);
    next = holding;
  }
  next = nullptr;
  Assets::Add("notes/broken", nullptr);
  Assets::Add("notes/held", New<TextAsset>("held"));
  const Ptr<Asset> held = Assets::Find("notes/held");
  Assets::ReleaseUnused();
  for (const char* path : {"chain/a", "chain/b", "chain/c", "notes/broken"}) {
    EXPECT_FALSE(Assets::IsLoaded(path)) << path;
  }
  EXPECT_TRUE(Assets::IsLoaded("notes/held"));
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

/*
 * Checks what is loaded ahead of need and how the loading screen learns that it has arrived. The
 * tests work on shared singletons, so a path awaited or a template made resident stays on record
 * there until it is removed. Loads finish over several frames: a test first asks for something,
 * then runs frames until it is there, and only then looks at the result. The later tests follow
 * the same assets onward, to which effects stay loaded, which templates outlive a cache clearing,
 * and how a copy is reported to its listener.
 */
#include "base/Text.h"
#include "config/tables/Skill.h"
#include "engine/scene/Scene.h"
#include "resources/ABResMgr.h"
#include "resources/LoadParams.h"
#include "resources/ResMgr.h"
#include "tests/support/InWorld.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Resources.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/ShareObj.h"
#include "update/preload/DefaultLogic.h"
#include "update/preload/PreLoad.h"
#include "update/preload/PrefabLoad.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The tests count on nobody having loaded this prefab before them: awaiting it must turn
// isLoaded() false at once.
constexpr char kCrate[] = "Scene/Props/crate";

using Preloading = InterfaceTest;

TEST_F(Preloading, TheLoadingScreenWaitsForTheSharedObjects) {
  ResLoadLsnMgr& awaited = ResLoadLsnMgr::Inst();
  PreLoad::Inst().AddToResPath();
  EXPECT_FALSE(awaited.isLoaded());
  float highest = 0;
  ASSERT_TRUE(RunUntil([&] {
    // Sampled only while something is missing, because progress() reads 1 once all has come and
    // would hide the highest value of the wait, which may be 7/40 = 0.175 at most.
    if (!awaited.isLoaded()) highest = std::max(highest, awaited.progress());
    return awaited.isLoaded();
  }));
  EXPECT_LE(highest, 7.0f / 40);
  EXPECT_EQ(awaited.progress(), 1);
  RunSeconds(1);
  const List<Ptr<ab_rt>> background = ABResMgr::inst->getAssetAbsByRootRes("UI/Texture/dabg_dabg");
  ASSERT_FALSE(background.IsEmpty());
  EXPECT_GT(background.Last()->lockedcount, 0) << "the large background stays in memory for every loading screen";
  EXPECT_TRUE(PreLoad::Inst().m_shareObj);
  EXPECT_TRUE(PreLoad::Inst().m_uiModelToTextureObj);
  UIModelToTextureMgr& pictures = UIModelToTextureMgr::Inst();
  const int slot = pictures.ShowByPath("Model/npc/guard", {.parent = Node::Create("Panel")});
  EXPECT_NE(slot, UIModelToTextureMgr::kNoSlot) << "the model cameras have reached their manager";
  pictures.RemoveByIndex(slot);

  // Asked again, as each login scene asks, it loads nothing more.
  const Ref<ShareObj> shared = PreLoad::Inst().m_shareObj;
  // The three frames after this call give a repeated load time to show itself; comparing the
  // references then reveals a replaced object.
  PreLoad::Inst().AddToResPath();
  RunFrames(3);
  EXPECT_EQ(PreLoad::Inst().m_shareObj, shared);

  awaited.AddResPath("UI/Prefab/PlayerTopInfo");
  EXPECT_TRUE(awaited.isLoaded()) << "it has come before";
  awaited.AddResPath(kCrate);
  EXPECT_FALSE(awaited.isLoaded());
  // Withdrawing the path ends the wait although the crate never arrived.
  awaited.RemovePath(kCrate);
  EXPECT_TRUE(awaited.isLoaded());
}

TEST_F(Preloading, TheRoleCreationModelWaitsForTheLoginScene) {
  ASSERT_FALSE(SceneMgr::Inst().isInLoginScene());
  PreLoad::Inst().LoadSceneFinished();
  // No load record at all is expected here, not merely an unfinished one.
  EXPECT_FALSE(ResMgr::Inst().getLoadData("Model/player/clothing_create_01_m_0"));
}

// Loaded ahead at the login, the figure of the role creation's stage stays out of sight until the stage needs it.
TEST_F(LoggingIn, TheRoleCreationModelLoadedAtTheLoginStaysOutOfSight) {
  // The load has to be over first; before that, finding no figure in the scene would prove
  // nothing. The record itself may still be null, hence the check before its state is read.
  Await("the figure", [] {
    const Ptr<LoadParams> load = ResMgr::Inst().getLoadData("Model/player/clothing_create_01_m_0");
    return load && load->state == LoadParams::EXECEND;
  });
  RunFrames(2);
  EXPECT_FALSE(Scene::FindNode("clothing_create_01_m_0"));
  // It is loaded once: the login scene loaded again makes no second copy.
  const auto copies = [] {
    // Counts the copies under the resource manager's root by part of their name, which also finds
    // the hidden one that Scene::FindNode passes over.
    return ResMgr::Inst()
        .root()
        ->Children()
        .Where([](const Ref<Node>& copy) { return Contains(copy->Name(), "clothing_create_01_m_0"); })
        .Count();
  };
  ASSERT_EQ(copies(), 1);
  PreLoad::Inst().LoadSceneFinished();
  RunFrames(2);
  EXPECT_EQ(copies(), 1);
}

// The bar fills by weight out of forty, whatever else is awaited.
TEST_F(Preloading, TheBarCountsEachArrivalByItsWeightOutOfForty) {
  ResLoadLsnMgr& awaited = ResLoadLsnMgr::Inst();
  awaited.AddResPath(kCrate, 8);
  // This path never arrives and so keeps the wait open; without it the list would be complete and
  // progress() would read 1. The crate's weight of 8 then gives 8/40 = 0.2, whatever the second
  // path weighs.
  awaited.AddResPath("Scene/Props/never-asked-for");
  LoadAndWait(kCrate);
  EXPECT_FALSE(awaited.isLoaded());
  EXPECT_FLOAT_EQ(awaited.progress(), 8.0f / 40);
}

TEST_F(Preloading, ALonePathIsHeardWhenItArrives) {
  ResLoadLsnMgr& awaited = ResLoadLsnMgr::Inst();
  awaited.AddResPath(kCrate);
  LoadAndWait(kCrate);
  EXPECT_TRUE(awaited.isLoaded());
}

TEST_F(Preloading, ThePlaceholderIsRenamedAndOnlyThePlayersEffectsStay) {
  DefaultLogic& logic = DefaultLogic::Inst();
  logic.init();
  // The placeholder comes some frames after init(), so its name and state can be read only after
  // this wait.
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ResMgr::Inst().m_unknown); }));
  EXPECT_TRUE(ResMgr::Inst().m_unknown->Name().starts_with("default"));
  EXPECT_FALSE(ResMgr::Inst().m_unknown->IsActiveSelf());

  // A skill's wind-up, strike and flight effects of the player's own are loaded ahead, and stay loaded.
  constexpr char kOwnWindUp[] = "Effect/Player/own-wind-up";
  constexpr char kOwn[] = "Effect/Player/own-strike";
  constexpr char kOwnFlight[] = "Effect/Player/own-flight";
  constexpr char kBorrowed[] = "Effect/Monster/borrowed-bite";
  const int profession = static_cast<int>(GameData::Inst().m_playerProperty->prof());
  // The borrowed effect stands before the player's own in the same list, so the choice must be
  // made path by path: skipping the first may not drop the second.
  ConfigMgr::Inst().SkillDisplay.Put(
      {.id = 77, .flyeffect = kOwnFlight, .atkeffect = {kBorrowed, kOwn}, .prepeffect = {kOwnWindUp}});
  ConfigMgr::Inst().SkillSkill.Put({.skillID = 77, .profession = profession, .skillResources = 77});
  // Both rows must be in the tables before this call, which finds the effects by going from the
  // profession's skill 77 through skillResources to display row 77.
  logic.loadMemResCache(true);
  for (const char* own : {kOwnWindUp, kOwn, kOwnFlight}) {
    EXPECT_TRUE(ResMgr::Inst().getLoadData(own)) << own;
    EXPECT_FALSE(DefaultLogic::autoUnLoad(own)) << own;
  }
  EXPECT_FALSE(ResMgr::Inst().getLoadData(kBorrowed));
  EXPECT_TRUE(DefaultLogic::autoUnLoad(kBorrowed));
  TakeErrors();
}

// In the world, the effects of the role's own skills are loaded ahead.
TEST_F(InWorld, TheEffectsOfTheRolesOwnSkillsAreLoadedAhead) {
  const auto profession = static_cast<int>(GameData::Inst().m_playerProperty->prof());
  std::vector<std::string> effects;
  for (const auto& skill : ConfigMgr::Inst().SkillSkill.configs()) {
    if (skill->profession != profession) continue;
    if (const auto display = ConfigMgr::GetSkillDisplayCfg(skill->skillResources)) {
      for (const std::string& path : display->atkeffect) {
        // Empty entries and monsters' effects are left out, as the preloading is not expected to
        // fetch them.
        if (!path.empty() && !path.starts_with("Effect/Monster/")) effects.push_back(path);
      }
    }
  }
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(effects.empty());
  for (const std::string& path : effects) EXPECT_TRUE(ResMgr::Inst().getLoadData(path)) << path;
}

TEST_F(Preloading, AResidentTemplateOutlivesTheCachesButIsNotTakenFromItsUser) {
  MemRes& resident = ResMgr::Inst().cacheMgr;
  resident.loadCache(kCrate);
  Ref<Node> copy;
  // getCache() gives null until the template is ready, so the condition keeps the copy in the same
  // step that tests for it.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(copy = resident.getCache(kCrate)); }));
  ResMgr::Inst().ClearCaches();
  EXPECT_TRUE(ResMgr::Inst().getLoadData(kCrate));

  const Ref<Node> inUse = As<Node>(LoadAndWait(kCrate));
  // The resident cache takes back only the copy it handed out itself; one obtained through an
  // ordinary load is refused and stays with its user.
  EXPECT_FALSE(resident.DestroyCache(inUse));
  EXPECT_TRUE(resident.DestroyCache(copy));
  // Ending the residence comes before the second clearing: the first one left the load record in
  // place, and this time it must go, even though inUse was never given back.
  resident.removeCache(kCrate);
  EXPECT_TRUE(inUse);
  ResMgr::Inst().ClearCaches();
  EXPECT_FALSE(ResMgr::Inst().getLoadData(kCrate));
}

TEST_F(Preloading, ATemplateLoadedAlreadyBecomesResidentInItsTurn) {
  const Ref<Node> inUse = As<Node>(LoadAndWait(kCrate));
  MemRes& resident = ResMgr::Inst().cacheMgr;
  resident.loadCache(kCrate);
  EXPECT_FALSE(resident.getCache(kCrate)) << "it waits in the list like any other";
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(resident.getCache(kCrate)); }));
  // Making the template resident must leave the copy handed out earlier alive.
  EXPECT_TRUE(inUse);
}

TEST_F(Preloading, APrefabLoaderReportsItsCopy) {
  const Ref<PrefabLoad> loader = Node::Create("Part")->AddComponent<PrefabLoad>();
  List<Ref<Node>> parents;
  const auto listener = [&](const std::string&, const Ref<Node>& copy, const Any&) { parents.Add(copy->Parent()); };
  loader->LoadPrefab(kCrate, listener);
  ASSERT_TRUE(RunUntil([&] { return !parents.IsEmpty(); }));
  // The copy is already there, so setting the listener reports it again at once, with no frame run
  // in between. That makes two entries: one from the load, one from this call, both with the
  // loader's own node as parent.
  loader->SetPrefabLsn(listener);
  EXPECT_EQ(parents, (List<Ref<Node>>{loader->GetNode(), loader->GetNode()}));
}

}  // namespace
}  // namespace kelm

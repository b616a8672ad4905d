/*
 * Dresses actor figures, lets their bodies, weapons, mounts and effects load, and checks the
 * resulting node tree, layers, materials and anchors. The usual path is Dress, then Show, then a
 * change to the figure's property, state or ActorRes, and then some running time before the
 * checks, because parts arrive over several frames. Where no time is run between two steps, the
 * second is meant to overtake a load begun by the first. Settings and effects are reached through
 * singletons, so a figure under test shares them with whatever else uses them. The last test takes
 * the player of a running world in place of a dressed figure.
 */
#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "features/settings/SettingData.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "tests/support/FigureTest.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/actors/Ride.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/presentation/effects/WeaponTrail.h"
#include "world/presentation/materials/MaterialEffect.h"
#include "world/presentation/materials/MaterialStore.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/model/EquipEffect.h"
#include "world/presentation/model/ResAnchor.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using ActorModel = FigureTest;

constexpr int kBodyAnchor = static_cast<int>(enumResAnchor::body);

// Asks the figure anew at each call, so the answer is what the hand holds now and not a node from
// before a change. An empty hand gives a null node, which the tests check for directly.
Ref<Node> InHand(const Ref<Actor>& actor, enumActorPos hand) {
  return actor->GetRes()->GetActorAsset(hand)->loadGameObject();
}

TEST_F(ActorModel, HandsFollowTheActivity) {
  const Ref<TestFigure> figure = Dress("assassin", 3, "dagger");
  Show(figure);
  const Ptr<ActorRes> res = figure->GetRes();
  EXPECT_EQ(InHand(figure, enumActorPos::WEAPON_R)->Parent(), res->m_anchor->weapon_r);
  // The same dagger is held in both hands, the left one turned half round about the upright axis.
  // The angle between the rotations is compared, not their components, because two quaternions of
  // opposite sign are the same turn.
  EXPECT_NEAR(Angle(InHand(figure, enumActorPos::WEAPON_L)->LocalRotation(), FromEuler(0, 180, 0)), 0, 0.1);

  figure->GetLogicState()->SetLogicState(enumActorLogicState::Dig, true);
  // The hands are checked only after this refresh and a second of running, which gives the tool
  // time to load. The tool takes the right hand alone, so the left has to end up empty and not
  // keep its dagger.
  res->_updateEbodyState(false);
  RunSeconds(1);
  EXPECT_EQ(InHand(figure, enumActorPos::WEAPON_R)->Name(), "weapon_03_dig");
  EXPECT_FALSE(InHand(figure, enumActorPos::WEAPON_L));

  figure->GetLogicState()->ToIdle();
  res->_updateEbodyState(true);
  RunSeconds(1);
  EXPECT_EQ(InHand(figure, enumActorPos::WEAPON_L)->Name(), "dagger");
}

// Gathers one colour per vertex, mesh after mesh in tree order, so that two figures of the same
// build can be compared index by index. Only skinned meshes count; a part drawn by another kind of
// renderer adds nothing.
std::vector<Color32> BodyColoursOf(const Ref<Actor>& figure) {
  std::vector<Color32> colours;
  for (const auto& body : figure->transform()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    for (const Vertex& vertex : body->GetMesh()->Vertices()) colours.push_back(vertex.color);
  }
  return colours;
}

// The mall's and the wardrobe's preview of the festival dress shows a figure that a player can tell from his own: a
// good part of every calling's clothes, for a man and for a woman, wears a colour far from its own.
TEST_F(ActorModel, TheFestivalDressIsUnlikeEveryCallingsOwnClothes) {
  // The order matters: profession 1 is the first entry, so the entry for a profession is at its
  // number less one. With the suffix, profession 3 gives "assassin" and then "assassin_w".
  const char* callings[] = {"warrior", "magician", "assassin", "archer", "priest"};
  for (uint32_t profession = 1; profession <= 5; ++profession) {
    for (const std::string sex : {"", "_w"}) {
      const std::string own = callings[profession - 1] + sex;
      const Ref<TestFigure> plain = Dress(own, profession, "sword");
      const Ref<TestFigure> festive = Dress("festival_" + own, profession, "sword", {2, 0, 0});
      Show(plain);
      Show(festive);
      const std::vector<Color32> before = BodyColoursOf(plain);
      const std::vector<Color32> after = BodyColoursOf(festive);
      // Equal lengths are needed before the loop below, which reads both lists with one index.
      ASSERT_EQ(before.size(), after.size()) << own << ": the festival dress is the calling's own figure";
      ASSERT_FALSE(before.empty()) << own;
      int changed = 0;
      for (size_t i = 0; i < before.size(); ++i) {
        const Color32 a = before[i];
        const Color32 b = after[i];
        // The distance is taken over the three channels together, without alpha. Colours (200,
        // 100, 50) and (160, 60, 20) differ by 40, 40 and 30, a length of about 64, and count as
        // changed; a difference of exactly 60 in one channel alone does not.
        if (Length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) > 60) ++changed;
      }
      // More than an eighth of the vertices must have changed. Multiplying avoids the rounding of
      // a whole-number division: of 800 vertices, 100 are too few and 101 are enough.
      EXPECT_GT(changed * 8, static_cast<int>(before.size())) << own << ": " << changed << " of " << before.size();
    }
  }
}

// What a figure holds is drawn on the figure's own layer, in a window's as on the map.
TEST_F(ActorModel, WhatAFigureHoldsIsOnItsLayer) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  // The layer is set before the figure is shown, so the sword arrives later than the layer and has
  // to take it over on loading.
  figure->SetLayer(LayerStatic::layerActorUI);
  Show(figure);
  const Ref<Node> sword = InHand(figure, enumActorPos::WEAPON_R);
  ASSERT_TRUE(sword);
  for (const Ref<Renderer>& part : sword->GetComponentsInChildren<Renderer>()) {
    EXPECT_EQ(part->GetNode()->GetLayer(), LayerStatic::layerActorUI) << part->GetNode()->Name();
  }
}

// A rune goes on each arm of the body.
TEST_F(ActorModel, RunesGoOnBothArms) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  Show(figure);
  const Ptr<ActorRes> res = figure->GetRes();
  figure->GetProperty()->res_yk_l = "Model/weapon/dagger";
  figure->GetProperty()->res_yk_r = "Model/weapon/mace";
  // The property holds only paths; this call makes the figure load what they now name.
  res->LoadNext();
  RunSeconds(1);
  ASSERT_TRUE(InHand(figure, enumActorPos::YK_L));
  ASSERT_TRUE(InHand(figure, enumActorPos::YK_R));
  EXPECT_EQ(InHand(figure, enumActorPos::YK_L)->Name(), "dagger");
  EXPECT_EQ(InHand(figure, enumActorPos::YK_R)->Name(), "mace");
  EXPECT_EQ(InHand(figure, enumActorPos::YK_R)->Parent(), res->m_anchor->arm_R);

  // A rune for an arm that the body has no anchor for is left off.
  res->m_anchor->arm_R = nullptr;
  // The right arm gets a new path, so there is something to load for the missing anchor. The left
  // arm's path is untouched, and its rune must survive the same pass.
  figure->GetProperty()->res_yk_r = "Model/weapon/dagger";
  res->LoadNext();
  RunSeconds(1);
  EXPECT_FALSE(InHand(figure, enumActorPos::YK_R));
  EXPECT_TRUE(InHand(figure, enumActorPos::YK_L));
}

// An enhanced weapon shines in either hand; a tool in hand puts the shine out, and the weapons bring it back.
TEST_F(ActorModel, AnEnhancedWeaponShinesInEitherHandButNotATool) {
  const Ref<TestFigure> figure = Dress("assassin", 3, "dagger");
  const std::string shine = EquipEffect::getEfxWeapon(3, 3);
  // An empty path is also what a weapon without a shine shows, so the comparisons below would
  // prove nothing if this one were empty.
  ASSERT_FALSE(shine.empty());
  figure->GetProperty()->res_eft_weapon = shine;
  Show(figure);
  const Ptr<ActorRes> res = figure->GetRes();
  // Gives the left hand's path and then the right's. "none" stands for a missing anchor or loader,
  // while an empty string means that the loader is there and has been cleared, which is what a
  // tool in hand must lead to.
  const auto shown = [&] {
    std::vector<std::string> paths;
    for (const Ref<Node>& hand : {res->m_anchor->weapon_l, res->m_anchor->weapon_r}) {
      const Ref<CommonLoaderScript> loader = hand ? hand->GetComponent<CommonLoaderScript>() : nullptr;
      paths.push_back(loader ? loader->loadPath : "none");
    }
    return paths;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{shine, shine}));
  figure->GetLogicState()->SetLogicState(enumActorLogicState::Dig, true);
  res->_updateEbodyState(false);
  // No time is run before this check: the shine has to go out with the state update itself, not
  // when the tool has loaded.
  EXPECT_EQ(shown(), (std::vector<std::string>{"", ""}));
  figure->GetLogicState()->ToIdle();
  res->_updateEbodyState(false);
  RunSeconds(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{shine, shine}));
}

// Until the glows' settings have loaded, a glow asked for is left off, quietly.
TEST_F(ActorModel, BeforeTheGlowsHaveLoadedAGlowIsLeftOff) {
  // The test holds only while no glow settings exist, so this is checked first; with them loaded,
  // the first glow below could well change the layer.
  ASSERT_FALSE(EquipGlow::inst);
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  Show(figure);
  const Ref<Renderer> body = figure->GetRes()->_bodyMaterialStore->BodyMeshRenderer;
  const int layer = body->GetNode()->GetLayer();
  for (const auto type : {EquipGlow::ctype::deep_gold, EquipGlow::ctype::none}) {
    EquipGlow::affect(body, type);
    EXPECT_EQ(body->GetNode()->GetLayer(), layer);
  }
}

// An unseen figure's body and both weapons turn see-through, and come back solid.
TEST_F(ActorModel, AnUnseenFigureVeilsBodyAndBothWeapons) {
  const Ref<TestFigure> figure = Dress("assassin", 3, "dagger");
  Show(figure);
  const Ptr<ActorRes> res = figure->GetRes();
  // Casting shadows serves as the sign of a solid part, in the order body, left weapon, right
  // weapon. The stores are read through the figure at each call, so the right weapon's store that
  // is put in below is the one looked at.
  const auto castsShadows = [&] {
    return std::vector<bool>{res->_bodyMaterialStore->BodyMeshRenderer->castShadows,
                             res->_leftWeaponMaterialStore->WeaponMeshRenderer->castShadows,
                             res->_rightWeaponMaterialStore->WeaponMeshRenderer->castShadows};
  };
  // A weapon with an effect of its own, named after it: none of the sandbox's has one.
  const Ref<Node> blade = Node::Create("blade_scene");
  blade->AddComponent<MeshRenderer>();
  const Ref<Node> sparks = Node::Create("blade_effect", blade);
  // The store is made last, when the blade already has its renderer and its effect node. From here
  // on this blade stands in for the right-hand dagger, so hiding the figure must reach both of
  // them.
  res->_rightWeaponMaterialStore = MaterialStore::Of(blade);
  // The skeleton and the feet, with whatever is anchored to them, go with the body.
  const Ref<MaterialStore>& body = res->_bodyMaterialStore;
  ASSERT_TRUE(body->BodyEffectGO && body->FootEffectGO);
  const auto bodyParts = [&] {
    return std::vector<bool>{body->BodyEffectGO->IsActiveSelf(), body->FootEffectGO->IsActiveSelf()};
  };
  res->ToInvisible();  // unseen, being another's figure
  EXPECT_EQ(castsShadows(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(sparks->IsActiveSelf());
  EXPECT_EQ(bodyParts(), (std::vector<bool>{false, false}));
  res->ToVisible();
  EXPECT_EQ(castsShadows(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(sparks->IsActiveSelf());
  EXPECT_EQ(bodyParts(), (std::vector<bool>{true, true}));
}

// Changing the body must not lose what hung on the old one. The effect is hung on the new body's
// anchor, and it ends only when the figure itself is removed.
TEST_F(ActorModel, AnAnchoredEffectMovesToTheNextBody) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  Show(figure);
  const Ref<Effect> aura = EffectMgr::Inst().CreateEffect("Effect/Common/Aura", Effect::kUntilRemoved);
  figure->AddAnchor(aura, kBodyAnchor);
  figure->GetProperty()->resBody = "Model/player/priest";
  Show(figure);
  EXPECT_EQ(figure->loadGameObject()->Name(), "priest");
  EXPECT_EQ(aura->transform()->Parent(), figure->GetRes()->m_anchor->body);
  // The sword goes into the new body's hand.
  ASSERT_TRUE(InHand(figure, enumActorPos::WEAPON_R));
  EXPECT_EQ(InHand(figure, enumActorPos::WEAPON_R)->Parent(), figure->GetRes()->m_anchor->weapon_r);
  // An anchor number that names no anchor falls back to the figure's own position.
  EXPECT_EQ(figure->GetRes()->GetAnchor(-1), figure->pos());
  figures.RemoveAll();
  RunFrames();
  // The handle turns null once the effect has ended, which takes a frame after its figure is gone.
  EXPECT_FALSE(aura);
}

// The effect detail's first level turns weapon trails on, but those of another's effect made below it stay off for
// that effect's life, while the player's own come on with the rest. A trail that carries others under it is left to
// the common switch.
TEST_F(ActorModel, AnothersWeaponTrailsMadeWithoutEffectDetailStayOff) {
  const Ref<TestFigure> other = Dress("warrior", 1, "sword");
  const Ref<TestFigure> own = Dress("warrior", 1, "sword");
  own->isMain = true;
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect("Effect/Common/Aura", Effect::kUntilRemoved);
  // The trails below are hung under the effect's loaded node, so there has to be one first.
  ASSERT_TRUE(RunUntil([&] { return bool(effect->loadGameObject()); }));
  const Ref<Node> lone = Node::Create("lone", effect->loadGameObject());
  lone->AddComponent<WeaponTrail>();
  const Ref<Node> outer = Node::Create("outer", effect->loadGameObject());
  outer->AddComponent<WeaponTrail>();
  // The inner trail makes the outer one a trail that carries another. That is why the outer is
  // expected open in each of the cases below, even where the lone one stays shut.
  Node::Create("inner", outer)->AddComponent<WeaponTrail>();

  SettingData& settings = SettingData::Inst();
  // The settings outlive this test, so the level found here is put back at the end.
  const int kept = settings.effectDetail;
  const struct {
    Ref<TestFigure> user;
    int madeAt;
    bool open;
  } cases[] = {{other, 0, false}, {own, 0, true}, {other, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("{0}, made at {1}", c.user == own ? "own" : "another's", c.madeAt));
    settings.effectDetail = c.madeAt;
    // The detail level at the moment the user is set decides, so the level is lowered before this
    // call and raised after it. In the first case another's effect gets its user at level 0, and
    // the lone trail stays shut at level 2. The third case gives the same effect the same user at
    // level 1, and the trail opens: each call decides afresh.
    effect->SetUser(c.user);
    settings.effectDetail = 2;
    EXPECT_EQ(EffectControl::isOpen(lone), c.open);
    EXPECT_TRUE(EffectControl::isOpen(outer));
  }
  settings.effectDetail = 0;
  // The last case left both trails open, so it is the common switch alone that shuts them here.
  EXPECT_FALSE(EffectControl::isOpen(lone)) << "all off";
  EXPECT_FALSE(EffectControl::isOpen(outer));
  settings.effectDetail = kept;
}

TEST_F(ActorModel, AReusedBodyKeepsNothingOfItsLastWearer) {
  const Ref<TestFigure> first = Dress("assassin", 3, "dagger");
  first->isMain = true;
  Show(first);
  // The stores and the skin material are held past the first wearer's life, so that the same
  // objects can be looked at once the body has been given back and again when it is worn anew.
  const Ref<MaterialStore> store = first->GetRes()->_bodyMaterialStore;
  const Ref<MaterialStore> weapon = first->GetRes()->_rightWeaponMaterialStore;
  const Ptr<Material> skin = store->BodyDefaults[0];
  // A colour unlike the usual ones makes it plain, at the end of the test, that a flash returns to
  // the store's own emission and not to some fixed colour.
  store->defaultEmission = {0.1f, 0.2f, 0.3f, 1};
  EXPECT_EQ(store->BodyMeshRenderer->SharedMaterials().Count(), 2) << "the outline";
  // Three changes lie on the body at once when it is given back: a flash still running, ice and
  // invisibility. The checks after the removal run no frames, so all of it must be undone as the
  // body is released.
  first->GetRes()->Flash();
  SEIce::Add(first->gameObject(), 10);
  first->ToInvisible();
  first->isMain = false;
  figures.RemoveAll();
  EXPECT_EQ(store->BodyMeshRenderer->SharedMaterials(), store->BodyDefaults);
  EXPECT_EQ(weapon->WeaponMeshRenderer->SharedMaterials(), weapon->WeaponDefaults);
  EXPECT_FALSE(skin->IsKeywordOn("ICE_ON"));

  const Ref<TestFigure> second = Dress("assassin", 3, "dagger");
  Show(second);
  // Without the very same store, the checks that follow would look at a fresh body and say nothing
  // about reuse.
  ASSERT_EQ(second->GetRes()->_bodyMaterialStore, store);
  EXPECT_FALSE(skin->IsKeywordOn("ICE_ON"));
  second->GetRes()->Flash();
  // Long enough for the flash to end, after which the emission has to be the colour set by hand
  // above.
  RunSeconds(1);
  EXPECT_EQ(skin->GetColor("_EmissionColor"), store->defaultEmission);
}

TEST_F(ActorModel, OneThatLoadsWhileInvisibleIsNeverSeen) {
  const Ref<TestFigure> figure = Dress("assassin", 3, "dagger");
  figure->ToInvisible();
  figure->GetRes()->SetModelVisible(true);
  // The wait ends as soon as the body is there, so the material is checked at the body's first
  // appearance and not after a later update could have hidden it.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(figure->GetRes()->_bodyMaterialStore); }));
  EXPECT_EQ(figure->GetRes()->_bodyMaterialStore->BodyMeshRenderer->SharedMaterial(),
            MaterialStore::TransparentOther());
}

TEST_F(ActorModel, BuffMaterialsComeWholeOrNotAtAll) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  Show(figure);
  const Ref<MaterialStore> store = figure->GetRes()->_bodyMaterialStore;
  const Ref<Renderer> body = store->BodyMeshRenderer;
  figure->ME->Override(body, {"Materials/Effect/arc"});
  // The reset comes before any frame has run, while the overriding material is still loading; it
  // must not turn up afterwards in place of the body's own.
  figure->ME->Reset(store);
  figure->ME->Add(body, {"Materials/Effect/dot", "", "Materials/Effect/star"});
  RunSeconds(1);
  // The body's own material and the two named ones make three. The empty path adds no slot, and
  // both additions must have arrived.
  EXPECT_EQ(body->SharedMaterials().Count(), 3);
  EXPECT_EQ(body->SharedMaterial(), store->BodyDefaults[0]);
}

// A buff's material still on its way when the body goes is not put on that body, which another may wear by then.
TEST_F(ActorModel, AMaterialThatComesAfterItsBodyWentIsNotPutOn) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  Show(figure);
  const Ref<Renderer> body = figure->GetRes()->_bodyMaterialStore->BodyMeshRenderer;
  // Taken before the override, as the state the body must still be in at the end.
  const auto own = body->SharedMaterials();
  figure->ME->Override(body, {"Materials/Effect/arc"});
  // Hiding the model gives the body up with no frame in between, so the material is certain to
  // come later than that.
  figure->GetRes()->SetModelVisible(false);
  RunSeconds(1);
  EXPECT_EQ(body->SharedMaterials(), own);
}

TEST_F(ActorModel, WhatIsMissingGivesOneErrorEach) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "no_such_weapon");
  Show(figure);
  // Exactly one error is expected at each stage, so a part that is missing must not be reported
  // again on later frames, nor turn up in a later stage's list.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_weapon")));

  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect("Effect/no_such_effect", 0.5f);
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_effect")));
  EXPECT_FALSE(effect);

  const Ref<MaterialStore> store = figure->GetRes()->_bodyMaterialStore;
  // One of the two materials exists. The set is dropped as a whole, so the body keeps its defaults
  // and does not wear the good one alone.
  figure->ME->Override(store->BodyMeshRenderer, {"Materials/Lit", "Materials/no_such_material"});
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_material")));
  EXPECT_EQ(store->BodyMeshRenderer->SharedMaterials(), store->BodyDefaults);

  figure->GetProperty()->resBody = "Model/player/no_such_body";
  Show(figure);
  // With no body loaded, flashing and hiding have nothing to work on; they must add no error to
  // the one for the missing body.
  figure->GetRes()->Flash();
  figure->ToInvisible();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_body")));
}

TEST_F(ActorModel, AStateWithNoRidingFormDismounts) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  figure->GetProperty()->resRide = "Model/mount/horse";
  Show(figure);
  // While riding, the model hangs under a node of the mount's and no longer directly under the
  // figure. Dismounting has to bring it back, which is checked below.
  EXPECT_EQ(figure->loadGameObject()->Parent()->Name(), "ride");
  EXPECT_GT(figure->GetRes()->getRideHeight(), 0);
  EXPECT_FLOAT_EQ(figure->GetRes()->getRide()->getHeight(), 0.8f) << "the seat's height over a loaded mount";
  figure->ChangeStateOnly(enumActorState::DEAD);
  // The answer -1 tells that the state has no riding form. The call also takes the mount away, so
  // both the model's parent and the seat's height change with it.
  EXPECT_EQ(figure->GetRes()->updateRideState(true), -1);
  EXPECT_EQ(figure->loadGameObject()->Parent(), figure->transform());
  EXPECT_FALSE(figure->GetRes()->hasRide());
  EXPECT_EQ(figure->GetRes()->getRide()->getHeight(), 0) << "and none without one";
}

// Once a figure is scaled, its parts' next load puts its name over the body at the body's new size.
TEST_F(ActorModel, ANameStaysOverTheBodyOfAFigureScaledSince) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  Show(figure);
  // Read before the scaling, because both expectations are given in terms of it. With a height of
  // 1.8, the name is at 1.9 at first and at 0.95 once the figure is doubled and its parts are
  // loaded again.
  const float height = figure->GetHeight();
  EXPECT_NEAR(figure->GetTopInfo()->pos().y, height + 0.1f, 1e-4f);
  figure->SetBodyScale({2, 2, 2});
  figure->GetRes()->LoadNext();
  EXPECT_NEAR(figure->GetTopInfo()->pos().y, (height + 0.1f) / 2, 1e-4f);
}

// The player's mount that arrives after the mount was given up is not sat on.
TEST_F(ActorModel, AMountThatArrivesAfterThePlayerGotOffIsNotSatOn) {
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  figure->isMain = true;
  Show(figure);
  figure->isRide = true;
  figure->GetProperty()->resRide = "Model/mount/horse";
  // The load is started and the path is cleared right after it, with no frame in between, so the
  // mount arrives for a figure that no longer wants one.
  figure->GetRes()->loadRide(figure->GetProperty()->resRide, true);
  figure->GetProperty()->resRide.clear();
  // Until the mount has either been sat on or dropped.
  ASSERT_TRUE(RunUntilReally([&] {
    // Either outcome ends the wait. A mount wrongly sat on is then caught by the checks below and
    // does not look like a load that never finished.
    return figure->loadGameObject()->Parent() != figure->transform() || figure->GetRes()->getRide()->loadPath().empty();
  }));
  EXPECT_EQ(figure->loadGameObject()->Parent(), figure->transform());
  EXPECT_FALSE(figure->GetRes()->hasRide());
}

TEST_F(ActorModel, OtherPlayersBeyondTheLimitLoseTheirModels) {
  SettingData::Inst().sameScreenNumber = 3;
  const Ref<TestFigure> figure = Dress("warrior", 1, "sword");
  figure->GetRes()->UpdateData(false);
  EXPECT_EQ(figure->loadPath(), "") << "until the next pass";
  // The number has to be below the limit: with a limit of 3, number 2 still gets a model and
  // number 3 loses it, weapon included.
  EXPECT_TRUE(figure->GetRes()->UpdateModel(2));
  RunSeconds(1);
  EXPECT_TRUE(InHand(figure, enumActorPos::WEAPON_R));
  // Kept to show that the name really moves at the end, and was not at the lower height all along.
  const float overTheBody = figure->GetTopInfo()->pos().y;
  EXPECT_FALSE(figure->GetRes()->UpdateModel(3));
  EXPECT_FALSE(figure->loadGameObject() || InHand(figure, enumActorPos::WEAPON_R));
  // The name comes down to where a head would be.
  EXPECT_NE(overTheBody, 1.5f);
  EXPECT_EQ(figure->GetTopInfo()->pos().y, 1.5f);
}

TEST_F(ActorModel, TheUpperBodyFacesItsTargetOnEitherSide) {
  const Ref<TestFigure> figure = Dress("archer", 4, "bow");
  figure->SetRotationNow(kZero);
  Show(figure);
  const Ref<Node> model = figure->loadGameObject();
  const Ref<Node> pivot = model->FindInTree("_rotup_");
  const Ref<Node> chest = Node::Create("ahead", pivot);
  // A node one unit ahead of the pivot turns with it, so the offset between the two gives the
  // pivot's heading whatever way its own axes point.
  chest->SetPosition(pivot->Position() + kForward);
  for (const Vec3& target : {Vec3(10, 0, 5), Vec3(-10, 0, 5)}) {
    // The two targets lie about 63 degrees to the right and to the left of straight ahead, since
    // the sideways part is 10 against 5 forward.
    figure->GetRes()->avataScriptLookAt(target);
    EXPECT_LT(Angle(chest->Position() - pivot->Position(), target), 5) << target.x;
  }
  chest->Destroy();
  figure->GetRes()->avataScriptLookAt({10, 0, 5});
  figure->GetRes()->SetModelVisible(false);
  // A model that is given up must be as it was before the turn: without the added pivot, and not
  // mirrored, which a negative x scale would make it.
  EXPECT_FALSE(model->FindInTree("_rotup_"));
  EXPECT_GT(model->LocalScale().x, 0);
}

TEST_F(ActorModel, AnyLevelMayBeLookedUp) {
  EXPECT_EQ(EquipEffect::getEfxWeapon(3, 5), "Effect/stone/Weapon_order/glints");
  // Levels beyond the table give an empty path, even the largest number the type can hold.
  EXPECT_EQ(EquipEffect::getEfxWeapon(3, UINT32_MAX), "");
  EXPECT_EQ(EquipEffect::getEfxCloth(UINT32_MAX), "");
}

// The player's own body is drawn with an outline over its own materials, by a shader that the start-up readies.
TEST_F(InWorld, ThePlayersOwnBodyIsOutlined) {
  // The player's body loads while the world runs, so the test has to wait for it before reading
  // its materials.
  ASSERT_TRUE(RunUntil([] { return bool(GameData::player()->GetRes()->_bodyMaterialStore); }));
  const auto materials = GameData::player()->GetRes()->_bodyMaterialStore->BodyMeshRenderer->SharedMaterials();
  EXPECT_TRUE(materials.Exists(
      [](const Ptr<Material>& one) { return one && one->GetShader()->DeclaredName() == "KELM/Actor/SpecBR"; }));
}

}  // namespace
}  // namespace kelm

/*
 * Checks the panel of the selected target: its health bars, name, buff icons and portrait, and the
 * windows that open from it. A test brings an actor into the world, announces it with Select, lets
 * the client settle and reads the nodes under Target. The helpers look these nodes up at each
 * call, because the panel comes and goes with the selection. Panel returns null while it is away,
 * whereas Bar and Labels need it to be there. The bar's figures are mostly fed straight to
 * SetProgressValue, so that no actor has to have such health.
 */
#include <gmock/gmock.h>

#include <map>

#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "hud/panels/UISelectedActorInfo.h"
#include "tests/combat/controls/SkillControlsTest.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/SummonProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

class TargetPanel : public SkillControlsTest {
 protected:
  // Sends the event that announces a selection, in place of a tap on the actor. Without an actor
  // it sends the id 0, which means that nothing is selected.
  static void Select(const Ref<Actor>& actor) {
    GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, actor ? actor->GetActorId() : uint64_t{0});
  }

  Ref<UISelectedActorInfo> Panel() {
    const Ref<Node> node = player.Find("Target");
    return node ? node->GetComponent<UISelectedActorInfo>() : nullptr;
  }

  // The back bar comes first in the template.
  Ref<ProgressBar> Bar(bool front) {
    // The back bar is hidden while the last section shows. Without Inactive::Include it would drop
    // out of the list, and the front bar would no longer be at index 1.
    return player.Find("Target")->GetComponentsInChildren<ProgressBar>(Inactive::Include)[front ? 1 : 0];
  }

  // The texts come in the order of the node tree, which the tests that compare the whole list
  // depend on.
  std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const auto& label : player.Find("Target")->GetComponentsInChildren<sp2dUILabel>()) {
      texts.push_back(label->GetText());
    }
    return texts;
  }
};

TEST_F(TargetPanel, EachHealthSectionHasItsOwnColourOverTheOneBelow) {
  Select(AddBoar({3, 0, 0}));
  player.Settle();
  const Ref<UISelectedActorInfo> panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Bar(true)->fill->SpriteName(), "common_guaiwxt1") << "a hostile boar's bar has the enemy's colour";

  // The maximum is split into equal sections. The counter tells how many are still at least partly
  // filled, front is how full the topmost of them is, and the back bar shows the colour of the one
  // beneath.
  struct Case {
    int sections;
    uint64_t health, most;
    enumSceneSpriteType type;
    const char* counter;
    float front;
    const char* frontSprite;
    const char* backSprite;  // Nothing where the back bar is hidden.
  };
  using enum enumSceneSpriteType;
  // In the first case 400 over 4 sections makes 100 each, so 250 fills two and half of a third: X3
  // at 0.5. In the second, 200 ends exactly on a border, which counts as a full second section and
  // not as an empty third. The case with 8 sections shows that the colours come round again, as
  // the eighth has the second sprite.
  const Case cases[] = {
      {4, 250, 400, MONSTER, "X3", 0.5f, "common_guaiwxt3", "common_guaiwxt2"},
      {4, 200, 400, MONSTER, "X2", 1, "common_guaiwxt2", "common_guaiwxt1"},
      {4, 400, 400, ESCORTActor, "X4", 1, "common_guaiwxt4", "common_guaiwxt3"},
      {8, 750, 800, MONSTER, "X8", 0.5f, "common_guaiwxt2", "common_guaiwxt1"},
      {4, 50, 400, MONSTER, "X1", 0.125f, "common_guaiwxt1", nullptr},
      {1, 0, 100, MONSTER, "X0", 0, "common_guaiwxt1", nullptr},
      {4, 30, 120, REMOTEPLAYER, "X1", 0.25f, "common_guaiwxt1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    panel->SetProgressValue(c.sections, c.health, c.most, c.type, true);
    EXPECT_THAT(Labels(), testing::Contains(c.counter));
    EXPECT_NEAR(Bar(true)->Value(), c.front, 1e-5);
    EXPECT_EQ(Bar(true)->fill->SpriteName(), c.frontSprite);
    const Ref<ProgressBar> back = Bar(false);
    // The sprite of the back bar is compared only where the bar is shown; with one section left
    // there is none beneath.
    ASSERT_EQ(back->GetNode()->IsActiveSelf(), c.backSprite != nullptr);
    if (c.backSprite) EXPECT_EQ(back->fill->SpriteName(), c.backSprite);
  }

  // A friend's plain bar has the second colour, and an NPC that has no health is shown as unknown and whole.
  panel->SetProgressValue(1, 0, 0, NPC, false);
  EXPECT_EQ(Bar(true)->fill->SpriteName(), "common_guaiwxt2");
  // No maximum at all gives a full bar, unlike 0 of 100 above, which gives an empty one.
  EXPECT_EQ(Bar(true)->Value(), 1);
  EXPECT_TRUE(testing::Value(Labels(), testing::Contains("?/?")));

  SettingData::Inst().showHpType = 1;
  // The value is set again after each change of the setting, so that the label is written under
  // the new one. With 1 the figures are left out, with 0 they show.
  panel->SetProgressValue(1, 30, 120, MONSTER, true);
  EXPECT_THAT(Labels(), testing::Not(testing::Contains("30/120")));
  SettingData::Inst().showHpType = 0;
  panel->SetProgressValue(1, 30, 120, MONSTER, true);
  EXPECT_THAT(Labels(), testing::Contains("30/120"));
}

TEST_F(TargetPanel, ATargetBeyondTheSelectionRangeIsIgnoredOrDropped) {
  const Ref<Actor> near = AddBoar({3, 0, 0});
  // Half a unit past the limit even when the body's radius is counted in. Both actors are boars,
  // so the radius of the near one serves for the far one.
  const Ref<Actor> far = AddBoar({FightHelper::SelectLimit + near->GetRadius() + 0.5f, 0, 0});
  Select(far);
  player.Settle();
  EXPECT_FALSE(Panel());
  // The hero's own selection must stay empty as well, not only the screen.
  EXPECT_EQ(Hero()->CurrentSelectedActorId, 0u);

  Select(near);
  player.Settle();
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Hero()->CurrentSelectedActorId, near->GetActorId());
  EXPECT_TRUE(player.Sees("Wild Boar"));

  // The selection may be cleared without a word; the panel still follows the boar it shows.
  Hero()->CurrentSelectedActorId = 0;
  // Kept in a local, as it is needed to find the boar on the server.
  const uint64_t boarId = near->GetActorId();
  World().Remove(World().Find(boarId));
  server.Settle();
  EXPECT_TRUE(RunUntil([&] { return !Panel(); }, 0.1f));
  EXPECT_EQ(Hero()->CurrentSelectedActorId, 0u);
}

// A summon has no row of the monster table, and its panel shows all the same.
TEST_F(TargetPanel, ASummonIsShownWithoutAMonsterRow) {
  // Made directly in the client under an id of the test's choosing, so the sandbox server has no
  // part in it.
  const Ref<Actor> summon = ActorMgr::Inst().CreatActor(990001, enumSceneSpriteType::SUMMON);
  const Vec3 place = Hero()->GetPosition() + Vec3(2, 0, 0);
  summon->SetPositionMapAuto(place.x, place.y, place.z, true);
  // This row gives just the model, and its other fields keep their defaults. It is set before
  // Update and before the summon joins the world.
  summon->GetProperty<SummonProperty>()->set_config(
      New<SkillSummonConfig>(SkillSummonConfig{.summonResources = "Model/monster/boar"}));
  summon->GetProperty()->Update();
  summon->ToIdle();
  summon->AddToWorld(false);
  Select(summon);
  player.Settle();
  EXPECT_TRUE(Panel());
}

TEST_F(TargetPanel, TheTargetsBuffIconsCloseRanksAndTakeTheLastFreedPlace) {
  const Ref<Actor> boar = AddBoar({3, 0, 0});
  Select(boar);
  player.Settle();
  // Buff n stacks n + 1 times, so that each icon names its buff.
  const auto change = [&](uint32_t id, bool add) {
    using enum BuffAction::BuffActionType;
    // The row with the icon and the change to the boar's buffs both come before the event, so
    // whoever hears it already finds the new state.
    ConfigMgr::Inst().SkillBuff.Put({.stateBagID = static_cast<int>(id), .stateBagIcon = "main_guild"});
    if (add) {
      boar->BUFFBagDict.Set(id, New<BuffInstData>(BuffInstData{.BuffStateBagId = id, .Num = static_cast<int>(id) + 1}));
    } else {
      boar->BUFFBagDict.Remove(id);
    }
    GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Buff_Update,
                                    BuffAction{add ? Add : Remove, id, boar->GetActorId()});
  };
  // The first icon's node, which is there before any buff and stays hidden until one needs it.
  const Ref<Node> first = player.Find("Target/BuffContainer")->RequireChild("Buff0");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsActiveSelf());
  // Where each buff's icon stands, from left to right.
  const auto row = [&] {
    // Keyed by position, so the map sorts the icons from left to right whatever their order in the
    // tree. Hidden icons are not collected, which is why the row can be empty.
    std::map<float, std::string> places;
    for (const auto& icon : player.Find("Target/BuffContainer")->GetComponentsInChildren<Sprite>()) {
      places[icon->GetNode()->LocalPosition().x] = icon->GetNode()->GetComponentInChildren<sp2dUILabel>()->GetText();
    }
    return places;
  };

  for (uint32_t id = 1; id <= 3; ++id) change(id, true);
  EXPECT_EQ(row(), (std::map<float, std::string>{{0, "x2"}, {30, "x3"}, {60, "x4"}}));
  // Buff 1 leaves a gap at 0, and the other two each move 30 to the left to close it.
  change(1, false);
  EXPECT_EQ(row(), (std::map<float, std::string>{{0, "x3"}, {30, "x4"}}));
  // The new icon does not join at the end. It takes the place at 0 that buff 1 gave up, and the
  // others move back to 30 and 60.
  change(4, true);
  EXPECT_EQ(row(), (std::map<float, std::string>{{0, "x5"}, {30, "x3"}, {60, "x4"}}));

  for (const uint32_t id : {2, 3, 4}) change(id, false);
  EXPECT_TRUE(row().empty());
  change(5, true);
  // The same node as at the start, so an icon that was hidden is used again for a later buff.
  EXPECT_TRUE(first->IsActiveSelf());
  EXPECT_EQ(row(), (std::map<float, std::string>{{0, "x6"}}));
  // A tap on the row opens the list of the boar's buffs.
  player.Tap("TargetBuffs");
  EXPECT_TRUE(player.Shows(WinID::BuffList));
}

// A tap on another player's portrait opens the menu on him; an NPC shows the NPCs' portrait.
TEST_F(TargetPanel, AnotherPlayersPortraitOpensTheMenuOnHim) {
  // Her profession, sex, camp, team and level are all given here because the menu's item must
  // repeat them below. Being in a team at all is what makes onTeam true.
  const uint64_t id = World()
                          .AddPlayer("Brena", 2, 2, Hero()->GetPosition() + Vec3(3, 0, 0), 0,
                                     [](SandboxCreature& her) {
                                       her.level = 14;
                                       her.camp = 2;
                                       her.team = 6;
                                     })
                          ->id;
  // The server has her at once, but she can be selected only when the client has made her actor.
  Await("Brena", [id] { return bool(ActorMgr::Inst().FindActor(id)); });
  Select(ActorMgr::Inst().FindActor(id));
  player.Settle();
  ASSERT_TRUE(Panel());
  const auto portrait = [&] {
    std::vector<std::string> sprites;
    for (const auto& sprite : player.Find("TargetPortrait")->GetComponentsInChildren<Sprite>()) {
      sprites.push_back(sprite->SpriteName());
    }
    return sprites;
  };
  // Her name in a stranger's white, her level, her health, and the face of her profession.
  EXPECT_THAT(Labels(), testing::ElementsAre("[FFFFFF]Brena[-]", "X1", "500/500", "14"));
  EXPECT_THAT(portrait(), testing::Contains("head_magician"));
  EXPECT_EQ(Bar(true)->fill->SpriteName(), "common_guaiwxt2") << "she is no enemy";
  player.Tap("TargetPortrait");
  ASSERT_TRUE(player.Shows(WinID::SocialInteract));
  EXPECT_TRUE(player.Sees("Brena"));
  // The menu is told who she is, and opens under the panel.
  const auto menu = UIMgr::Inst().GetWinParam<WinInteractUIParam>(WinID::SocialInteract);
  // Both are read straight after this, so the test stops here if either is missing.
  ASSERT_TRUE(menu && menu->item);
  const SocialItem& her = *menu->item;
  EXPECT_EQ(her.actorID, id);
  EXPECT_EQ(her.name, "Brena");
  EXPECT_EQ(her.level, 14u);
  EXPECT_EQ(her.vocation, 2);
  EXPECT_EQ(her.sex, 2);
  EXPECT_EQ(her.campID, 2);
  EXPECT_TRUE(her.onTeam);
  EXPECT_TRUE(her.online);
  EXPECT_EQ(menu->anchor, 7);
  // Compared with what SocialMgr says of her, so the test does not fix the kind of menu itself.
  EXPECT_EQ(menu->interactType, static_cast<int>(SocialMgr::Inst().GetSocialInteractType(id)));
  player.Close(WinID::SocialInteract);
  // In an arena her portrait opens nothing.
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 100010, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::Arena)});
  InstanceMgr::Inst().curInstanceId = 100010;
  // Sets the instance script and keeps the map's own for putting back.
  const std::string script = std::exchange(SceneMgr::Inst().mapConfig->mapInitScript, "DuplicateScene");
  player.Tap("TargetPortrait");
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  // The arena must be left before the NPC's turn, or his portrait would open nothing for the
  // arena's sake and the last check would prove nothing.
  SceneMgr::Inst().mapConfig->mapInitScript = script;
  InstanceMgr::Inst().curInstanceId = 0;

  const uint64_t npc = World().AddNpc(240150139, Hero()->GetPosition() + Vec3(0, 0, 3))->id;
  Await("the NPC", [npc] { return bool(ActorMgr::Inst().FindActor(npc)); });
  Select(ActorMgr::Inst().FindActor(npc));
  player.Settle();
  EXPECT_TRUE(player.Sees("Aurelian"));
  // An NPC's name has a colour of its own, where the stranger's was white.
  EXPECT_THAT(Labels(), testing::ElementsAre("[8DB4E2]Aurelian[-]", "X1", "500/500", "99"));
  EXPECT_THAT(portrait(), testing::Contains("icon_npctx"));
  player.Tap("TargetPortrait");
  EXPECT_FALSE(player.Shows(WinID::SocialInteract)) << "the menu is for players";
}

TEST_F(TargetPanel, KeepsItsCornerOnEveryShape) {
  Select(AddBoar({3, 0, 0}));
  player.Tap("StartAutoFight");
  // A small wide screen, a nearly square one and a very wide one. The first size names its type,
  // so that the braced ones after it are read as the same.
  for (const glm::ivec2& size : {glm::ivec2(854, 480), {1024, 768}, {1680, 720}}) {
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    player.Shot(fmt::format("target-{}x{}", size.x, size.y));
    // Looks for cut texts at each size, with the panel open.
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace kelm

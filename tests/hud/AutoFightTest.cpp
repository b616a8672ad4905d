#include <gmock/gmock.h>

#include "base/Format.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/BottleSetData.h"
#include "combat/autofight/FightHelper.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "engine/platform/Preferences.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/settings/SettingData.h"
#include "hud/autofight/AutoFightCardSetUIMgr.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/combat/controls/SkillControlsTest.h"
#include "tests/support/Resources.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class AutoFighting : public SkillControlsTest {
 protected:
  static bool Runs() { return FightHelper::Inst().InIntelligenceFight(); }
  AutoFightSetMgr& fight = AutoFightSetMgr::Inst();
};

TEST_F(AutoFighting, ClearsMonstersAndYieldsToASkillButtonWithoutItsWindow) {
  const List<Ref<Actor>> boars{AddBoar({3, 0, 0}), AddBoar({0, 0, 3})};
  player.Tap("StartAutoFight");
  EXPECT_EQ(fight.fightArea(), 25);
  const auto lives = [](const Ref<Actor>& boar) { return boar && !boar->IsDead(); };
  EXPECT_TRUE(RunUntil([&] { return !boars.Exists(lives); }, 30));

  // The boars' gold has been picked up and counted.
  EXPECT_TRUE(RunUntil([&] { return fight.fightedMoney > 0; }));
  fight.CountExpAndGold(77, 10005 - fight.fightedMoney);
  player.Tap("Skill1");
  EXPECT_FALSE(Runs());
  EXPECT_EQ(fight.fightArea(), 60);
  EXPECT_THAT(fight.infos.First()->content, AllOf(HasSubstr("Stopped"), HasSubstr("1 gold 0 silver 5 copper")));
  // Steering takes over too.
  player.Tap("StartAutoFight");
  ASSERT_TRUE(Runs());
  Input::Post(KeyEvent{Key('w'), true});
  RunFrames(3);
  Input::Post(KeyEvent{Key('w'), false});
  RunFrames(2);
  EXPECT_FALSE(Runs());
  Hero()->CurrentSelectedActorId = AddBoar({0, 0, 3})->GetActorId();
  FightHelper::Inst().AutoFightNormal();
  Input::Post(KeyEvent{Key('w'), true});
  RunFrames(3);
  Input::Post(KeyEvent{Key('w'), false});
  RunFrames(2);
  EXPECT_FALSE(Hero()->AutoFight());
}

// The boar stands inside a house, beyond reach from its walls: once the player stands at the nearest wall, every
// approach arrives as soon as it starts.
TEST_F(AutoFighting, AMonsterOutOfReachDoesNotSendTheFightRoundInCircles) {
  const Vec3 inTheHouse{43, Hero()->GetPosition().y, 51};
  AddBoar(inTheHouse - Hero()->GetPosition());
  player.Tap("StartAutoFight");
  RunSeconds(8);
  EXPECT_TRUE(Runs());
}

// A kind of monster chosen in the window that has gone from near the player when the fight starts is let go: the
// fight takes any monster.
TEST_F(AutoFighting, AChosenKindThatHasGoneIsLetGoWhenTheFightStarts) {
  const Ref<Actor> boar = AddBoar({8, 0, 0});
  player.Tap("AutoFightSettings");
  player.Tap("Any monster").Tap("m_targets/Options/Content/item1");
  ASSERT_EQ(fight.selectTargetId, kBoar);
  player.Tap("UIAutoFightSet/Close");
  World().Remove(World().Find(boar->GetActorId()));
  RunFrames(2);
  fight.StartAutoFight();
  EXPECT_EQ(fight.selectTargetId, 0);
  EXPECT_TRUE(FightHelper::Inst().FightAll);
  fight.StopAutoFight();
}

TEST_F(AutoFighting, TheWindowEditsTheSettingsUntilTheFightRuns) {
  const SettingData& settings = SettingData::Inst();
  AddBoar({8, 0, 0});
  player.Tap("AutoFightSettings");
  // Before any fight the money gained reads as nought in each of its three coins.
  EXPECT_EQ(std::ranges::count(player.Texts(WinID::AutoFightSet), "0"), 3);
  player.Tap("Any monster").Tap("m_targets/Options/Content/item1");
  EXPECT_EQ(fight.selectTargetId, kBoar);
  player.Tap("Nothing");
  player.Shot("autofight-options");
  player.Tap("Green and worse").Tap("Fight first").Drag("m_HPbar/Rail/Thumb", {300, 0});
  EXPECT_EQ(settings.sellEquipQuality, 2);
  EXPECT_EQ(settings.pickupPriority, 1);
  EXPECT_FLOAT_EQ(settings.recoveryHPvalue, 0.99f);
  EXPECT_TRUE(player.Sees("99"));
  // The range, what is picked up, the mana's threshold and the return after a death.
  player.Tap("25 paces").Tap("60 paces");
  EXPECT_EQ(settings.fightArea, 3);
  player.Tap("Everything").Tap("Blue and better");
  EXPECT_EQ(settings.pickupItemLevel, 3);
  player.Drag("m_MPbar/Rail/Thumb", {-300, 0});
  EXPECT_FLOAT_EQ(settings.recoveryMPvalue, 0.01f);
  EXPECT_TRUE(player.Sees("1"));
  player.Tap("Return to the fight after dying");
  EXPECT_TRUE(settings.reliveToAutoFight);
  // Shown again, the window shows each choice made.
  player.Tap("UIAutoFightSet/Close");
  ASSERT_FALSE(player.Shows(WinID::AutoFightSet));
  player.Tap("AutoFightSettings");
  for (const char* choice : {"60 paces", "Blue and better", "Green and worse", "99", "1"}) {
    EXPECT_TRUE(player.Sees(choice)) << choice;
  }
  EXPECT_FALSE(player.Sees("25 paces"));
  EXPECT_TRUE(player.Find("m_deathProgress")->GetComponentInChildren<Toggle>()->IsOn());
  EXPECT_EQ(player.Find("m_pickupRule")->GetComponentInChildren<ToggleGroup>()->SelectedIndex(), 1);
  // And settings changed meanwhile elsewhere show as they are now.
  player.Tap("UIAutoFightSet/Close");
  SettingData::Inst().reliveToAutoFight = false;
  SettingData::Inst().pickupPriority = 0;
  player.Tap("AutoFightSettings");
  EXPECT_FALSE(player.Find("m_deathProgress")->GetComponentInChildren<Toggle>()->IsOn());
  EXPECT_EQ(player.Find("m_pickupRule")->GetComponentInChildren<ToggleGroup>()->SelectedIndex(), 0);
  player.Tap("Return to the fight after dying").Tap("Fight first");

  fight.StartAutoFight();
  fight.logSellInfo(2, 3, 450);
  EXPECT_FALSE(player.CanTap("60 paces"));
  GameData::playerProperty()->pkKillingValue = 10;
  fight.logDeathInfo("", kBoar, true, {});
  EXPECT_FALSE(Runs());
  EXPECT_TRUE(player.CanTap("60 paces"));
  for (const char* line : {"Exiled", "Killed by Wild Boar", "Sold equipment (Green and worse)", "Began to fight"}) {
    EXPECT_TRUE(player.Sees(line)) << line;
  }
  player.Shot("autofight-log");

  for (int i = 0; i < AutoFightSetMgr::infoCount; ++i) fight.AddInfo(EnumAutofightInfoType::End);
  EXPECT_EQ(fight.infos.Count(), AutoFightSetMgr::infoCount);
}

// While the fight runs, every setting looks as dead as it is, and the summary counts what the fight brought.
TEST_F(AutoFighting, TheSettingsAreGreyWhileTheFightRunsAndTheSummaryCountsItsGains) {
  AddBoar({8, 0, 0});
  player.Tap("AutoFightSettings");
  const auto greys = [&] {
    std::vector<std::string> shown;
    for (const auto& sprite : player.Find("UIAutoFightSet/Settings")->GetComponentsInChildren<Sprite>()) {
      if (sprite->Definition() && sprite->IsGrey()) shown.push_back(sprite->GetNode()->Path());
    }
    return shown.size();
  };
  ASSERT_EQ(greys(), 0u);
  fight.StartAutoFight();
  player.Settle();
  const auto sprites = player.Find("UIAutoFightSet/Settings")->GetComponentsInChildren<Sprite>();
  for (const auto& sprite : sprites) {
    if (sprite->Definition()) EXPECT_TRUE(sprite->IsGrey()) << sprite->GetNode()->Path();
  }
  const Ref<AlphaGroup> fade = player.Find("UIAutoFightSet/Settings")->GetComponent<AlphaGroup>();
  ASSERT_TRUE(fade);
  EXPECT_LT(fade->Alpha(), 0.5f);
  server.Push([] {
    ProtoBuf::NoticeShowExpGold gold;
    gold.set_gold(10203);
    return gold;
  }());
  // The boar is killed and its gold picked up meanwhile, and that is counted too.
  RunSeconds(61);
  ASSERT_GT(fight.fightedMoney, 10203);
  ASSERT_LT(fight.fightedMoney, 10297);
  player.Shot("autofight-running");
  // The spaces between the counts are kept behind zero-width spaces.
  EXPECT_TRUE(player.Sees("0 d\u200b 0 h\u200b 1 min"));
  EXPECT_THAT(player.Texts(WinID::AutoFightSet),
              testing::IsSupersetOf(std::vector<std::string>{"1", "2", ToText(fight.fightedMoney - 10200)}));
  // With nothing left to gain, the time fought still counts on in the window.
  RunSeconds(60);
  EXPECT_TRUE(player.Sees("0 d\u200b 0 h\u200b 2 min"));
  fight.StopAutoFight();
  player.Settle();
  EXPECT_EQ(greys(), 0u);
  EXPECT_EQ(fade->Alpha(), 1);
}

// The cards panel says when the player has none, and its close hides it.
// The potions' cells show the slots' potions with their counts, and a tap opens the choice of that slot.
TEST_F(AutoFighting, ThePotionCellsShowTheSlotsAndOpenTheirChoice) {
  constexpr int kHealing = 180101001;  // 20 in the starting bag
  ASSERT_TRUE(RunUntil([] { return BottleSetData::Inst().QuickBottleItemDataList.Count() == 2; }, 5));
  Preferences::SetString(BottleSetData::HPKey, ToText(kHealing));
  BottleSetData::Inst().ReFreshQuickBottle({});
  player.Tap("AutoFightSettings");
  const Ref<Node> health = player.Find("m_hpPill");
  ASSERT_TRUE(health);
  std::vector<std::string> counts;
  for (const auto& label : health->GetComponentsInChildren<sp2dUILabel>()) counts.push_back(label->GetText());
  EXPECT_THAT(counts, testing::Contains("20"));
  player.Tap("m_hpPill");
  ASSERT_TRUE(player.Shows(WinID::UIBottleSet));
  EXPECT_EQ(BottleSetData::Inst().CurrentBottleType, BottleType::HP);
  player.Close(WinID::UIBottleSet);
  player.Tap("m_mpPill");
  ASSERT_TRUE(player.Shows(WinID::UIBottleSet));
  EXPECT_EQ(BottleSetData::Inst().CurrentBottleType, BottleType::MP);
}

TEST_F(AutoFighting, TheCardsPanelSaysWhenThereAreNoneAndItsCloseHidesIt) {
  const Ref<Node> cards = As<Node>(LoadAndWait("UI/Prefab/AutoFightSet/Cards"));
  cards->SetPosition({0, 0, InterfaceDepth::kPopups});
  RunFrames(2);
  EXPECT_TRUE(player.Sees("You have no cards."));
  // Where cards are to be had: the auctions, on their cards.
  player.Tap("Auction house");
  EXPECT_TRUE(player.Shows(WinID::AuctionHouse));
  player.Close(WinID::AuctionHouse);
  player.Tap("Close");
  EXPECT_FALSE(cards->IsActiveSelf());
  EXPECT_FALSE(player.Sees("You have no cards."));
}

// Each card in the bag is a row with its name; a tap on a single card uses it at once.
TEST_F(AutoFighting, TheCardsPanelListsTheBagsCardsAndATapUsesOne) {
  constexpr int kHuntersCard = 180109036;
  ItemProtoInfo card;
  card.set_item_id(kHuntersCard);
  card.set_item_num(1);
  SandboxBag::Of(server).Gain(server, card);
  player.Settle();
  const Ref<Node> cards = As<Node>(LoadAndWait("UI/Prefab/AutoFightSet/Cards"));
  cards->SetPosition({0, 0, InterfaceDepth::kPopups});
  RunFrames(2);
  EXPECT_FALSE(player.Sees("You have no cards."));
  EXPECT_TRUE(player.Sees("Hunter's Card"));
  player.Tap(cards->GetComponentsInChildren<AutoFightCardUIItem>()[0]->GetNode());
  const auto use = server.Expect<PackageUseReq>();
  EXPECT_EQ(use.index(), static_cast<int>(BagMgr::Inst().GetBagItemFromID(kHuntersCard, ItemBindType::All)->gid));
}

// Killed far from his fighting place, the player is to be brought back; once he takes the joystick that is forgotten,
// and his next fight tells of no return.
TEST_F(AutoFighting, TheJoystickForgetsTheReturnAfterADeath) {
  SettingData::Inst().reliveToAutoFight = true;
  AddBoar({8, 0, 0});
  fight.StartAutoFight();
  ASSERT_TRUE(Runs());
  fight.startAutofightPosition = GameData::player()->GetPosition() + Vec3(500, 0, 0);
  fight.logDeathInfo("", kBoar, false, {});
  ASSERT_THAT(fight.infos[0]->content, HasSubstr("going back"));
  Input::Post(KeyEvent{Key('w'), true});
  RunFrames(3);
  Input::Post(KeyEvent{Key('w'), false});
  RunFrames(3);
  ASSERT_FALSE(Runs());

  fight.StartAutoFight();
  // As the first arrival at a monster does.
  fight.logBackToAutofightPoint();
  for (const auto& info : fight.infos) EXPECT_THAT(info->content, testing::Not(HasSubstr("Came back from")));
  fight.StopAutoFight();
}

}  // namespace

// The results of a fight that ran and stopped: its gains and its log.
SWEEP_WINDOW(AutoFightSet) {
  AutoFightSetMgr& fight = AutoFightSetMgr::Inst();
  fight.CountExpAndGold(77, 10005);
  fight.AddInfo(EnumAutofightInfoType::Start);
  fight.AddInfo(EnumAutofightInfoType::End);
  return nullptr;
}

}  // namespace kelm

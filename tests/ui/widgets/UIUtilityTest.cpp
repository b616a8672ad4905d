/*
 * Tests the helper functions that the windows share: texts and colours, times and coins, icon
 * names, grey states, digit sprites, bounds and closing animations. Pure functions are compared in
 * tables of calls and results. Helpers that change nodes work on a small tree under the fixture's
 * root, which AddSprite fills with 10 by 10 sprites. Tests that read configured names or icons
 * load the sandbox tables first, and some put single rows in themselves. The sale message has a
 * fixture of its own, because it is read as an alert on the interface.
 */
#include "ui/widgets/UIUtility.h"

#include "config/ConfigMgr.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "core/time/ServerClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/chat/ChannelType.h"
#include "protocol/Enums.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Tables.h"
#include "ui/framework/windows/UIPopupWinAnimation.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

using namespace UIUtility;

class UIUtilityTest : public EngineTest {
 protected:
  UIUtilityTest() { MountSandboxAssets(); }

  Ref<Sprite> AddSprite(std::string_view name, Vec3 at = kZero) {
    const auto sprite = Node::Create("sprite", root)->AddComponent<PlainSprite>();
    sprite->SetSprite(name);
    sprite->SetDimensions({10, 10});
    sprite->GetNode()->SetLocalPosition(at);
    return sprite;
  }

  // This is created after the EngineTest base is set up and before the constructor body runs, so
  // each test starts with an empty root.
  Ref<Node> root = Node::Create("root");
};

TEST_F(UIUtilityTest, WritesTexts) {
  LoadSandboxTables();
  // The zone and the tables must be set before the array below, since its functions run while it
  // is being built. A fixed zone of eight hours keeps the results the same on every machine.
  ServerClock::zoneSecs = 8 * 3600;
  // Colour parts are cut, not rounded: 0.5 * 255 = 127.5 becomes 7F. A time below zero shows as
  // zero. 172799 seconds is one second short of two days and reads 1 d, while 90061 seconds is
  // 25:01:01, or 01:01:01 once whole days are dropped. A hundred copper make a silver and a
  // hundred silver a gold, so 10203 is 1, 2 and 3, each followed by a three-digit image tag; in
  // that form an amount of 0 writes nothing.
  const std::pair<std::string, const char*> cases[] = {
      {setTextColor("abc", TextType::LittleTitle), "[F0EB00]abc[-]"},
      {ToSp2dStringStyling(Color{0.5f, 0, 1}), "[7F00FF]"},
      {HandlerFontColor(9, "x"), "x"},
      {ChannelColor(ChannelType::Comprehensive, "x"), ""},
      {HandlerQuilityTxt(7, "x"), "[]x[-]"},
      {GetConditionNum(5, 4) + GetConditionNum(5, 5), "[fc5858]5[-][2ab46e]5[-]"},
      {changeEnterString("{ff0000}a\\nb"), "[ff0000]a\nb"},
      {GetTimeFormat(-3) + " " + GetTimeFormat(86399) + " " + GetTimeFormat(172799), "00:00:00 23:59:59 1 d"},
      {Clock(-1) + " " + Clock(90061) + " " + Clock(90061, true) + " " + Clock(360000),
       "00:00:00 25:01:01 01:01:01 100:00:00"},
      {getStringFromTime(getTimeFromString("2020-02-29 01:02:03")), "2020-02-29 01:02:03"},
      {GetGoldName(10000) + ", " + GetGoldName(0) + ", " + GetGoldName(-203), "1 gold, 0 copper, -2 silver -3 copper"},
      {GetGoldIconInRichText(10203) + GetGoldIconInRichText(0), "1/ig9942/ig9903/ig991"},
      {GetEquipPartNameByType(11) + GetEquipPartNameByType(13) + GetPetQualityName(5), "RingLegendary"},
      {GetQuilityBorder(7) + SetBorderIcon(6) + SetBorderIcon(7), "icon_whiteBGbeibao_zhuangbk1"},
      {GetMonsterTypeIcon(3, true) + GetMonsterTypeIcon(1, true) + GetMonsterTypeIcon(4, false),
       "icon_bosstx_xticon_puttx"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

  // The byte wraps from 255 to 0, which ends the loop after all values but 0. Each must survive
  // the way to hex text, to a colour of fractions and back to a byte.
  for (uint8_t byte = 1; byte != 0; ++byte)
    EXPECT_EQ(Color32(changeStringToColor(ToHexStyling(Color32(byte, 0, 0)))).r, byte);
  EXPECT_THROW(changeStringToColor("12345g"), Fault);
  // The epoch falls at 08:00 in this zone, so 07:00 lies an hour before it and gives 0 instead of
  // wrapping round to a huge unsigned number.
  EXPECT_EQ(getTimeFromString("1970-01-01 07:00:00"), 0u);
  EXPECT_THROW(getTimeFromString("soon"), Fault);
  // Two characters count as three, so the border between single and double width runs between
  // U+0080 and U+0081.
  EXPECT_EQ(GetCharNum("\u0080\u0081"), 3);
  // 1234567 copper is 123 gold, 45 silver and 67 copper.
  EXPECT_EQ(CoinTransform(1234567).Silver, 45u);
  // A row that sets no value counts as 1, whereas an id without a row throws.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 7});
  EXPECT_EQ(GetMallConstantConfig(7), 1);
  EXPECT_THROW(GetMallConstantConfig(8), Fault);
  // A calling's own ranking shows the player's place only to that calling; every other ranking shows it to all.
  EXPECT_TRUE(isShowRankingByMyData(enRankingListType::enRankingListType_MagicianFight, 2));
  EXPECT_FALSE(isShowRankingByMyData(enRankingListType::enRankingListType_MagicianFight, 1));
  EXPECT_TRUE(isShowRankingByMyData(enRankingListType::enRankingListType_ArcgerFight, 4));
  EXPECT_TRUE(isShowRankingByMyData(enRankingListType::enRankingListType_Level, 1));
  EXPECT_TRUE(isShowRankingByMyData(enRankingListType::enRankingListType_AllKillPoint, 3));
  // A pet's appetite falls into three bands, each with its constant.
  for (const auto& [eaten, constant] : {std::pair{0, 50}, {50, 50}, {51, 70}, {80, 70}, {81, 100}, {100, 100}}) {
    EXPECT_EQ(GetPetConstant(eaten), constant) << eaten;
  }
}

TEST_F(UIUtilityTest, ColoursNamesAtTheEdgesOfTheirBands) {
  // Each edge is the lowest difference of its band, so one less must change the colour. Adding 4
  // stays inside even the narrowest bands, 5 to 9 and -10 to -6.
  for (const int edge : {20, 10, 5, -5, -10, -20}) {
    EXPECT_EQ(NameColorByLevel(edge), NameColorByLevel(edge + 4));
    EXPECT_NE(NameColorByLevel(edge), NameColorByLevel(edge - 1));
  }
  EXPECT_EQ(NameColorByCamp(2, 1), kHostileName);
  EXPECT_EQ(NameColorByCamp(2, 2), kFriendlyName);
  // Someone of no camp is neither friend nor foe, whichever side he is on.
  for (const auto& [own, theirs] : {std::pair{0u, 0u}, {0u, 1u}, {1u, 0u}}) {
    EXPECT_EQ(NameColorByCamp(own, theirs), kNeutralName) << own << " " << theirs;
  }
  // The second number only has to reach the first for the name to turn red.
  EXPECT_EQ(NameColorByKills(3, 3), kRed);
  EXPECT_EQ(NameColorByKills(3, 2), kWhite);
}

// Each calling has its own portrait, for either sex.
TEST_F(UIUtilityTest, APortraitIsThatOfItsCalling) {
  LoadSandboxTables();
  // Callings count from 1 and this array from 0, so calling 2 is found at index 1.
  const char* const heads[] = {"head_warrior", "head_magician", "head_assassin", "head_archer", "head_priest"};
  for (int calling = 1; calling <= 5; ++calling) {
    for (const bool male : {true, false}) {
      EXPECT_EQ(GetHeadStringByVocation(RoleVocation(calling), male), heads[calling - 1]) << calling << " " << male;
    }
  }
  EXPECT_EQ(GetHeadStringByVocation(RoleVocation::None, true), "");
}

TEST_F(UIUtilityTest, TheThemeHasEveryPictureThatItNames) {
  // The range runs on purpose past the values that some of these functions know. For those a
  // function may return an empty name, but not the name of a picture that the theme lacks.
  for (int i = 0; i <= 12; ++i) {
    for (const std::string& name : {GetQuilityBorder(i), GetQualityBg(i), SetBorderIcon(i), GetCampIconName(i),
                                    GetIconByRoleVocation(i), GetIconByProf(i), GetMonsterTypeIcon(i, true),
                                    GetMonsterTypeIcon(i, false), GetDefultIcon(EEquipPos(i)), GetRankingBgByRank(i)}) {
      EXPECT_TRUE(name.empty() || Theme::Sprites()->Has(name)) << name;
    }
  }
}

// A red piece has no frame; a quality below green or above gold takes the plain one.
TEST_F(UIUtilityTest, EachQualityButRedHasItsFrame) {
  for (const auto& [quality, frame] : {std::pair{1, "beibao_zhuangbk1"},
                                       {2, "beibao_zhuangbk2"},
                                       {5, "beibao_zhuangbk5"},
                                       {6, ""},
                                       {7, "beibao_zhuangbk1"}}) {
    EXPECT_EQ(SetBorderIcon(quality), frame) << quality;
  }
}

TEST_F(UIUtilityTest, FallsBackForUnknownIcons) {
  const Ref<Sprite> sprite = AddSprite("white");
  // With both names unknown the call reports failure and the sprite keeps the picture it had.
  EXPECT_FALSE(SetSprite(sprite, "lost", "gone"));
  EXPECT_TRUE(Logged("Sprite not found in collection: lost and gone"));
  EXPECT_EQ(sprite->SpriteName(), "white");

  SetItemIcon(sprite, "lost", true);
  EXPECT_EQ(sprite->SpriteName(), "icon_que");
  EXPECT_TRUE(sprite->IsGrey());
}

// An icon that no atlas has would show the neutral tile in every bag, shop and tip.
TEST_F(UIUtilityTest, EverySandboxItemShowsItsOwnIcon) {
  LoadSandboxTables();
  const Ref<Sprite> sprite = AddSprite("white");
  const auto expectIcon = [&](int id, const std::string& icon) {
    if (icon.empty()) return;
    // A missing icon would leave icon_que on the sprite, so comparing the name is enough to find
    // it. Rows with an empty icon are passed over above.
    SetItemIcon(sprite, icon);
    EXPECT_EQ(sprite->SpriteName(), icon) << "item " << id;
  };
  for (const auto& row : ConfigMgr::Inst().ItemItem.configs()) expectIcon(row->id, row->icon);
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) expectIcon(row->id, row->icon);
}

TEST_F(UIUtilityTest, GreysAControlAndGivesBackItsFirstColours) {
  const auto control = root->AddComponent<BoxCollider>();
  const Ref<Sprite> hidden = AddSprite("white");
  hidden->SetActive(false);
  const auto label = Node::Create("label", root)->AddComponent<sp2dUILabel>();
  label->SetColor(kGreen);

  SetUIItemState(control, true);
  EXPECT_TRUE(hidden->IsGrey());
  EXPECT_FALSE(control->IsEnabled());
  EXPECT_EQ(Color32(label->GetColor()), uiLabel_color);
  // Greying twice is deliberate. The second call must not take the grey label colour for the
  // original, or the green expected below would be lost. With the third argument true, the
  // collider stays enabled while the pictures are grey.
  SetUIItemState(control, true, true);
  EXPECT_TRUE(control->IsEnabled());
  SetUIItemState(control, false);
  EXPECT_FALSE(hidden->IsGrey());
  EXPECT_EQ(label->GetColor(), kGreen);

  // A claim button greys every picture under it, hidden ones too, and takes no press while it is grey.
  const auto button = root->AddComponent<Button>();
  SetPressable(button, false);
  EXPECT_FALSE(button->IsClickable());
  EXPECT_TRUE(hidden->IsGrey());
  SetPressable(button, true);
  EXPECT_TRUE(button->IsClickable());
  EXPECT_FALSE(hidden->IsGrey());
  // A null button is accepted; this call only has to return.
  SetPressable(nullptr, false);
}

TEST_F(UIUtilityTest, AddsAndRemovesDigits) {
  AddSprite("white");
  SetNumObj(root, 123, "common_paih");
  EXPECT_EQ(root->Child(2)->GetComponent<Sprite>()->SpriteName(), "common_paih3");
  // Fewer digits remove the extra sprites at once, without a frame in between. A negative number
  // then changes nothing, so 21 still stands with its 2 in front.
  SetNumObj(root, 21, "common_paih");
  SetNumObj(root, -1, "common_paih");
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->Child(0)->GetComponent<Sprite>()->SpriteName(), "common_paih2");
}

TEST_F(UIUtilityTest, MeasuresSubtrees) {
  EXPECT_EQ(GetRendererBoundsInChildren(root).size, kZero);
  // The scale of 2 shows that sizes are measured in the root's own units; in world units each
  // would be doubled.
  root->SetLocalScale({2, 2, 1});
  AddSprite("white");
  AddSprite("white", {20, 0, 0})->GetNode()->AddComponent<BoxCollider>();
  AddSprite("white", {40, 0, 0})->SetActive(false);

  // The sprites at 0 and 20 reach from -5 to 25, which is 30. With both flags false, the one that
  // has a collider drops out and 10 remains. Counting the inactive sprite at 40 extends the range
  // to 45, which is 50.
  EXPECT_EQ(GetRendererBoundsInChildren(root).size.x, 30);
  EXPECT_EQ(GetRendererBoundsInChildren(root, root, false, false).size.x, 10);
  EXPECT_EQ(CalculateRelativeSpriteBounds(root, true).size.x, 50);
  // Across, the boxes reach from -1 to 5, which is 6. Depth is flattened to 0, although they lie 9
  // apart.
  EXPECT_EQ(MergeBounds({kZero, Vec3(2)}, {{4, 0, 9}, Vec3(2)}).size, Vec3(6, 2, 0));
  // The angle is measured anticlockwise over a full turn, so from right to down is 270, not the
  // smaller 90.
  EXPECT_NEAR(Angle_360(kRight, -kUp), 270, 0.01f);
}

TEST_F(UIUtilityTest, ClosesAfterTheLongestExit) {
  int closed = 0;
  root->AddComponent<UIPopupWinAnimation>()->time = 10;  // It has no exit, however long its entry.
  CloseUIWithAnimation(root, [&] { ++closed; });
  EXPECT_EQ(closed, 1);

  // This exit starts running and never ends by itself, so the test decides when it is over by
  // calling OnExitFinish.
  struct Exit : UIAnimation {
    void OnClose() override { IsRunning = true; }
  };
  const auto brief = root->AddComponent<Exit>();
  const auto longest = Node::Create("part", root)->AddComponent<Exit>();
  longest->time = brief->time + 1;
  CloseUIWithAnimation(root, [&] { ++closed; });
  // Both exits start, but only the longest is given the callback. A callback on the brief one as
  // well would close the window too early, or twice.
  EXPECT_TRUE(brief->IsRunning && IsUIAnimationRunning(root));
  EXPECT_FALSE(brief->OnExitFinish);
  EXPECT_EQ(closed, 1);
  longest->OnExitFinish();
  EXPECT_EQ(closed, 2);
}

// This builds on InterfaceTest because the case reads the alert through its player.
class UIUtilityMessages : public InterfaceTest {};

TEST_F(UIUtilityMessages, ASaleFloatsTheItemsOwnPriceInGold) {
  ConfigMgr::Inst().MsgMsg.Put({.id = 100096, .content = "Sold for xxx"});
  ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Bow", .sellPrice = 10203});
  // The price replaces xxx in the message. The 3 given to the bag item does not multiply it: 10203
  // is still written as 1, 2 and 3 with their coin tags.
  ShowSellPrice(MakeBagItem<BagCommonItem>(7, 3));
  EXPECT_EQ(player.Alert(), "Sold for 1/ig9942/ig9903/ig991");
}

}  // namespace
}  // namespace kelm

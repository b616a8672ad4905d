// The life-skill windows' rules against the sandbox's rows: level filters and headers of a role without a record, the
// header's bar at the top level, the largest count beyond the integers, reels without a row or an additive, the
// compose cells, the profession captions of the make window, the question below a recipe's level, the keypad, the
// ranges of strengthened gear, and what opening with and without a parameter does to the tabs.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Avocation.h"
#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/tips/ItemTipsUI.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillWinParam.h"
#include "features/lifeskills/windows/LifeSkillCells.h"
#include "features/lifeskills/windows/LifeSkillCollectUI.h"
#include "features/lifeskills/windows/LifeSkillDetailsUI.h"
#include "features/lifeskills/windows/LifeSkillForingMainUI.h"
#include "features/lifeskills/windows/LifeSkillForingUI.h"
#include "features/lifeskills/windows/LifeSkillMakeDetailsUI.h"
#include "features/lifeskills/windows/LifeSkillMakeSkillUI.h"
#include "features/lifeskills/windows/LifeSkillMakeUI.h"
#include "features/lifeskills/windows/MakeItemDetailUi.h"
#include "features/lifeskills/windows/MakeSkillCells.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "hud/MainUI.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/lifeskills/LifeSkillWindowFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kBroth = 430300002;        // cooking, level 2
constexpr int kBread = 430300019;        // cooking, level 1, one sunroot
constexpr int kHelm = 430300011;         // forged, two reels, the second with an additive
constexpr int kRing = 430300014;         // forged from a reel of one material
constexpr int kRustedBlade = 430300015;  // forged from a reel that has no row
constexpr int kHelmReel = 180160011;
constexpr int kFineHelmReel = 180160012;
constexpr int kRingReel = 180160016;
constexpr uint32_t kFlux = 180160014;
constexpr uint32_t kSunroot = 180160007;
constexpr int kFrostleaf = 180160022;
constexpr int kVale = 100002;
constexpr int kNowhere = 260199999;  // a resource that no map places

class LifeSkillWindows : public LifeSkillWindowTest {
 protected:
  Ref<LifeSkillUI> OpenOn(LifeSkilType tab, int type, int level, int item = 0, int reel = 0, bool bind = false) {
    const auto param = New<LifeSkillWinParam>();
    param->bind = bind;
    param->skillType = tab;
    param->selIndex = type;
    param->level = level;
    param->vocation = -1;
    param->itemID = item;
    param->reelID = reel;
    player.Open(WinID::LifeSkill, param);
    Settle();
    return Window();
  }
  Ref<LifeSkillForingUI> Forge(int recipe, int reel, bool bind = false) {
    const Ref<LifeSkillUI> window = OpenOn(LifeSkilType::Foring, 1, 0, recipe, reel, bind);
    return window->foringUI->foringUI;
  }
  Ref<MakeItemDetailUi> MakeWindow(int type, int vocation) {
    const auto param = New<WinLifeSkillParam>();
    param->m_Type = type;
    player.Open(WinID::LifeSkillMake, param);
    Settle();
    const auto window = player.Window<LifeSkillMakeUI>(WinID::LifeSkillMake);
    window->box->left->BindData(type, vocation, true);
    return window->box->detailInfo;
  }
  static int ShownChildren(const Ref<Node>& node) {
    int shown = 0;
    for (const Ref<Node>& child : node->Children()) shown += child->IsActiveSelf() ? 1 : 0;
    return shown;
  }
  void SetMakeLevel(int type, int level) {
    if (const Ptr<LifeSkillItem> skill = skills.MakeSkill().GetOr(type)) skill->level = level;
  }
};

// A role that has no record of a gathering stands at level 0: the first level is listed, locked, the header names the
// skill of the first level without a need to show against, and a filter outside the levels is brought inside them.
TEST_F(LifeSkillWindows, ARoleWithoutARecordSeesTheFirstLevelLocked) {
  skills.CollectSkill().Remove(kHerbalism);
  const Ref<LifeSkillUI> window = OpenOn(LifeSkilType::Collect, kHerbalism, 0);
  const Ref<LifeSkillCollectUI> collect = window->collectUI;
  EXPECT_EQ(collect->Level(), 1);
  ASSERT_FALSE(collect->Items().IsEmpty());
  EXPECT_TRUE(collect->Items().First()->locked);
  EXPECT_EQ(Text(collect, "LevelDrop/Head/Caption"), "level 1");
  EXPECT_EQ(Text(collect, "Header/Level"), "level 0");
  EXPECT_EQ(Text(collect, "Header/Name"), "Herbalism");
  EXPECT_EQ(Text(collect, "Header/Proficiency/Count"), "0") << "no level row, so no need after a slash";
  EXPECT_FALSE(collect->detailsInfo->proficiencyBar->GetNode()->IsActiveSelf());
  for (const int asked : {-5, 0, 99}) {
    collect->SetCurrentType(kHerbalism, asked, -2);
    collect->ButtonShowName();
    collect->BindData();
    EXPECT_EQ(collect->Level(), asked > 1 ? 3 : 1) << asked;
    EXPECT_NE(Text(collect, "LevelDrop/Head/Caption"), "") << asked;
  }
}

// The top level asks for no proficiency, and its bar is full.
TEST_F(LifeSkillWindows, TheTopLevelShowsAFullBar) {
  const Ptr<LifeSkillItem> herbs = skills.CollectSkill().GetOr(kHerbalism);
  ASSERT_TRUE(herbs);
  herbs->level = 3;
  herbs->proficiency = 12;
  const Ref<LifeSkillDetailsUI> header = OpenOn(LifeSkilType::Collect, kHerbalism, 3)->collectUI->detailsInfo;
  EXPECT_EQ(Text(header, "Proficiency/Count"), "12/0");
  EXPECT_TRUE(header->proficiencyBar->GetNode()->IsActiveSelf());
  EXPECT_EQ(header->proficiencyBar->Dimensions().x, LifeSkillDetailsUI::kMaxProficiency);
  herbs->level = 1;
  herbs->proficiency = 3;
  header->ShowDetails(1, kHerbalism, 0);
  EXPECT_EQ(header->proficiencyBar->Dimensions().x, LifeSkillDetailsUI::kMaxProficiency) << "3 of 3";
}

// Gold far beyond what an integer holds, at one coin a make and with nothing else to limit it, gives the largest
// integer, not a wrapped one and not 999.
TEST_F(LifeSkillWindows, TheMostThatCanBeMadeKeepsToTheIntegers) {
  const auto bread = ConfigMgr::GetAvocationComposeCfg(kBread);
  const auto kept = *bread;
  bread->needMoney = 1;
  bread->needEnergy = 0;
  bread->needMaterial.Clear();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 4'000'000'000u);
  Settle();
  const Ref<MakeItemDetailUi> details = MakeWindow(4, 0);
  details->BindData(kBread);
  EXPECT_EQ(details->GetMaxMakeNum(), 2147483647);
  bread->needMoney = 30;
  bread->needEnergy = 20;
  bread->needMaterial = kept.needMaterial;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_ENERGY, 50);
  Give(kSunroot, 7);
  details->BindData(kBroth);
  details->BindData(kBread);
  EXPECT_EQ(details->GetMaxMakeNum(), 2) << "100 gold at 30, 50 energy at 20, 7 roots at 1";
  *bread = kept;
}

// A reel the table does not describe lists no material and no compose cell, and blocks the forge; a reel without an
// additive hides the special material, which then cannot be switched on.
TEST_F(LifeSkillWindows, AReelWithoutItsRowOrItsAdditiveBuildsAWholePanel) {
  const Ref<LifeSkillForingUI> torn = Forge(kRustedBlade, 180160017);
  EXPECT_EQ(torn->SelReelID(), 180160017);
  EXPECT_TRUE(torn->needContainer->m_ItemDatas.IsEmpty());
  EXPECT_TRUE(torn->foringContainer->m_ItemDatas.IsEmpty());
  EXPECT_EQ(torn->MsgType(), MakeSkillMsgType::MaterialMake);
  torn->ConfirmMake();
  EXPECT_EQ(player.Alert(), "A material is missing for this.");
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);

  const Ref<LifeSkillForingUI> plain = Forge(kHelm, kHelmReel);
  EXPECT_FALSE(plain->addObj->IsActiveSelf()) << "a helm of warriors, but its reel takes no additive";
  plain->isToggleOn(true);
  plain->ToggleClicked();
  EXPECT_FALSE(plain->isToggleOn());

  // In the make window the torn reel greys the button.
  const Ref<MakeItemDetailUi> window65 = MakeWindow(1, 3);
  window65->BindData(kRustedBlade);
  EXPECT_TRUE(window65->NeedMeterials().IsEmpty());
  player.Shot("lifeskill-make-window-torn-reel");
  EXPECT_FALSE(window65->button->GetNode()->GetComponent<Button>()->IsClickable());
}

// Only the first two materials that some recipe makes from a material get a compose cell, each for its own material.
TEST_F(LifeSkillWindows, ComposeCellsStandOnlyForMaterialsThatCanBeMade) {
  EXPECT_EQ(Forge(kRing, kRingReel)->foringContainer->m_ItemDatas.Count(), 1) << "a reel of one material";
  const auto reel = ConfigMgr::GetAvocationConsumereelCfg(kHelmReel);
  const auto kept = *reel;
  // An empty first entry, and a hide that no recipe makes.
  reel->needMaterial[0].Id = 0;
  reel->needMaterial.Add({1, 180160001});
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kHelmReel);
  ASSERT_EQ(forge->foringContainer->m_ItemDatas.Count(), 1);
  const Ref<BaseItem> cell = forge->foringContainer->getBaseItem(0);
  EXPECT_EQ(cell->GetNode()->FindChild("Made")->GetComponent<BaseItemUi>()->mItem->id(), 180160013)
      << "the strap's cell, at the strap's place";
  // The caption over the cells stands clear of them.
  const Ref<Node> panel = forge->GetNode();
  const Bounds caption = SubtreeBounds(*panel->FindInTree("ComposeCaption"), *panel);
  const Bounds card = SubtreeBounds(*cell->GetNode(), *panel);
  EXPECT_GE(caption.center.y - caption.size.y / 2, card.center.y + card.size.y / 2) << "the card cuts the caption";
  EXPECT_EQ(LifeSkillForingComposeUI::RecipeOf(kHelmReel, 0), 0);
  EXPECT_EQ(LifeSkillForingComposeUI::RecipeOf(kHelmReel, 2), 0) << "past the first two";
  *reel = kept;
}

// The make window's profession caption exists for the groups 0 to 3 only.
TEST_F(LifeSkillWindows, TheMakeWindowCaptionsOnlyItsFourGroups) {
  MakeWindow(1, 0);
  const auto tree = player.Window<LifeSkillMakeUI>(WinID::LifeSkillMake)->box->left;
  const std::pair<int, std::string> cases[] = {
      {0, "Every profession"}, {1, "Warriors"}, {2, "Magicians"}, {3, "Assassins"}, {4, ""}, {5, ""}, {-1, ""}};
  for (const auto& [group, caption] : cases) {
    tree->BindData(1, group, true);
    EXPECT_EQ(tree->titleName->GetText(), caption) << group;
  }
  tree->BtnRetn(1);
  EXPECT_EQ(tree->SelVocation(), 1);
  EXPECT_EQ(tree->titleName->GetText(), "Warriors");
  tree->BindData(1, 2, true);
  EXPECT_TRUE(tree->LevelItems().IsEmpty()) << "no recipe of the magicians";
}

// Below a recipe's level the make asks first, by how far in percent; at or above it, it sends at once.
TEST_F(LifeSkillWindows, MakingBelowARecipesLevelAsksByHowFar) {
  struct Case {
    int level;
    int needed;
    const char* asked;
  };
  const auto broth = ConfigMgr::GetAvocationComposeCfg(kBroth);
  const int kept = broth->skillMinLevel;
  Give(180160001, 20);
  const Ref<LifeSkillMakeDetailsUI> details = OpenOn(LifeSkilType::Make, 4, 2, 180101003)->makeskillUI->detailsUI;
  ASSERT_EQ(details->ComposeConfigID(), kBroth);
  for (const Case& test : {Case{3, 10, "70%"}, Case{0, 7, "100%"}, Case{1, 2, "50%"}, Case{2, 2, nullptr}}) {
    SetMakeLevel(4, test.level);
    broth->skillMinLevel = test.needed;
    details->RefreshData(0);
    player.Tap("Make");
    if (test.asked) {
      EXPECT_THAT(player.Alert(), HasSubstr(test.asked)) << test.level;
      EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);
      player.Tap("Cancel");
    } else {
      EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_num(), 1);
    }
    Settle();
  }
  broth->skillMinLevel = kept;
}

// A double tap on Make makes once, and spends once; a tap after it makes again.
TEST_F(LifeSkillWindows, ADoubleTapOnMakeMakesOnce) {
  Give(180160001, 20);
  const Ref<LifeSkillMakeDetailsUI> details = OpenOn(LifeSkilType::Make, 4, 2, 180101003)->makeskillUI->detailsUI;
  SetMakeLevel(4, ConfigMgr::GetAvocationComposeCfg(kBroth)->skillMinLevel);
  details->RefreshData(0);
  player.DoubleTap("Make");
  server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0) << "the second tap of a double tap";
  Settle();
  player.Tap("Make");
  server.Expect<Deputy_MakeOperateReq>();
}

// The make page names under each product what it is and the level of its recipe: the sandbox's products each carry
// one.
TEST_F(LifeSkillWindows, TheMakePageNamesEachProductAndItsLevel) {
  for (const auto& [type, level, product, caption] : {std::tuple{1, 1, 180160019, "level 1"},
                                                      {1, 2, 180160020, "level 2"},
                                                      {1, 3, 180160021, "level 3"},
                                                      {4, 1, 180160018, "level 1"},
                                                      {2, 1, 180160013, "level 1"},
                                                      {3, 1, 180160002, "level 1"}}) {
    const Ref<LifeSkillMakeDetailsUI> page = OpenOn(LifeSkilType::Make, type, level, product)->makeskillUI->detailsUI;
    EXPECT_EQ(page->showName->GetText(), ConfigMgr::GetItemItemCfg(product)->name + "\n" + caption) << product;
    player.Close(WinID::LifeSkill);
  }
}

// The keypad's 1, 0, 0, 0 is 999 on both panels; a count of 0 makes nothing on the page and is sent from window 65.
TEST_F(LifeSkillWindows, TheCountsKeepToTheirLimits) {
  Give(kSunroot, 3);
  const Ref<LifeSkillMakeDetailsUI> page = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI->detailsUI;
  page->InputClicked();
  const Ref<NumInputPanel> keypad = page->numPanel;
  for (const int key : {1, 0, 0, 0}) keypad->Press(key);
  EXPECT_EQ(page->CountNum(), 999);
  EXPECT_EQ(page->countInput->GetText(), "999");
  keypad->Hide();
  page->countInput->SetText("0");
  page->ConfirmMake();
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);

  const Ref<MakeItemDetailUi> window65 = MakeWindow(4, 0);
  window65->BindData(kBread);
  window65->InputClicked();
  for (const int key : {1, 0, 0, 0}) window65->numPanel->Press(key);
  EXPECT_EQ(window65->CountNum(), 999);
  window65->numPanel->Hide();
  window65->Minus();
  EXPECT_EQ(window65->CountNum(), 998);
  window65->countInput->SetText("0");
  window65->ConfirmMake();
  EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_num(), 0);
}

// With the flux, the fine helm's ranges grow by a tenth, rounded down, in green; without enough, it refuses.
TEST_F(LifeSkillWindows, TheSpecialMaterialStrengthensTheRanges) {
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kFineHelmReel);
  ASSERT_TRUE(forge->addObj->IsActiveSelf());
  forge->isToggleOn(true);
  forge->ToggleClicked();
  EXPECT_FALSE(forge->isToggleOn());
  EXPECT_THAT(player.Alert(), HasSubstr("Starsteel Flux"));
  Give(kFlux, 1);
  forge->RefreshData();
  EXPECT_TRUE(forge->specialEffect->IsActiveSelf());
  forge->isToggleOn(true);
  forge->ToggleClicked();
  ASSERT_TRUE(forge->isToggleOn());
  const auto& ranges = forge->itemInfo->Attributes();
  ASSERT_EQ(ranges.Count(), 1);
  EXPECT_EQ(ranges.First()->attriMinValue, 15);  // 14 × 1.1
  EXPECT_EQ(ranges.First()->attriMaxValue, 24);  // 22 × 1.1 = 24.2
  EXPECT_EQ(Text(forge->itemInfo->attriContainer->getBaseItem(0)->GetNode(), "Text"), "Stamina: [2ab46e]15 to 24[-]");
  EXPECT_EQ(forge->itemInfo->item->mItem->id(), 190160012) << "the fine reel makes the fine helm";
  EXPECT_EQ(forge->specialBagItem->mItem->id(), static_cast<int>(kFlux));
  player.Shot("lifeskill-window-forge-special");
  Give(kFineHelmReel, 1);
  Give(180160002, 3);
  Give(180160013, 2);
  forge->RefreshData();
  player.Tap("Forge");
  EXPECT_TRUE(server.Expect<Deputy_MakeOperateReq>().add()) << "strengthened";
  Settle();
  EXPECT_FALSE(forge->isToggleOn()) << "the flux went into the helm";
  Give(kFlux, 1);
  forge->RefreshData();
  forge->isToggleOn(true);
  forge->ToggleClicked();
  ASSERT_TRUE(forge->isToggleOn());
  forge->ShowReel();
  forge->AddReelSelRes(1, {});
  EXPECT_FALSE(forge->isToggleOn()) << "the plain reel has no flux to use";
  forge->isToggleOn(true);
  forge->BindData(kRing, kRingReel);
  EXPECT_FALSE(forge->isToggleOn()) << "another recipe starts without it";
  EXPECT_EQ(Text(forge, "ProductLevel"), "level 1") << "the ring's wearing level";
}

// Opened with nothing, the first opening is the gathering tab at the player's herbalism; later ones return to the
// tab left as it was. The bind flag follows the parameter, and the share button never shows.
TEST_F(LifeSkillWindows, OpeningWithAndWithoutAParameter) {
  skills.isBind = true;
  skills.CollectSkill().GetOr(kHerbalism)->level = 2;
  player.Open(WinID::LifeSkill);
  Settle();
  const Ref<LifeSkillUI> window = Window();
  EXPECT_FALSE(skills.isBind);
  EXPECT_EQ(window->Sel(), LifeSkillUI::kCollectTab);
  EXPECT_EQ(window->collectUI->CurrentType(), kHerbalism);
  EXPECT_EQ(window->collectUI->Level(), 2) << "the player's herbalism";
  EXPECT_EQ(Text(window->collectUI, "LevelDrop/Head/Caption"), "level 2");
  EXPECT_FALSE(window->shareButton->IsActiveSelf());
  const auto param = New<LifeSkillWinParam>();
  param->skillType = LifeSkilType::Make;
  param->selIndex = 4;
  param->level = 2;
  param->vocation = -1;
  param->bind = true;
  player.Open(WinID::LifeSkill, param);
  Settle();
  EXPECT_TRUE(skills.isBind);
  EXPECT_EQ(window->makeskillUI->CurrentType(), 4);
  EXPECT_EQ(window->makeskillUI->Level(), 2);
  EXPECT_EQ(window->group->SelectedIndex(), 1);
  EXPECT_TRUE(window->makeskillUI->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->collectUI->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->foringUI->GetNode()->IsActiveSelf());
  EXPECT_EQ(window->titleName->SpriteName(), "fuye_jiagongbt");
  player.Close(WinID::LifeSkill);
  player.Open(WinID::LifeSkill);
  Settle();
  EXPECT_EQ(window->Sel(), LifeSkillUI::kMakeTab);
  EXPECT_EQ(window->makeskillUI->CurrentType(), 4) << "the make tab as it was left";
  EXPECT_EQ(window->makeskillUI->Level(), 2);
  // A gathering parameter with an item opens that item's level; the tab buttons reset their panels.
  const Ref<LifeSkillCollectUI> collect = OpenOn(LifeSkilType::Collect, kHerbalism, 1, 180160022)->collectUI;
  EXPECT_EQ(collect->Level(), 2);
  EXPECT_EQ(Text(collect, "LevelDrop/Head/Caption"), "level 2");
  EXPECT_EQ(window->group->SelectedIndex(), 0);
  player.Close(WinID::LifeSkill);
  player.Open(WinID::LifeSkill);
  Settle();
  EXPECT_EQ(window->Sel(), LifeSkillUI::kCollectTab);
  EXPECT_EQ(collect->Level(), 2) << "the gathering tab as it was left";
  EXPECT_EQ(Text(collect, "LevelDrop/Head/Caption"), "level 2");
  window->MakeLifeSkill();
  EXPECT_EQ(window->makeskillUI->CurrentType(), 1);
  EXPECT_EQ(window->makeskillUI->Level(), 1);
  EXPECT_EQ(Text(window->makeskillUI, "LevelDrop/Head/Caption"), "level 1");
  EXPECT_EQ(window->makeskillUI->Prof(), -1);
  OpenOn(LifeSkilType::Foring, 1, 0, kHelm, kHelmReel);
  EXPECT_EQ(window->group->SelectedIndex(), 2);
  window->ForingLifeSkill();
  EXPECT_EQ(window->titleName->SpriteName(), "fuye_shjn");
  EXPECT_TRUE(window->foringUI->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->makeskillUI->GetNode()->IsActiveSelf());
  EXPECT_EQ(window->foringUI->Prof(), 0);
  EXPECT_EQ(window->foringUI->Recipes().First()->creatList, 1) << "all recipes, by level first";
}

// The make window's tree marks only its locked steps, and its Change button opens the four profession groups.
TEST_F(LifeSkillWindows, TheMakeWindowsTreeLocksItsHigherStepsAndChangesGroup) {
  MakeWindow(1, 1);
  const auto tree = player.Window<LifeSkillMakeUI>(WinID::LifeSkillMake)->box->left;
  const auto lockShown = [&](int row) {
    return tree->container->getBaseItem(row)->GetNode()->FindChild("Step/Lock")->IsActiveSelf();
  };
  EXPECT_FALSE(lockShown(0)) << "the skill's own level";
  EXPECT_TRUE(lockShown(tree->container->m_ItemDatas.Count() - 1)) << "the sixth step";
  player.Tap("Change");
  ASSERT_TRUE(tree->buttonControl->GetNode()->IsActiveSelf());
  EXPECT_EQ(tree->buttonControl->container->m_ItemDatas.Count(), 4);
  player.Tap("Assassins");
  EXPECT_FALSE(tree->buttonControl->GetNode()->IsActiveSelf());
  EXPECT_EQ(tree->SelVocation(), 3);
  EXPECT_EQ(tree->titleName->GetText(), "Assassins");
  // Opened again, only the group taken is marked.
  player.Tap("Change");
  EXPECT_FALSE(tree->buttonControl->container->getBaseItem(0)->GetNode()->FindChild("Chosen")->IsActiveSelf());
  player.Tap("Change");
  EXPECT_FALSE(tree->buttonControl->GetNode()->IsActiveSelf()) << "a second press closes it";
  player.Tap("Change").Tap("CloseChooser");
  EXPECT_FALSE(tree->buttonControl->GetNode()->IsActiveSelf());
  // A step's row shows the step, a recipe's row the recipe, marked while chosen.
  const Ref<Node> step = tree->container->getBaseItem(0)->GetNode();
  const Ref<Node> recipe = tree->container->getBaseItem(1)->GetNode();
  EXPECT_TRUE(step->FindChild("Step")->IsActiveSelf());
  EXPECT_FALSE(step->FindChild("Recipe")->IsActiveSelf());
  EXPECT_EQ(Text(step, "Step/Text"), tree->LevelItems()[0]->name);
  EXPECT_TRUE(recipe->FindChild("Recipe")->IsActiveSelf());
  EXPECT_FALSE(recipe->FindChild("Step")->IsActiveSelf());
  EXPECT_TRUE(recipe->FindChild("Recipe/Chosen")->IsActiveSelf());
  EXPECT_FALSE(tree->container->getBaseItem(2)->GetNode()->FindChild("Recipe/Chosen")->IsActiveSelf());
}

// On the make page the reel picker opens with a bound and an unbound entry for each reel, held or not, and the entry
// taken becomes the reel of the make.
TEST_F(LifeSkillWindows, TheMakePagesReelPickerOffersEachReelBoundAndUnbound) {
  const Ref<LifeSkillMakeDetailsUI> details = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI->detailsUI;
  details->BindData(kHelm, 0);
  EXPECT_EQ(details->SelItemID(), kHelmReel) << "the first reel, though none is held";
  Give(kHelmReel, 1);
  details->ShowReel();
  ASSERT_TRUE(details->reelObj->IsActiveSelf());
  EXPECT_EQ(details->container->m_ItemDatas.Count(), 4);
  const auto entry = [&](int index) { return As<BagItem>(details->container->m_ItemDatas[index]); };
  EXPECT_EQ(entry(0)->num, 0) << "no bound helm reel";
  EXPECT_EQ(entry(1)->num, 1);
  EXPECT_EQ(entry(0)->id(), kHelmReel);
  EXPECT_EQ(entry(2)->id(), kFineHelmReel);
  details->AddReelSelRes(3, {});
  EXPECT_FALSE(details->reelObj->IsActiveSelf());
  EXPECT_EQ(details->SelItemID(), kFineHelmReel);
}

// A level reached replays the level-up effect once and clears the flag; a level bought plays none.
TEST_F(LifeSkillWindows, ALevelReachedPlaysTheEffectOnce) {
  const Ref<LifeSkillCollectUI> collect = OpenOn(LifeSkilType::Collect, kHerbalism, 1)->collectUI;
  const auto fire = [](LifeSkillMgr::LifeSkillRetnType type) {
    const auto retn = New<LifeSkillMgr::LifeSkillRetnObj>();
    retn->m_Type = type;
    GameEvent::Inst().DispatchEvent(enumGameEvent::CollectSkillUpgrade, retn);
  };
  skills.isUpgrade = true;
  fire(LifeSkillMgr::LifeSkillRetnType::Upgrade);
  EXPECT_TRUE(skills.isUpgrade);
  EXPECT_EQ(collect->myEffect->ChildCount(), 0);
  fire(LifeSkillMgr::LifeSkillRetnType::Notify);
  EXPECT_FALSE(skills.isUpgrade);
  EXPECT_TRUE(collect->myEffect->IsActiveSelf());
  EXPECT_EQ(collect->myEffect->ChildCount(), 1);
  skills.isUpgrade = true;
  fire(LifeSkillMgr::LifeSkillRetnType::Notify);
  RunFrames(3);
  EXPECT_EQ(ShownChildren(collect->myEffect), 1) << "a second level-up replaces the first's effect";
  player.Close(WinID::LifeSkill);
  RunFrames(3);
  EXPECT_EQ(ShownChildren(collect->myEffect), 0) << "gone with the window";
}

// A recipe whose reel the bag lacks takes its first reel all the same, shows it short, and blocks the forge with the
// missing-material message, though every material is held.
TEST_F(LifeSkillWindows, AReelNotHeldBlocksTheForge) {
  Give(180160002, 2);
  Give(180160013, 1);
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kHelmReel);
  Settle();
  forge->BindData(kHelm, 0);
  EXPECT_EQ(forge->SelReelID(), kHelmReel);
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::MaterialMake);
  forge->ConfirmMake();
  EXPECT_EQ(player.Alert(), "A material is missing for this.");
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);
}

// In the make window a profession's recipe hides the count and makes one; a recipe for everyone makes the count.
TEST_F(LifeSkillWindows, TheMakeWindowMakesOneOfAProfessionsRecipe) {
  const Ref<MakeItemDetailUi> details = MakeWindow(1, 1);
  details->BindData(kHelm);
  EXPECT_FALSE(details->countObj->IsActiveSelf());
  EXPECT_TRUE(details->addObj->IsActiveSelf());
  details->countInput->SetText("5");
  details->ConfirmMake();
  EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_num(), 1);
  details->BindData(kBread);
  EXPECT_TRUE(details->countObj->IsActiveSelf());
  details->countInput->SetText("5");
  details->ConfirmMake();
  EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_num(), 5);
}

// Back from an item's details shows the list again.
TEST_F(LifeSkillWindows, BackFromTheDetailsShowsTheList) {
  const Ref<LifeSkillCollectUI> collect = OpenOn(LifeSkilType::Collect, kHerbalism, 1)->collectUI;
  TapCell(collect->container, 0);
  ASSERT_TRUE(collect->itemDetails->IsActiveSelf());
  EXPECT_FALSE(collect->container->GetNode()->IsActiveSelf());
  player.Tap("Back");
  EXPECT_TRUE(collect->container->GetNode()->IsActiveSelf());
  EXPECT_FALSE(collect->itemDetails->IsActiveSelf());
}

// A level reached rebuilds the make window's tree on the recipe the player had chosen.
TEST_F(LifeSkillWindows, TheMakeWindowKeepsItsChoiceAcrossALevelReached) {
  const Ref<MakeItemDetailUi> details = MakeWindow(1, 1);
  const auto tree = player.Window<LifeSkillMakeUI>(WinID::LifeSkillMake)->box->left;
  ASSERT_GE(tree->container->m_ItemDatas.Count(), 3);
  player.Tap(tree->container->getBaseItem(2)->GetNode());
  ASSERT_EQ(details->ComposeConfigID(), kHelm);
  const auto retn = New<LifeSkillMgr::LifeSkillRetnObj>();
  retn->m_Type = LifeSkillMgr::LifeSkillRetnType::Notify;
  GameEvent::Inst().DispatchEvent(enumGameEvent::CollectSkillUpgrade, retn);
  player.Settle();
  EXPECT_EQ(details->ComposeConfigID(), kHelm);
  EXPECT_EQ(tree->container->clickChildSelIndex, 2);
}

// Taking a bound reel in the forge's picker turns the bound-materials toggle on, and an unbound one turns it off.
TEST_F(LifeSkillWindows, TheForgesPickerSetsTheBindFlagFromTheReelTaken) {
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kHelmReel);
  forge->ShowReel();
  ASSERT_EQ(forge->ReelEntries().Count(), 4);
  forge->AddReelSelRes(0, {});
  EXPECT_TRUE(skills.isBind);
  EXPECT_TRUE(forge->first->IsOn());
  forge->ShowReel();
  forge->AddReelSelRes(1, {});
  EXPECT_FALSE(skills.isBind);
  EXPECT_FALSE(forge->first->IsOn());
}

// Go leads to a collect object's first point, else to a monster whose skin yields the item, and with neither it does
// nothing. Across maps it asks first: cancel leaves the window as it was, and OK in a prison says so, stays, and
// closes the window.
TEST_F(LifeSkillWindows, GoFindsWhereAnItemIsGatheredAndAsksBeforeLeavingTheMap) {
  const auto boar = ConfigMgr::GetMonsterMonsterCfg(150100001);
  const int keptSkin = boar->skinLink;
  const Ptr<SceneJsonItem> vale = SceneJsonMgr::Inst().getScene(kVale);
  ASSERT_TRUE(vale);
  Vec3 boarAt{0};
  Vec3 veinAt{0};
  for (const auto& monster : vale->monster) {
    if (monster->id == 150100001 && boarAt == Vec3(0)) boarAt = sjo::asVector3(monster->pos);
  }
  for (const auto& collect : vale->collect) {
    if (collect->id == 260100010 && veinAt == Vec3(0)) veinAt = sjo::asVector3(collect->point.First());
  }
  ASSERT_NE(boarAt, Vec3(0));
  auto& route = MapFindCross::Inst();
  const auto goFrom = [&](int type, int item) {
    route.targetMapId = 0;
    const Ref<LifeSkillCollectUI> collect = OpenOn(LifeSkilType::Collect, type, 1, item)->collectUI;
    EXPECT_TRUE(collect->itemDetails->IsActiveSelf());
    EXPECT_EQ(collect->ItemID(), item);
    player.Tap("Go there");
  };

  // The sunroot's resource made one that nothing places: nothing is asked and the window stays.
  const Ptr<LifeSkillConfigInfo> firstHerbs = skills.CollectSkillConfig().Find(kHerbalism)->First();
  const int sunrootAt =
      firstHerbs->showList.FindIndex([](const auto& shown) { return shown.itemId == static_cast<int>(kSunroot); });
  ASSERT_GE(sunrootAt, 0);
  const int keptResource = firstHerbs->showList[sunrootAt].resourceID;
  firstHerbs->showList[sunrootAt].resourceID = kNowhere;
  goFrom(kHerbalism, kSunroot);
  EXPECT_EQ(player.Alert(), "");
  EXPECT_TRUE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(route.targetMapId, 0);

  // Once the boar's skin yields it, Go leads to the boar, after asking; cancel changes nothing.
  boar->skinLink = kNowhere;
  goFrom(kHerbalism, kSunroot);
  EXPECT_EQ(player.Alert(), "Set out for Boarwood Vale?");
  player.Tap("Cancel");
  EXPECT_TRUE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(route.targetMapId, 0);
  ExileMgr::Inst().isIn = true;
  player.Tap("Go there").Tap("OK");
  EXPECT_EQ(player.Alert(), "The Guildhold cannot be reached from a prison.");
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(route.targetMapId, 0);
  ExileMgr::Inst().isIn = false;
  goFrom(kHerbalism, kSunroot);
  player.Tap("OK");
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(route.targetMapId, kVale);
  EXPECT_EQ(route.targetPoint, boarAt);
  firstHerbs->showList[sunrootAt].resourceID = keptResource;

  // A resource that is both a placed vein and a skin leads to the vein's first point.
  boar->skinLink = 260100010;
  goFrom(kMining, 180102001);
  player.Tap("OK");
  EXPECT_EQ(route.targetMapId, kVale);
  EXPECT_EQ(route.targetPoint, veinAt);
  boar->skinLink = keptSkin;
}

// The window is opened from the character menu, which stays open under it for the player to come back to; a walk that
// the player asks for shuts the menu, or it would stand over the world while the hero walks.
TEST_F(LifeSkillWindows, GoingThereLeavesTheCharacterMenuShut) {
  const Ref<MainUI> main = player.Window<MainUI>(WinID::Main);
  const auto fromTheMenu = [&] {
    main->PlayerIconClickEvent();
    ASSERT_TRUE(main->IsSecondLayerShown());
    OpenOn(LifeSkilType::Collect, kMining, 1, 180102001);
  };
  fromTheMenu();
  player.Close(WinID::LifeSkill);
  EXPECT_TRUE(main->IsSecondLayerShown()) << "closed without a walk, the menu is back";

  fromTheMenu();
  player.Tap("Go there").Tap("Cancel");
  player.Close(WinID::LifeSkill);
  EXPECT_TRUE(main->IsSecondLayerShown()) << "a walk not taken";

  fromTheMenu();
  player.Tap("Go there").Tap("OK");
  Settle();
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(MapFindCross::Inst().targetMapId, kVale);
  EXPECT_FALSE(main->IsSecondLayerShown());

  // A collect point's Go, in the map the hero is in and across maps.
  const Ref<CollectSkillItem> point = Node::Create("CollectPoint")->AddComponent<CollectSkillItem>();
  for (const int map : {SceneMgr::Inst().m_sceneID, kVale}) {
    fromTheMenu();
    point->mapID = map;
    point->MoveToDistanceClick();
    Settle();
    EXPECT_FALSE(player.Shows(WinID::LifeSkill));
    EXPECT_FALSE(main->IsSecondLayerShown()) << map;
  }
}

// A gathering type that the table gives no levels, or an empty list of them, gets no type button.
TEST_F(LifeSkillWindows, AGatheringTypeWithoutLevelsGetsNoButton) {
  skills.CollectSkillConfig().Remove(kMining);
  auto* fishing = skills.CollectSkillConfig().Find(3);
  ASSERT_TRUE(fishing);
  fishing->Clear();
  const Ref<LifeSkillCollectUI> collect = OpenOn(LifeSkilType::Collect, kHerbalism, 1)->collectUI;
  ASSERT_EQ(collect->leftContainer->m_ItemDatas.Count(), 2);
  EXPECT_EQ(Text(collect->leftContainer->getBaseItem(0)->GetNode(), "Name"), "Herbalism");
}

// The gathering tab's type buttons name the four skills with their icons and mark the one shown; an open item reads
// green; the level drop-down closes on a second press, empty; the header names the skill and its picture.
TEST_F(LifeSkillWindows, TheGatheringTabMarksItsTypeAndClosesItsDropDown) {
  const Ref<LifeSkillCollectUI> collect = OpenOn(LifeSkilType::Collect, kMining, 1)->collectUI;
  const std::pair<const char*, const char*> types[] = {
      {"Herbalism", "fuye_caijtb"}, {"Mining", "fuye_waktb"}, {"Fishing", "fuye_cuidtb"}, {"Skinning", "fuye_baoptb"}};
  ASSERT_EQ(collect->leftContainer->m_ItemDatas.Count(), 4);
  for (int index = 0; index < 4; ++index) {
    const Ref<Node> cell = collect->leftContainer->getBaseItem(index)->GetNode();
    EXPECT_EQ(Text(cell, "Name"), types[index].first);
    EXPECT_EQ(cell->FindChild("Icon")->GetComponent<Sprite>()->SpriteName(), types[index].second);
    EXPECT_EQ(cell->FindChild("Chosen")->IsActiveSelf(), index == kMining - 1) << index;
  }
  EXPECT_EQ(Text(collect->container->getBaseItem(0)->GetNode(), "Lock"), "Iron Ore\n[2ab46e]Mining[-]");
  EXPECT_EQ(Text(collect, "Header/Name"), "Mining");
  EXPECT_EQ(collect->detailsInfo->pic->SpriteName(), LifeSkillUIConst::GetPicName(1, kMining));
  Tap(collect->GetNode(), "LevelDrop/Head");
  ASSERT_TRUE(collect->buttonBg->IsActiveSelf());
  EXPECT_EQ(collect->buttonContainer->m_ItemDatas.Count(), 3);
  Tap(collect->GetNode(), "LevelDrop/Head");
  EXPECT_FALSE(collect->buttonBg->IsActiveSelf());
  EXPECT_TRUE(collect->buttonContainer->m_ItemDatas.IsEmpty());
  // An item's details: where it is found, what it is for and the level it asks.
  TapCell(collect->container, 0);
  EXPECT_EQ(Text(collect, "Details/Map"), "Boarwood Vale");
  EXPECT_EQ(Text(collect, "Details/Level"),
            "level " + std::to_string(ConfigMgr::GetItemItemCfg(180102001)->levelRequest));
  EXPECT_EQ(Text(collect, "Details/Description"), ConfigMgr::GetItemItemCfg(180102001)->descFunction);
  EXPECT_EQ(collect->ItemID(), 180102001);
  EXPECT_EQ(collect->item->mItem->id(), 180102001);
}

// A level reached after an item's details were opened opens the same item's details again; the
// gathering tab's button starts again from herbalism at the first level.
TEST_F(LifeSkillWindows, ALevelReachedReopensTheItemAndTheTabButtonStartsAgain) {
  const Ref<LifeSkillUI> window = OpenOn(LifeSkilType::Collect, kHerbalism, 2, kFrostleaf);
  const Ref<LifeSkillCollectUI> collect = window->collectUI;
  ASSERT_TRUE(collect->itemDetails->IsActiveSelf()) << "the frostleaf's details, opened with the window";
  ASSERT_EQ(collect->ItemID(), kFrostleaf);
  player.Tap("Back");
  skills.isUpgrade = true;
  const auto retn = New<LifeSkillMgr::LifeSkillRetnObj>();
  retn->m_Type = LifeSkillMgr::LifeSkillRetnType::Notify;
  GameEvent::Inst().DispatchEvent(enumGameEvent::CollectSkillUpgrade, retn);
  Settle();
  EXPECT_TRUE(collect->itemDetails->IsActiveSelf()) << "the same item's details again";
  EXPECT_FALSE(collect->container->GetNode()->IsActiveSelf());
  EXPECT_EQ(collect->Level(), 2);

  TapCell(collect->leftContainer, kMining - 1);
  player.Tap("Making");
  player.Tap("Gathering");
  EXPECT_EQ(window->Sel(), LifeSkillUI::kCollectTab);
  EXPECT_EQ(collect->CurrentType(), kHerbalism);
  EXPECT_EQ(collect->Level(), 1);
  EXPECT_EQ(Text(collect, "LevelDrop/Head/Caption"), "level 1");
  EXPECT_EQ(window->titleName->SpriteName(), "fuye_cjjn");
  EXPECT_TRUE(collect->container->GetNode()->IsActiveSelf());
  EXPECT_TRUE(collect->leftContainer->getBaseItem(0)->GetNode()->FindChild("Chosen")->IsActiveSelf());
  EXPECT_FALSE(collect->leftContainer->getBaseItem(1)->GetNode()->FindChild("Chosen")->IsActiveSelf());
  // A tab that is none of the three shows the window as it was; its close button closes it.
  const auto none = New<LifeSkillWinParam>();
  none->skillType = static_cast<LifeSkilType>(0);
  player.Open(WinID::LifeSkill, none);
  EXPECT_EQ(window->Sel(), LifeSkillUI::kCollectTab);
  EXPECT_TRUE(collect->GetNode()->IsActiveSelf());
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
}

// A recipe with no reel of its own opens the picker at once, on its random reel; the reel slot's tip takes a chosen
// reel out into the picker, which closes on its button; a picker cell's tip puts its reel in, bound or not.
TEST_F(LifeSkillWindows, TheForgesReelSlotAndPickerWorkThroughTheirTips) {
  const auto ring = ConfigMgr::GetAvocationComposeCfg(kRing);
  const auto kept = *ring;
  ring->consumeReel.Clear();
  ring->consumeRandomReel_Id = kRingReel;
  const Ref<LifeSkillForingMainUI> forging = OpenOn(LifeSkilType::Foring, 1, 0)->foringUI;
  TapCell(forging->container, forging->Recipes().FindIndex([](const auto& recipe) { return recipe->id == kRing; }));
  const Ref<LifeSkillForingUI> forge = forging->foringUI;
  ASSERT_EQ(forge->ComposeConfigID(), kRing);
  EXPECT_EQ(forge->SelReelID(), 0);
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::MaterialMake) << "no reel to forge with";
  player.Tap(forge->GetNode()->FindChild("Reel/ChooseReel"));
  EXPECT_TRUE(forge->reelObj->IsActiveSelf()) << "no tip without a reel";
  EXPECT_EQ(forge->ReelEntries().Count(), 2) << "the random reel, bound and unbound";
  *ring = kept;

  forge->BindData(kHelm, kHelmReel);
  EXPECT_FALSE(forge->reelObj->IsActiveSelf());
  player.Tap(forge->GetNode()->FindChild("Reel/ChooseReel"));
  EXPECT_THAT(TipsMgr::Inst().WinTypes(), testing::Contains(enumTipsType::ItemTips));
  EXPECT_FALSE(forge->reelObj->IsActiveSelf()) << "the tip first";
  player.Tap("Extract");
  ASSERT_TRUE(forge->reelObj->IsActiveSelf());
  EXPECT_EQ(forge->container->m_ItemDatas.Count(), 4);
  player.Tap(forge->container->getBaseItem(2)->GetNode());
  player.Tap("Put in");
  EXPECT_FALSE(forge->reelObj->IsActiveSelf());
  EXPECT_EQ(forge->SelReelID(), kFineHelmReel);
  EXPECT_TRUE(skills.isBind) << "the bound entry of the fine reel";
  EXPECT_TRUE(forge->addObj->IsActiveSelf()) << "the fine reel takes the flux";
  forge->ShowReel();
  player.Tap("CloseReels");
  EXPECT_FALSE(forge->reelObj->IsActiveSelf());
}

// The bound-materials toggle counts bound copies too, and the forge then asks for bound materials.
TEST_F(LifeSkillWindows, TheForgesBoundToggleCountsBoundCopies) {
  Give(180160002, 2);
  Give(180160013, 1, true);
  Give(kHelmReel, 1, true);
  const Ref<LifeSkillForingUI> bound = Forge(kHelm, kHelmReel, true);
  EXPECT_TRUE(bound->first->IsOn()) << "opened with bound materials";
  EXPECT_EQ(bound->MsgType(), MakeSkillMsgType::None);
  player.Close(WinID::LifeSkill);
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kHelmReel);
  EXPECT_FALSE(forge->first->IsOn());
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::MaterialMake) << "the strap and the reel are bound";
  player.Tap(forge->first->GetNode());
  EXPECT_TRUE(skills.isBind);
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::None);
  player.Tap("Forge");
  const Deputy_MakeOperateReq sent = server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(sent.make_id(), kHelm);
  EXPECT_TRUE(sent.bind());
}

// The forge button names the worst shortfall among reel, materials and gold; a compose cell names the worst among
// energy, gold and its raw material, and shows the energy it takes against what the player has.
TEST_F(LifeSkillWindows, EachShortfallShowsItsOwnMessage) {
  auto& world = SandboxWorld::Of(server);
  Give(kHelmReel, 1);
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kHelmReel);
  const auto composeCell = [&](int index) {
    forge->RefreshData();
    return forge->foringContainer->getBaseItem(index)->GetNode()->GetComponent<LifeSkillForingComposeUI>();
  };
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 0);
  Settle();
  forge->RefreshData();
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::MaterialMake) << "gold and materials short: the materials";
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 0);
  Settle();
  EXPECT_EQ(composeCell(1)->MsgType(), MakeSkillMsgType::Energy) << "energy, gold and hides short";
  Tap(composeCell(1)->GetNode(), "Compose");
  EXPECT_EQ(player.Alert(), "You are too tired to gather.");
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 100);
  Settle();
  EXPECT_EQ(composeCell(1)->MsgType(), MakeSkillMsgType::MaterialCompose);
  Give(180160001, 2);
  EXPECT_EQ(composeCell(1)->MsgType(), MakeSkillMsgType::Gold);
  Tap(composeCell(1)->GetNode(), "Compose");
  EXPECT_EQ(player.Alert(), "You do not have enough gold.");
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);
  Give(180160002, 2);
  Give(180160013, 1);
  forge->RefreshData();
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::Gold);
  player.Tap("Forge");
  EXPECT_EQ(player.Alert(), "You do not have enough gold.");
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);

  // The energy of a compose cell: short, grouped by thousands in the colour of an unmet condition; else plain.
  const auto strap = ConfigMgr::GetAvocationComposeCfg(430300013);
  const int keptEnergy = strap->needEnergy;
  strap->needEnergy = 2000;
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 1234);
  Settle();
  EXPECT_EQ(Text(composeCell(1)->GetNode(), "Energy/Text"),
            UIUtility::setTextColor("1,234", TextType::NoCondition) + "/2000");
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 2000);
  Settle();
  EXPECT_EQ(Text(composeCell(1)->GetNode(), "Energy/Text"), "2000/2000");
  strap->needEnergy = keptEnergy;
}

// A make reply plays the product's effect only for the recipe shown, and refreshes the panel for any.
TEST_F(LifeSkillWindows, TheForgePlaysItsEffectOnlyForItsOwnRecipe) {
  const Ref<LifeSkillForingUI> forge = Forge(kHelm, kHelmReel);
  const Ref<Node> shown = forge->showItem->GetNode();
  const int parts = shown->ChildCount();
  Give(180160002, 2);
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeInfoNotify, Any(430300013));
  player.Settle();
  EXPECT_EQ(shown->ChildCount(), parts);
  EXPECT_THAT(Text(forge->needContainer->getBaseItem(0)->GetNode(), "Count"), HasSubstr("2[-]/2")) << "recounted";
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeInfoNotify, Any(kHelm));
  player.Settle();
  EXPECT_EQ(shown->ChildCount(), parts + 1);
}

// The forging list in the order of level, place and profession; narrowed by level and by place, each drop-down
// closing the other; the level text of a recipe followed by the place of its gear; and a forge panel shown again
// without a reel keeps the recipe it had.
TEST_F(LifeSkillWindows, TheForgingListNarrowsByLevelAndPlace) {
  const Ref<LifeSkillForingMainUI> forging = OpenOn(LifeSkilType::Foring, 1, 0)->foringUI;
  const auto ids = [&] {
    List<int> listed;
    for (const auto& recipe : forging->Recipes()) listed.Add(recipe->id);
    return listed;
  };
  EXPECT_THAT(ids(), testing::ElementsAre(430300004, 430300015, kHelm, 430300012, kRing));
  EXPECT_EQ(Text(forging->container->getBaseItem(2)->GetNode(), "Level"), "Apprentice · Helm");
  EXPECT_EQ(Text(forging, "LevelDrop/Head/Caption"), "All levels");
  EXPECT_EQ(Text(forging, "PlaceDrop/Head/Caption"), "All places");

  Tap(forging->GetNode(), "LevelDrop/Head");
  ASSERT_TRUE(forging->buttonbgObj[LifeSkillForingMainUI::kLevel]->IsActiveSelf());
  EXPECT_EQ(forging->buttonContainer[LifeSkillForingMainUI::kLevel]->m_ItemDatas.Count(), 4);
  Tap(forging->GetNode(), "PlaceDrop/Head");
  EXPECT_FALSE(forging->buttonbgObj[LifeSkillForingMainUI::kLevel]->IsActiveSelf()) << "one open at a time";
  EXPECT_TRUE(forging->buttonContainer[LifeSkillForingMainUI::kLevel]->m_ItemDatas.IsEmpty());
  EXPECT_EQ(forging->buttonBg[LifeSkillForingMainUI::kPosition]->Dimensions().y, 9 * 42);
  const Ref<ItemContainer> places = forging->buttonContainer[LifeSkillForingMainUI::kPosition];
  Tap(places->getBaseItem(2)->GetNode(), "Hit");
  EXPECT_EQ(forging->Position(), 2);
  EXPECT_EQ(Text(forging, "PlaceDrop/Head/Caption"), "Helm");
  EXPECT_FALSE(forging->buttonbgObj[LifeSkillForingMainUI::kPosition]->IsActiveSelf());
  EXPECT_THAT(ids(), testing::ElementsAre(kHelm));
  Tap(forging->GetNode(), "LevelDrop/Head");
  Tap(forging->buttonContainer[LifeSkillForingMainUI::kLevel]->getBaseItem(2)->GetNode(), "Hit");
  EXPECT_EQ(forging->Level(), 2);
  EXPECT_EQ(Text(forging, "LevelDrop/Head/Caption"), "Journeyman");
  EXPECT_TRUE(ids().IsEmpty()) << "no helm of the second level";
  Tap(forging->GetNode(), "PlaceDrop/Head");
  Tap(places->getBaseItem(0)->GetNode(), "Hit");
  EXPECT_THAT(ids(), testing::ElementsAre(430300012));
  Tap(forging->GetNode(), "LevelDrop/Head");
  Tap(forging->GetNode(), "LevelDrop/Head");
  EXPECT_FALSE(forging->buttonbgObj[LifeSkillForingMainUI::kLevel]->IsActiveSelf()) << "a second press closes it";
  EXPECT_EQ(forging->Level(), 2);

  TapCell(forging->container, 0);
  ASSERT_EQ(forging->foringUI->ComposeConfigID(), 430300012);
  const auto again = New<LifeSkillForingMainParam>();
  again->showDetails = true;
  Give(180160015, 1);
  Give(180160013, 2);
  EXPECT_EQ(forging->foringUI->MsgType(), MakeSkillMsgType::MaterialMake);
  forging->BindData(again);
  EXPECT_EQ(forging->foringUI->MsgType(), MakeSkillMsgType::None) << "shown again, it counts again";
  player.Tap("Back");
  forging->BindData(again);
  EXPECT_TRUE(forging->foringUI->GetNode()->IsActiveSelf());
  EXPECT_FALSE(forging->containerObj->IsActiveSelf());
  EXPECT_EQ(forging->foringUI->ComposeConfigID(), 430300012);
  EXPECT_EQ(forging->Level(), 2) << "the filters stay";
  const auto helms = New<LifeSkillForingMainParam>();
  helms->position = 2;
  forging->BindData(helms);
  EXPECT_EQ(forging->Position(), 2);
  EXPECT_EQ(forging->Level(), 0) << "a new set of filters replaces the old";
  EXPECT_THAT(ids(), testing::ElementsAre(kHelm));
  forging->BindData(New<LifeSkillForingMainParam>());
  EXPECT_EQ(forging->Position(), 0);
  EXPECT_THAT(ids(), testing::ElementsAre(430300004, 430300015, kHelm, 430300012, kRing));

  // A product that is no gear has no place: the level text stands alone.
  const auto ring = ConfigMgr::GetAvocationComposeCfg(kRing);
  const int keptProduct = ring->newItem[0].Id;
  ring->newItem[0].Id = 180160019;
  player.Tap("Forging");
  const int ringAt = forging->Recipes().FindIndex([](const auto& recipe) { return recipe->id == kRing; });
  ASSERT_GE(ringAt, 0);
  EXPECT_EQ(Text(forging->container->getBaseItem(ringAt)->GetNode(), "Level"), "Master ·");
  ring->newItem[0].Id = keptProduct;
}

// The make page lists the recipes of one profession for the first three types and of every profession from cooking
// on; opened on a product, it shows that recipe at once, and Back shows the list it was opened on.
TEST_F(LifeSkillWindows, TheMakePageFiltersByProfessionAndOpensAProduct) {
  struct Case {
    int type;
    int prof;
    int listed;
    int profAfter;
  };
  for (const Case& test : {Case{1, -1, 1, -1}, Case{1, 0, 1, 0}, Case{1, 2, 0, 2}, Case{4, 2, 1, -1}}) {
    const Ref<LifeSkillMakeSkillUI> make = OpenOn(LifeSkilType::Make, test.type, 1)->makeskillUI;
    make->SetCurrentType(test.type, 1, test.prof, 0, -2);
    make->BindData();
    EXPECT_EQ(make->Items().Count(), test.listed) << test.type << " " << test.prof;
    EXPECT_EQ(make->Prof(), test.profAfter) << test.type << " " << test.prof;
  }
  const Ref<LifeSkillMakeSkillUI> make = OpenOn(LifeSkilType::Make, 4, 1, 180101003)->makeskillUI;
  EXPECT_TRUE(make->detailsUI->GetNode()->IsActiveSelf());
  EXPECT_FALSE(make->container->GetNode()->IsActiveSelf()) << "the recipe stands in for the list";
  EXPECT_EQ(make->detailsUI->ComposeConfigID(), kBroth);
  EXPECT_EQ(Text(make, "LevelDrop/Head/Caption"), "level 2") << "the product's level";
  player.Tap("Back");
  EXPECT_FALSE(make->detailsUI->GetNode()->IsActiveSelf());
  EXPECT_TRUE(make->container->GetNode()->IsActiveSelf());
  ASSERT_EQ(make->Items().Count(), 1);
  EXPECT_EQ(make->Items().First()->itemID, kBread) << "the list it was opened on";
  // The level drop-down: 42 a line, closed by a second press.
  Tap(make->GetNode(), "LevelDrop/Head");
  EXPECT_EQ(make->levelBgSprite->Dimensions().y, 3 * 42);
  Tap(make->GetNode(), "LevelDrop/Head");
  EXPECT_FALSE(make->levelButtonBg->IsActiveSelf());
  EXPECT_TRUE(make->levelButtonContainer->m_ItemDatas.IsEmpty());
}

// A level reached on the make page plays the effect and shows the list again; any other notice refreshes the header.
TEST_F(LifeSkillWindows, TheMakePageReplaysTheLevelUpAndKeepsItsHeaderFresh) {
  const Ref<LifeSkillMakeSkillUI> make = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI;
  ASSERT_TRUE(make->detailsUI->GetNode()->IsActiveSelf());
  const auto fire = [](LifeSkillMgr::LifeSkillRetnType type) {
    const auto retn = New<LifeSkillMgr::LifeSkillRetnObj>();
    retn->m_Type = type;
    GameEvent::Inst().DispatchEvent(enumGameEvent::CollectSkillUpgrade, retn);
  };
  skills.MakeSkill().GetOr(4)->proficiency = 4;
  skills.isUpgrade = true;
  fire(LifeSkillMgr::LifeSkillRetnType::Upgrade);
  EXPECT_EQ(Text(make, "Header/Proficiency/Count"), "4/10");
  EXPECT_EQ(make->myEffect->ChildCount(), 0);
  EXPECT_TRUE(make->detailsUI->GetNode()->IsActiveSelf());
  fire(LifeSkillMgr::LifeSkillRetnType::Notify);
  EXPECT_FALSE(skills.isUpgrade);
  EXPECT_TRUE(make->myEffect->IsActiveSelf());
  EXPECT_EQ(make->myEffect->ChildCount(), 1);
  EXPECT_TRUE(make->container->GetNode()->IsActiveSelf()) << "the list again";
}

// On the make page the worst shortfall speaks: energy before material before gold. A missing material is named.
TEST_F(LifeSkillWindows, TheMakePageNamesItsWorstShortfall) {
  struct Case {
    int gold;
    int energy;
    int roots;
    const char* said;
  };
  auto& world = SandboxWorld::Of(server);
  const Ref<LifeSkillMakeDetailsUI> details = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI->detailsUI;
  int held = 0;
  for (const Case& test : {Case{0, 0, 0, "You are too tired to gather."}, Case{0, 50, 0, "You need 1 more Sunroot."},
                           Case{0, 50, 1, "You do not have enough gold."}, Case{100, 50, 1, nullptr}}) {
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, test.gold);
    world.SetPlayerAttribute(PlayerAttr::P_ENERGY, test.energy);
    if (test.roots > held) Give(kSunroot, test.roots - held);
    held = test.roots;
    Settle();
    details->RefreshData(0);
    player.Tap("Make");
    if (test.said) {
      EXPECT_EQ(player.Alert(), test.said) << test.gold << " " << test.energy;
      EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);
    } else {
      EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_id(), kBread);
    }
    Settle();
  }
  EXPECT_THAT(details->needEnergry->GetText(), testing::StartsWith("2 of your "));
}

// The page's count steps down to 0 and up to 999 from what the label reads; the keypad makes a count below 1 or one
// that does not read 0. The same recipe bound again keeps its count.
TEST_F(LifeSkillWindows, TheMakePagesCountStepsWithinItsBounds) {
  const Ref<LifeSkillMakeDetailsUI> page = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI->detailsUI;
  player.Tap("Minus");
  EXPECT_EQ(page->CountNum(), 0);
  player.Tap("Minus");
  EXPECT_EQ(page->CountNum(), 0);
  EXPECT_EQ(page->countInput->GetText(), "0");
  page->countInput->SetText("998");
  player.Tap("+").Tap("+");
  EXPECT_EQ(page->CountNum(), 999);
  page->BindData(kBread, 0);
  EXPECT_EQ(page->CountNum(), 999) << "the same recipe keeps its count";
  for (const auto& [typed, count] :
       std::initializer_list<std::pair<const char*, int>>{{"-4", 0}, {"x", 0}, {"12", 12}}) {
    page->countInput->SetText(typed);
    page->VerifyInput();
    EXPECT_EQ(page->CountNum(), count) << typed;
    EXPECT_EQ(page->countInput->GetText(), std::to_string(count)) << typed;
  }
  EXPECT_EQ(Text(page, "Costs/Energy"), "24 of your 200") << "twelve at two";
  EXPECT_EQ(Text(page, "ProductLevel"),
            "Sunroot Bread\nlevel " + std::to_string(ConfigMgr::GetItemItemCfg(180160018)->levelRequest));
  Give(kSunroot, 1);
  page->countInput->SetText("1");
  page->VerifyInput();
  page->countInput->SetText("x");
  page->ConfirmMake();
  EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_num(), 1) << "a count that does not read makes one";
  page->Clear();
  EXPECT_EQ(page->CountNum(), 0);
  EXPECT_EQ(page->countInput->GetText(), "0");
  EXPECT_EQ(page->SelItemID(), 0);
  EXPECT_FALSE(page->addItem->GetNode()->IsActiveSelf());
}

// The make page's cells: each names its product, over an open recipe's skill in green, a recipe above the player's
// level in red with the level it needs, or a recipe still to learn in red with what teaches it; the five make types
// down the left.
TEST_F(LifeSkillWindows, TheMakePagesCellsTellWhatIsOpen) {
  const Ref<LifeSkillMakeSkillUI> make = OpenOn(LifeSkilType::Make, 4, 1)->makeskillUI;
  ASSERT_EQ(make->leftContainer->m_ItemDatas.Count(), 5);
  EXPECT_EQ(Text(make->leftContainer->getBaseItem(4)->GetNode(), "Name"), "Alchemy");
  const auto lock = [&] { return Text(make->container->getBaseItem(0)->GetNode(), "Lock"); };
  EXPECT_EQ(lock(), "Sunroot Bread\n[2ab46e]Cooking[-]");
  EXPECT_EQ(make->container->getBaseItem(0)->GetNode()->FindChild("Item")->GetComponent<BaseItemUi>()->mItem->id(),
            180160018);
  make->SetCurrentType(4, 2, -1, 0, -2);
  make->BindData();
  EXPECT_EQ(lock(), "Troll Broth\n[fc5858]Cooking level 2[-]");
  make->SetCurrentType(3, 1, -1, 0, -2);
  make->BindData();
  ASSERT_EQ(make->Items().Count(), 1);
  EXPECT_EQ(lock(), "Iron Ingot\n[fc5858]Learned from the Smelting Notes[-]")
      << "the iron ingot is taught by a formula";
  LifeSkillMgr::Inst().AddFormulaList(make->Items()[0]->itemID);
  make->BindData();
  EXPECT_EQ(lock(), "Iron Ingot\n[2ab46e]Smelting[-]") << "learned";
}

// The page's bound toggle counts bound copies and asks for bound materials; a recipe still to learn shows its formula
// until it is learned; a reel recipe without a reel, or with a reel the table lacks, cannot be made.
TEST_F(LifeSkillWindows, TheMakePagesBoundToggleFormulaAndReels) {
  Give(kSunroot, 1, true);
  skills.isBind = false;
  const Ref<LifeSkillMakeDetailsUI> page = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI->detailsUI;
  EXPECT_EQ(page->MsgType(), MakeSkillMsgType::MaterialCompose) << "the root is bound";
  EXPECT_FALSE(page->first->IsOn());
  EXPECT_FALSE(page->formulaObj->IsActiveSelf());
  player.Tap(page->first->GetNode());
  EXPECT_TRUE(skills.isBind);
  EXPECT_EQ(page->MsgType(), MakeSkillMsgType::None);
  player.Tap("Make");
  EXPECT_TRUE(server.Expect<Deputy_MakeOperateReq>().bind());

  player.Close(WinID::LifeSkill);
  EXPECT_TRUE(OpenOn(LifeSkilType::Make, 4, 1, 180160018, 0, true)->makeskillUI->detailsUI->first->IsOn());
  page->BindData(430300003, 0);
  ASSERT_TRUE(page->formulaObj->IsActiveSelf());
  EXPECT_EQ(page->formulaItem->mItem->id(), 180160003);
  skills.AddFormulaList(430300003);
  page->RefreshData(0);
  EXPECT_FALSE(page->formulaObj->IsActiveSelf());

  page->BindData(kRustedBlade, 0);
  EXPECT_EQ(page->MsgType(), MakeSkillMsgType::MaterialMake) << "the torn reel has no row";
  EXPECT_TRUE(page->needContainer->m_ItemDatas.IsEmpty());
  const auto ring = ConfigMgr::GetAvocationComposeCfg(kRing);
  const auto kept = *ring;
  ring->consumeReel.Clear();
  page->BindData(kRing, 0);
  EXPECT_EQ(page->SelItemID(), 0);
  EXPECT_EQ(page->MsgType(), MakeSkillMsgType::MaterialMake) << "no reel at all";
  *ring = kept;
}

// On the page a chosen reel's slot opens its tip, whose Extract opens the picker; the additive cannot be switched on
// while it falls short, and a make reply plays the product's effect whichever recipe it names.
TEST_F(LifeSkillWindows, TheMakePagesReelSlotAdditiveAndEffect) {
  const Ref<LifeSkillMakeDetailsUI> page = OpenOn(LifeSkilType::Make, 4, 1, 180160018)->makeskillUI->detailsUI;
  page->BindData(kHelm, kHelmReel);
  EXPECT_TRUE(page->addObj->IsActiveSelf()) << "a profession's recipe shows its reel";
  EXPECT_FALSE(page->specialObj->IsActiveSelf()) << "the helm reel takes no additive";
  EXPECT_FALSE(page->countObj->IsActiveSelf()) << "a profession's recipe makes one";
  EXPECT_EQ(page->MsgType(), MakeSkillMsgType::MaterialMake) << "the reel is not held";
  Give(kHelmReel, 1);
  Give(180160002, 2);
  Give(180160013, 1);
  page->RefreshData(0);
  EXPECT_EQ(page->MsgType(), MakeSkillMsgType::None) << "one reel held is enough";
  page->BindData(kHelm, kFineHelmReel);
  EXPECT_EQ(page->SelItemID(), kHelmReel) << "the same recipe keeps its reel, whatever is given";
  page->BindData(kBread, 0);
  page->BindData(kHelm, kFineHelmReel);
  ASSERT_TRUE(page->specialObj->IsActiveSelf());
  EXPECT_EQ(page->addItem->mItem->id(), kFineHelmReel);
  player.Tap(page->GetNode()->FindChild("Reel/ChooseReel"));
  EXPECT_FALSE(page->reelObj->IsActiveSelf()) << "the tip first";
  player.Tap("Extract");
  ASSERT_TRUE(page->reelObj->IsActiveSelf());
  player.Tap("CloseReels");
  EXPECT_FALSE(page->reelObj->IsActiveSelf());
  player.Tap(page->specialSel->GetNode());
  EXPECT_FALSE(page->specialSel->IsOn()) << "no flux held";
  Give(kFlux, 1);
  page->RefreshData(0);
  EXPECT_TRUE(page->specialEffect->IsActiveSelf());
  player.Tap(page->specialSel->GetNode());
  EXPECT_TRUE(page->specialSel->IsOn());
  page->BindData(kBread, 0);
  page->BindData(kHelm, kFineHelmReel);
  EXPECT_FALSE(page->specialSel->IsOn()) << "a recipe bound anew starts without it";
  const int parts = page->showItem->GetNode()->ChildCount();
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeInfoNotify, Any(kBroth));
  player.Settle();
  EXPECT_EQ(page->showItem->GetNode()->ChildCount(), parts + 1);
}

// Window 65's reel slot: with no reel held it says so and stays shut; its picker lists the reels held; the reel taken
// shows in the slot, counted against the make count, and the button waits for it and the materials. Take out empties
// the slot.
TEST_F(LifeSkillWindows, TheMakeWindowsReelSlotTakesOnlyHeldReels) {
  const Ref<MakeItemDetailUi> details = MakeWindow(1, 1);
  details->BindData(kHelm);
  ASSERT_EQ(details->NeedMeterials().Count(), 2) << "the helm reel's ingots and strap";
  EXPECT_TRUE(details->addItem->GetNode()->IsActiveSelf());
  EXPECT_EQ(details->addBg->SpriteName(), UIUtility::GetQuilityBorder(0));
  EXPECT_FALSE(details->specialObj->IsActiveSelf()) << "the helm reel takes no additive";
  const auto clickable = [&] { return details->button->IsClickable(); };
  EXPECT_FALSE(clickable());
  player.Tap("ReelSlot");
  EXPECT_EQ(player.Alert(), "You hold no pattern for this recipe.");
  EXPECT_FALSE(details->reelObj->IsActiveSelf());
  Give(kHelmReel, 1);
  Give(180160002, 2);
  Give(180160013, 1);
  player.Tap("ReelSlot");
  ASSERT_TRUE(details->reelObj->IsActiveSelf());
  ASSERT_EQ(details->container->m_ItemDatas.Count(), 1) << "only the reel held";
  player.Tap(details->container->getBaseItem(0)->GetNode());
  EXPECT_FALSE(details->reelObj->IsActiveSelf());
  EXPECT_EQ(details->SelItemID(), kHelmReel);
  EXPECT_FALSE(details->addEmptyBg->GetNode()->IsActiveSelf());
  EXPECT_FALSE(details->addText->GetNode()->IsActiveSelf());
  EXPECT_TRUE(details->itemTextObj->IsActiveSelf());
  EXPECT_TRUE(details->addIconBg->GetNode()->IsActiveSelf());
  EXPECT_EQ(Text(details->reelMakeBagItem, "Count"), "[2ab46e]1[-]/1");
  EXPECT_TRUE(clickable());
  details->Add();
  EXPECT_EQ(Text(details->reelMakeBagItem, "Count"), "[fc5858]1[-]/2") << "a reel a make";
  EXPECT_FALSE(clickable());
  // A material the player is short of opens its tip on where it comes from; one held in full, on the item alone.
  const auto sources = [&] {
    return player.Window<ItemTipsUI>(WinID::ItemTips)->GetNode()->FindInTree("Sources")->IsActiveSelf();
  };
  Tap(details->needContainer->getBaseItem(0)->GetNode(), "Tip");
  ASSERT_THAT(TipsMgr::Inst().WinTypes(), testing::Contains(enumTipsType::ItemTips));
  EXPECT_TRUE(sources()) << "two ingots held, four wanted";
  TipsMgr::Inst().Close();
  Settle();
  details->Minus();
  Tap(details->needContainer->getBaseItem(0)->GetNode(), "Tip");
  ASSERT_THAT(TipsMgr::Inst().WinTypes(), testing::Contains(enumTipsType::ItemTips));
  EXPECT_FALSE(sources());
  TipsMgr::Inst().Close();
  Settle();
  player.Tap("Take out");
  EXPECT_EQ(details->SelItemID(), 0);
  EXPECT_TRUE(details->addEmptyBg->GetNode()->IsActiveSelf());
  EXPECT_FALSE(details->addIconBg->GetNode()->IsActiveSelf());
  player.Tap("Make");
  const Deputy_MakeOperateReq sent = server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(sent.make_num(), 1);
  EXPECT_EQ(sent.reel_id(), 0);
  player.Tap("ReelSlot");
  player.Tap(details->container->getBaseItem(0)->GetNode());
  ASSERT_TRUE(details->itemTextObj->IsActiveSelf());
  details->BindData(kBread);
  details->BindData(kHelm);
  EXPECT_TRUE(details->addEmptyBg->GetNode()->IsActiveSelf()) << "a recipe bound anew has an empty slot";
  EXPECT_TRUE(details->addText->GetNode()->IsActiveSelf());
  EXPECT_FALSE(details->itemTextObj->IsActiveSelf());
  EXPECT_FALSE(clickable()) << "the reel of the recipe before is not kept";
  // Closing the window hands the camera back from a craftsman's close-up.
  NpcCameraMgr::isLooking = true;
  player.Close(WinID::LifeSkillMake);
  EXPECT_FALSE(NpcCameraMgr::isLooking);
}

// Window 65's additive: its caption follows the toggle, which holds only while the additive is held; a profession's
// recipe and a recipe for everyone lay the panel out differently.
TEST_F(LifeSkillWindows, TheMakeWindowsAdditiveAndLayout) {
  Give(kFineHelmReel, 1);
  const Ref<MakeItemDetailUi> details = MakeWindow(1, 1);
  details->BindData(kHelm);
  ASSERT_TRUE(details->specialObj->IsActiveSelf()) << "the fine reel, held, takes the flux";
  EXPECT_EQ(details->buttonText->GetText(), "Make");
  EXPECT_EQ(Text(details->specialBagItem, "Count"), "[fc5858]0[-]/1");
  player.Tap("UseAdditive");
  EXPECT_FALSE(details->specialSel->IsOn());
  Give(kFlux, 1);
  player.Tap("UseAdditive");
  EXPECT_TRUE(details->specialSel->IsOn());
  EXPECT_THAT(details->buttonText->GetText(), HasSubstr("additive"));
  details->BindData(kBread);
  EXPECT_FALSE(details->specialSel->IsOn()) << "another recipe starts without it";
  details->BindData(kHelm);
  EXPECT_EQ(Text(details->specialBagItem, "Count"), "[2ab46e]1[-]/1");
  EXPECT_EQ(details->materials->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(details->consumeTrans->LocalPosition(), Vec3(0, 20, 0));
  EXPECT_EQ(details->materialsBg->Dimensions().y, 342);
  EXPECT_FALSE(details->countObj->IsActiveSelf());

  details->BindData(kBread);
  EXPECT_EQ(details->materials->LocalPosition(), Vec3(0, 80, 0));
  EXPECT_EQ(details->consumeTrans->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(details->materialsBg->Dimensions().y, 442);
  EXPECT_TRUE(details->countObj->IsActiveSelf());
  EXPECT_FALSE(details->specialObj->IsActiveSelf());
  EXPECT_FALSE(details->addItem->GetNode()->IsActiveSelf());
  details->specialSel->SetOn(true);
  details->ToggleClicked();
  EXPECT_FALSE(details->specialSel->IsOn()) << "nothing to add";
}

// Window 65 greys its button for gold, energy (in red) and materials; its Most is 0 without a material; its count keeps
// to 0..999 and ignores what does not read.
TEST_F(LifeSkillWindows, TheMakeWindowsButtonAndCountFollowWhatIsHeld) {
  auto& world = SandboxWorld::Of(server);
  const Ref<MakeItemDetailUi> details = MakeWindow(4, 0);
  details->BindData(kBread);
  details->Max();
  EXPECT_EQ(details->CountNum(), 0) << "no sunroot";
  details->Add();
  Give(kSunroot, 2);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 0);
  Settle();
  details->RefreshData();
  EXPECT_FALSE(details->button->IsClickable()) << "no gold";
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 100);
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 1);
  Settle();
  details->RefreshData();
  EXPECT_FALSE(details->button->IsClickable()) << "too little energy";
  EXPECT_EQ(details->needEnergry->GetText(), "2 of your [fc5858]1[-]");
  EXPECT_EQ(details->currency->copperTxt->GetText(), "8");
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 2);
  Settle();
  details->RefreshData();
  EXPECT_TRUE(details->button->IsClickable());
  EXPECT_EQ(details->needEnergry->GetText(), "2 of your 2");
  const int parts = details->showItem->GetNode()->ChildCount();
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeInfoNotify, Any(kBroth));
  player.Settle();
  EXPECT_EQ(details->showItem->GetNode()->ChildCount(), parts + 1) << "any make reply plays the product's effect";
  details->Add();
  EXPECT_EQ(details->currency->copperTxt->GetText(), "16");
  EXPECT_FALSE(details->button->IsClickable()) << "two breads take more energy";

  details->Minus();
  details->Minus();
  EXPECT_EQ(details->CountNum(), 0);
  details->countInput->SetText("999");
  details->Add();
  EXPECT_EQ(details->CountNum(), 999);
  details->countInput->SetText("x");
  details->VerifyInput();
  EXPECT_EQ(details->CountNum(), 999) << "what does not read changes nothing";
  EXPECT_EQ(details->countInput->GetText(), "x");
  details->countInput->SetText("1,500");
  details->VerifyInput();
  EXPECT_EQ(details->CountNum(), 999);
  EXPECT_EQ(details->countInput->GetText(), "999");
}

// The tree opens the step of the skill's level, or of the player's level while the skill has none; the first three
// types show their profession above a lower tree; a recipe whose formula is not learned is locked and refuses.
TEST_F(LifeSkillWindows, TheMakeWindowsTreeOpensTheStepTheRoleHasReached) {
  auto& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 25);
  Settle();
  const Ref<MakeItemDetailUi> details = MakeWindow(1, 1);
  const Ref<MakeSkillItemList> tree = player.Window<LifeSkillMakeUI>(WinID::LifeSkillMake)->box->left;
  struct Case {
    int skill;
    int opened;
  };
  for (const Case& test : {Case{0, 2}, Case{2, 1}, Case{1, 0}}) {
    SetMakeLevel(1, test.skill);
    tree->BindData(1, 1, true);
    EXPECT_EQ(tree->LevelIndex(), 2) << "the first step at or above level 25";
    EXPECT_EQ(tree->LastParentSelIndex(), test.opened) << test.skill;
  }
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  Settle();
  tree->BindData(1, 1, true);
  EXPECT_EQ(tree->LevelIndex(), 2) << "level 30 is still the third step";
  EXPECT_EQ(tree->container->GetNode()->LocalPosition().y, 245);
  EXPECT_TRUE(tree->titleObj->IsActiveSelf());
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 70);
  Settle();
  tree->BindData(4, 0, true);
  EXPECT_EQ(tree->LevelIndex(), 2) << "above every step the last one stays";
  EXPECT_EQ(tree->container->GetNode()->LocalPosition().y, 285);
  EXPECT_FALSE(tree->titleObj->IsActiveSelf());

  tree->BindData(3, 0, true);
  const Ref<Node> ingot = tree->container->getBaseItem(1)->GetNode();
  EXPECT_TRUE(ingot->FindChild("Recipe/Lock")->IsActiveSelf()) << "its formula is not learned";
  player.Tap(ingot);
  EXPECT_EQ(player.Alert(), "Your skill is not high enough for this yet.");
  // A locked step refuses too, and the step and recipe open before stay so.
  SetMakeLevel(4, 1);
  tree->BindData(4, 0, true);
  const int opened = tree->LastParentSelIndex();
  const int chosen = details->ComposeConfigID();
  ASSERT_TRUE(tree->LevelItems()[2]->locked);
  const int last = static_cast<int>(tree->container->m_ItemDatas.Count()) - 1;
  player.Tap(tree->container->getBaseItem(last)->GetNode());
  EXPECT_EQ(player.Alert(), "Your skill is not high enough for this yet.");
  EXPECT_EQ(tree->LastParentSelIndex(), opened);
  EXPECT_EQ(details->ComposeConfigID(), chosen);
}

// What no control of window 65 reaches yet: the material count before the first empty entry, and a picked entry that
// the picker's confirm closes on only when one is held.
TEST_F(LifeSkillWindows, TheMakeWindowsLengthAndPickedEntry) {
  const Ref<MakeItemDetailUi> details = MakeWindow(4, 0);
  const auto bread = ConfigMgr::GetAvocationComposeCfg(kBread);
  const auto kept = *bread;
  details->BindData(kBread);
  EXPECT_EQ(details->GetConfigLength(), 1);
  bread->needMaterial = {{180160007, 1}, {0, 0}, {180160001, 1}};
  EXPECT_EQ(details->GetConfigLength(), 1);
  bread->needMaterial.Clear();
  EXPECT_EQ(details->GetConfigLength(), 0);
  *bread = kept;

  const auto picked = BagMgr::Inst().NewBagItemFromId(kHelmReel, 0, ItemBindType::NoBind);
  details->reelObj->SetActive(true);
  details->ContainerSelIndexRes(0, picked);
  EXPECT_EQ(details->SelItemID(), kHelmReel);
  details->ConfirmReelClicked();
  EXPECT_TRUE(details->reelObj->IsActiveSelf()) << "none held";
  picked->num = 1;
  details->ConfirmReelClicked();
  EXPECT_FALSE(details->reelObj->IsActiveSelf());
}

// A collect point's button goes to the first arrival point of its map: at once in the player's own map, after the
// travel question in another, closing the window; a map without one goes nowhere. Its level text names its type.
TEST_F(LifeSkillWindows, ACollectPointGoesToItsMapsArrival) {
  const std::pair<int, const char*> limits[] = {
      {1, "Needs Herbalism of level 3."}, {4, "Needs Skinning of level 3."}, {0, ""}, {5, ""}};
  for (const auto& [type, text] : limits) EXPECT_EQ(CollectSkillItem::GetCollectLimitDesc(type, 3), text) << type;
  const Ref<CollectSkillItem> point = Node::Create("CollectPoint")->AddComponent<CollectSkillItem>();
  auto& route = MapFindCross::Inst();
  route.targetMapId = 0;
  OpenOn(LifeSkilType::Collect, kHerbalism, 1);
  point->mapID = 999999;
  point->MoveToDistanceClick();
  EXPECT_TRUE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(route.targetMapId, 0);
  const int here = SceneMgr::Inst().m_sceneID;
  const Ptr<SceneJsonItem> town = SceneJsonMgr::Inst().getScene(here);
  ASSERT_FALSE(town->born.IsEmpty());
  point->mapID = here;
  point->MoveToDistanceClick();
  Settle();
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(route.targetMapId, here);
  EXPECT_EQ(route.targetPoint, sjo::asVector3(town->born.First()->pos));
  OpenOn(LifeSkilType::Collect, kHerbalism, 1);
  point->mapID = kVale;
  point->MoveToDistanceClick();
  Settle();
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(player.Alert(), "Set out for Boarwood Vale?");
}

// A hand-drawn row: locked, it hides its open marks and takes no press; chosen and open marks swap; its name shows.
TEST_F(LifeSkillWindows, AHandDrawnRowShowsItsMarks) {
  const Ref<Node> row = Node::Create("Row");
  const auto part = [&](const char* name) {
    return Ref<Sprite>(Node::Create(name, row)->AddComponent<SlicedSprite>());
  };
  const Ref<MakeSkillItemModel> model = row->AddComponent<MakeSkillItemModel>();
  const Ref<Node> hit = Node::Create("Hit", row);
  hit->AddComponent<BoxCollider>();
  model->item = hit->AddComponent<Button>();
  model->Sel = part("Sel");
  model->unSel = part("UnSel");
  model->open = part("Open");
  model->close = part("Close");
  model->locked = part("Locked");
  model->name = Node::Create("Name", row)->AddComponent<sp2dUILabel>();
  const auto shown = [](const Ref<Sprite>& sprite) { return sprite->GetNode()->IsActiveSelf(); };
  model->DoOpen(true);
  EXPECT_TRUE(shown(model->open));
  EXPECT_FALSE(shown(model->close));
  model->DoOpen(false);
  EXPECT_FALSE(shown(model->open));
  EXPECT_TRUE(shown(model->close));
  model->SetLocked(true);
  EXPECT_TRUE(shown(model->locked));
  EXPECT_FALSE(shown(model->open) || shown(model->close));
  EXPECT_FALSE(hit->GetComponent<BoxCollider>()->IsEnabled());
  model->SetLocked(false);
  EXPECT_FALSE(shown(model->locked));
  EXPECT_TRUE(hit->GetComponent<BoxCollider>()->IsEnabled());
  model->DoSelected(true);
  EXPECT_TRUE(shown(model->Sel));
  EXPECT_FALSE(shown(model->unSel));
  model->DoSelected(false);
  EXPECT_FALSE(shown(model->Sel));
  EXPECT_TRUE(shown(model->unSel));
  model->SetText("Iron Helm");
  EXPECT_EQ(model->name->GetText(), "Iron Helm");
  model->open = nullptr;
  model->DoOpen(true);
  EXPECT_FALSE(shown(model->close));
  model->SetActive(false);
  EXPECT_FALSE(row->IsActiveSelf());
}

// The sweep opens the window on each of its tabs in turn.
SWEEP_WINDOW(LifeSkill) {
  static int opening = 0;
  const auto param = New<LifeSkillWinParam>();
  param->skillType = static_cast<LifeSkilType>(1 + opening++ % 3);
  param->selIndex = 1;
  param->level = 1;
  param->vocation = -1;
  param->itemID = param->skillType == LifeSkilType::Foring ? kHelm : 0;
  param->reelID = param->skillType == LifeSkilType::Foring ? kHelmReel : 0;
  return param;
}

SWEEP_WINDOW(LifeSkillMake) {
  const auto param = New<WinLifeSkillParam>();
  param->m_Type = 4;
  param->levelLimit = true;
  return param;
}

}  // namespace
}  // namespace kelm

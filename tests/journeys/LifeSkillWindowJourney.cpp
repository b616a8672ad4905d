// The life-skill window from a player's side: from the main screen to the gathering tab of a new role and on to
// where a herb or an ore is found; a cooking of three below its level; forging from a recipe scroll, with the cell
// that makes a missing material in place, the filters, and a reel the forge cannot read; and the make window of a
// craftsman with the most that can be made.
#include <gmock/gmock.h>

#include "config/tables/Avocation.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/PlayerBagItemData.h"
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
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/lifeskills/LifeSkillWindowFixture.h"
#include "tests/support/BagRows.h"
#include "tests/support/Journey.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// Plays the life-skill window and the make window as a player would, by taps on drop-downs, cells
// and buttons, and checks what they show against what reaches the server. Materials are given
// first, then a window is opened from the main screen, from a scroll or with a parameter, and a
// make request is taken with Expect and compared with the bag afterwards. Window parts are held
// across closing and opening, which works because the life-skill window keeps its objects and its
// state. The fixture adds helpers for the tab's items and the drop-downs.
constexpr uint32_t kMoonpetal = 180102002;
constexpr uint32_t kBoarHide = 180160001;
constexpr uint32_t kIngot = 180160002;
constexpr uint32_t kSunroot = 180160007;
constexpr uint32_t kHelmReel = 180160011;
constexpr uint32_t kStrap = 180160013;
constexpr uint32_t kTrollBroth = 180101003;
constexpr uint32_t kSunrootBread = 180160018;
constexpr uint32_t kIronHelm = 190160011;
// Recipe ids, as make requests and the panels carry them. What is held in the bag is counted by
// the item ids above, so kHelm is the recipe and kIronHelm its product.
constexpr int kBroth = 430300002;
constexpr int kHelm = 430300011;
constexpr int kStrapRecipe = 430300013;
constexpr int kBread = 430300019;
// An int, unlike the other items, since it is compared directly with the ints from ListedItems.
constexpr int kFrostleaf = 180160022;

class LifeSkillWindowTrip : public LifeSkillWindowTest {
 protected:
  int Held(uint32_t item) { return BagMgr::Inst().GetBagItemCount(static_cast<int>(item)); }
  // The ids in the tab's own order. That order matters: the journey uses a position in this list
  // as the index of the cell to tap.
  List<int> ListedItems(const Ref<LifeSkillCollectUI>& tab) {
    List<int> ids;
    for (const auto& item : tab->Items()) ids.Add(item->itemID);
    return ids;
  }
  void OpenFromTheMainScreen() {
    const Ref<Node> menu = player.Find("CharacterMenu");
    // The menu may still be open from an earlier call, and then the portrait is left alone.
    if (!menu || !menu->IsActiveInHierarchy()) player.Tap("Portrait");
    player.Tap("Crafts");
    Settle();
  }
  // Opens the drop-down and takes its entry.
  void Choose(const Ref<Node>& tab, std::string_view drop, const Ref<ItemContainer>& options, int index) {
    // The head is a toggle for the list, so the drop-down must be closed when this is called.
    // Where it is open already, TapOption is used by itself.
    Tap(tab, std::string(drop) + "/Head");
    TapOption(options, index);
  }
  // Needs the drop-down open. An index past the last entry fails with its number instead of
  // tapping nothing.
  void TapOption(const Ref<ItemContainer>& options, int index) {
    const Ref<BaseItem> cell = options->getBaseItem(index);
    ASSERT_TRUE(cell) << "no entry " << index;
    Tap(cell->GetNode(), "Hit");
  }

  Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
};

JOURNEY(LifeSkillWindowTrip, LifeSkillWindowShowsANewRoleItsHerbsAndLeadsWhereTheyGrow) {
  OpenFromTheMainScreen();
  ASSERT_TRUE(Window());
  const Ref<LifeSkillCollectUI> collect = Window()->collectUI;
  EXPECT_EQ(Window()->Sel(), LifeSkillUI::kCollectTab);
  EXPECT_EQ(collect->CurrentType(), kHerbalism);
  EXPECT_EQ(collect->Level(), 1);
  // The order is left free here; the tap on the moonpetal further down looks up its position for
  // the same reason.
  EXPECT_THAT(ListedItems(collect), testing::UnorderedElementsAre(kMoonpetal, 180160005, kSunroot));
  EXPECT_EQ(Text(collect, "Header/Name"), "Herbalism");
  EXPECT_EQ(Text(collect, "Header/Level"), "level 1");
  EXPECT_EQ(Text(collect, "Header/Proficiency/Count"), "0/3");
  EXPECT_FALSE(collect->detailsInfo->proficiencyBar->GetNode()->IsActiveSelf()) << "no proficiency yet";
  EXPECT_EQ(Text(collect, "LevelDrop/Head/Caption"), "level 1");
  player.Shot("lifeskill-window-collect");

  // The second level's herb is locked for a role of the first, in red with the level it needs.
  Choose(collect->GetNode(), "LevelDrop", collect->buttonContainer, 1);
  EXPECT_FALSE(collect->buttonBg->IsActiveSelf()) << "the drop-down closed";
  EXPECT_THAT(ListedItems(collect), testing::ElementsAre(kFrostleaf));
  EXPECT_EQ(Text(collect->container->getBaseItem(0)->GetNode(), "Lock"), "Frostleaf\n[fc5858]Herbalism level 2[-]");
  // Opened again only to measure and picture it. It stays open for the TapOption below.
  Tap(collect->GetNode(), "LevelDrop/Head");
  // Three entries of 42 make 126.
  EXPECT_EQ(collect->buttonBgSprite->Dimensions().y, 3 * 42) << "42 a line for three levels";
  player.Shot("lifeskill-window-collect-levels");
  // Back to the first level, because the moonpetal is not in the second level's list.
  TapOption(collect->buttonContainer, 0);

  // The moonpetal's petal grows in the town: Go walks there at once and closes the window.
  TapCell(collect->container, ListedItems(collect).IndexOf(static_cast<int>(kMoonpetal)));
  EXPECT_TRUE(collect->itemDetails->IsActiveSelf());
  EXPECT_EQ(Text(collect, "Details/Map"), "Kelmford");
  player.Shot("lifeskill-window-collect-details");
  player.Tap("Go there");
  Settle();
  EXPECT_EQ(player.Alert(), "") << "nothing is asked in the same map";
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  // The walk is only seen to begin. The journey does not wait for its end before the window is
  // opened again.
  EXPECT_TRUE(ActorMoveMgr::Inst().GetMove(hero)) << "the walk to the moonpetals began";

  // Opened again, the tab is as it was left; the ore of the vale asks before the journey.
  OpenFromTheMainScreen();
  // collect was taken before the window closed and is still used here, so closing must hide the
  // window's parts and not destroy them.
  EXPECT_EQ(Window()->Sel(), LifeSkillUI::kCollectTab);
  EXPECT_EQ(collect->Level(), 1);
  TapCell(collect->leftContainer, 1);
  EXPECT_EQ(collect->CurrentType(), kMining);
  EXPECT_EQ(Text(collect, "Header/Name"), "Mining");
  EXPECT_THAT(ListedItems(collect), testing::ElementsAre(BagRows::kIronOre));
  TapCell(collect->container, 0);
  EXPECT_EQ(Text(collect, "Details/Map"), "Boarwood Vale");
  player.Tap("Go there");
  EXPECT_EQ(player.Alert(), "Set out for Boarwood Vale?");
  // The window stays until the question is answered; only OK closes it and starts the journey.
  EXPECT_TRUE(player.Shows(WinID::LifeSkill));
  player.Tap("OK");
  Settle();
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  EXPECT_TRUE(ActorMoveMgr::Inst().GetMove(hero)) << "the journey to the vale began";
}

JOURNEY(LifeSkillWindowTrip, LifeSkillWindowCooksThreeBrothsAfterAskingBelowTheRecipesLevel) {
  // Exactly enough for three broths at two hides each, so that making them empties the stock and
  // the panel must notice it.
  Give(kBoarHide, 6);
  const int broths = Held(kTrollBroth);
  player.Open(WinID::LifeSkill);
  player.Tap("Making");
  Settle();
  const Ref<LifeSkillMakeSkillUI> make = Window()->makeskillUI;
  EXPECT_EQ(Window()->Sel(), LifeSkillUI::kMakeTab);
  // Skill types count from 1 and cells from 0.
  TapCell(make->leftContainer, kCooking - 1);
  EXPECT_EQ(Text(make, "Header/Name"), "Cooking");
  // Entry 1 is the second level, above what a new role has in cooking. That is what brings up the
  // question before the make.
  Choose(make->GetNode(), "LevelDrop", make->levelButtonContainer, 1);
  ASSERT_EQ(make->Items().Count(), 1);
  EXPECT_EQ(make->Items().First()->itemID, kBroth);
  player.Shot("lifeskill-window-make");
  TapCell(make->container, 0);
  const Ref<LifeSkillMakeDetailsUI> details = make->detailsUI;
  ASSERT_TRUE(details->GetNode()->IsActiveSelf());
  // The count starts at 1, so two taps make it 3.
  player.Tap("+").Tap("+");
  EXPECT_EQ(Text(details, "Count/CountField/Value"), "3");
  EXPECT_EQ(details->CountNum(), 3);
  // One broth costs 3 energy, and the line follows the chosen count.
  EXPECT_EQ(Text(details, "Costs/Energy"), "9 of your 200") << "three times the energy";
  EXPECT_THAT(Text(details->needContainer->getBaseItem(0)->GetNode(), "Count"), HasSubstr("/6"));
  EXPECT_EQ(details->MsgType(), MakeSkillMsgType::None);
  player.Shot("lifeskill-window-make-details");

  // Read before the make, as the price is checked as a difference: three broths at 20 gold take
  // 60.
  const int gold = static_cast<int>(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD));
  // The product's effect is added as a child of this node, so the number of children before the
  // make is what shows it afterwards.
  const int parts = details->showItem->GetNode()->ChildCount();
  player.Tap("Make");
  EXPECT_EQ(player.Alert(), "Your Cooking is 50% short of this recipe's level, and the make may fail. Make it anyway?");
  // Checked before OK is tapped, since afterwards a request is expected.
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0) << "nothing is sent before the answer";
  player.Tap("OK");
  Settle();
  const Deputy_MakeOperateReq sent = server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(sent.make_id(), kBroth);
  EXPECT_EQ(sent.make_num(), 3);
  EXPECT_EQ(Held(kTrollBroth), broths + 3);
  EXPECT_EQ(Held(kBoarHide), 0);
  EXPECT_EQ(static_cast<int>(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD)), gold - 60);
  // The make recounts the panel and moves the header's bar: 6 of 10 toward the next level.
  EXPECT_THAT(Text(details->needContainer->getBaseItem(0)->GetNode(), "Count"), HasSubstr("/6"));
  // The count is still three, so six hides are asked for and none are left. The message was None
  // before the make.
  EXPECT_EQ(details->MsgType(), MakeSkillMsgType::MaterialCompose);
  EXPECT_EQ(Text(make, "Header/Proficiency/Count"), "6/10");
  // The bar's width is the share of the level reached: 6 of 10 gives 0.6 of kMaxProficiency.
  EXPECT_NEAR(make->titleDetails->proficiencyBar->Dimensions().x, 0.6f * LifeSkillDetailsUI::kMaxProficiency, 0.01f);
  EXPECT_EQ(details->showItem->GetNode()->ChildCount(), parts + 1) << "the product's effect plays on it";
  player.Tap("Back");
  EXPECT_TRUE(make->container->GetNode()->IsActiveSelf());
}

JOURNEY(LifeSkillWindowTrip, LifeSkillWindowForgesAHelmFromItsScrollAndFiltersTheForge) {
  Give(kHelmReel, 1);
  // Two hides make the one strap that the helm needs. No ingots are given yet, so the first try at
  // forging must be refused.
  Give(kBoarHide, 2);
  player.Open(WinID::Package);
  Await("the reel in the bag", [&] { return player.Shows(WinID::BagShow); });
  Ref<Node> reelCell;
  for (const Ref<PlayerBagItemData>& cell :
       player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
    // Cells that hold something other than a BagItem give null here and are skipped. A hidden cell
    // with the reel does not count either, as it could not be tapped.
    const Ptr<BagItem> shown = As<BagItem>(cell->m_Data);
    if (shown && shown->ID == static_cast<int>(kHelmReel) && cell->GetNode()->IsActiveInHierarchy()) {
      reelCell = cell->GetNode();
    }
  }
  ASSERT_TRUE(reelCell);
  player.Tap(reelCell).Tap("Use");
  Settle();
  ASSERT_TRUE(player.Shows(WinID::LifeSkill));
  EXPECT_EQ(Window()->Sel(), LifeSkillUI::kForingTab);
  const Ref<LifeSkillForingMainUI> forging = Window()->foringUI;
  const Ref<LifeSkillForingUI> forge = forging->foringUI;
  ASSERT_TRUE(forge->GetNode()->IsActiveSelf());
  EXPECT_EQ(forge->ComposeConfigID(), kHelm);
  // The scroll brings both the recipe and itself into the forge, so the reel need not be picked by
  // hand.
  EXPECT_EQ(forge->SelReelID(), static_cast<int>(kHelmReel));
  // The pattern asks for some six-digit colour around the name, not for a particular one.
  EXPECT_THAT(Text(forge, "Product/Name"), testing::MatchesRegex(R"(\[[0-9a-f]{6}\]Iron Helm\[-\])"))
      << "in its quality's colour";
  EXPECT_EQ(Text(forge, "Product/Level"), "Apprentice · Helm");
  EXPECT_EQ(Text(forge->itemInfo->attriContainer->getBaseItem(0)->GetNode(), "Text"), "Stamina: 10 to 19");
  EXPECT_THAT(Text(forge->needContainer->getBaseItem(0)->GetNode(), "Count"), HasSubstr("/2"));
  EXPECT_EQ(forge->foringContainer->m_ItemDatas.Count(), 2) << "ingots and straps can both be made here";
  EXPECT_FALSE(forge->addObj->IsActiveSelf()) << "this reel takes no special material";
  player.Shot("lifeskill-window-forge");

  // Short of a material, the forge says so and sends nothing.
  player.Tap("Forge");
  EXPECT_EQ(player.Alert(), "A material is missing for this.");
  // The client refuses by itself. This also shows that no request is waiting when the strap's is
  // taken below.
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);
  // The strap's cell makes one from the hides, in place.
  Tap(forge->foringContainer->getBaseItem(1)->GetNode(), "Compose");
  EXPECT_EQ(server.Expect<Deputy_MakeOperateReq>().make_id(), kStrapRecipe);
  EXPECT_EQ(Held(kStrap), 1);
  // The strap is there now, but the helm needs ingots too, so the message cannot be None yet.
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::MaterialMake) << "the ingots are still missing";
  Give(kIngot, 2);
  // The panel is recounted here, so that the message checked next reflects the ingots just given.
  forge->RefreshData();
  EXPECT_EQ(forge->MsgType(), MakeSkillMsgType::None);
  player.Tap("Forge");
  const Deputy_MakeOperateReq forged = server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(forged.make_id(), kHelm);
  // The request names the reel as well as the recipe, and the forging uses the reel up.
  EXPECT_EQ(forged.reel_id(), static_cast<int>(kHelmReel));
  Settle();
  EXPECT_EQ(Held(kIronHelm), 1);
  EXPECT_EQ(Held(kHelmReel), 0);

  // The list, narrowed to the assassins' recipes: the rusted blade's torn reel lists nothing and cannot be forged.
  player.Tap("Back");
  EXPECT_TRUE(forging->containerObj->IsActiveSelf());
  Tap(forging->GetNode(), "ProfDrop/Head");
  // Six entries of 42 make 252.
  EXPECT_EQ(forging->buttonBg[LifeSkillForingMainUI::kProf]->Dimensions().y, 6 * 42);
  player.Shot("lifeskill-window-forge-filters");
  // The entry's index is also the filter's value: Prof() gives 3 for it at the end of the journey.
  TapOption(forging->buttonContainer[LifeSkillForingMainUI::kProf], 3);
  EXPECT_EQ(Text(forging, "ProfDrop/Head/Caption"), "Assassin");
  ASSERT_EQ(forging->Recipes().Count(), 1);
  EXPECT_EQ(forging->Recipes().First()->id, 430300015);
  TapCell(forging->container, 0);
  // With empty lists there is no single material to find short, yet the forge must still refuse,
  // which the next tap checks.
  EXPECT_EQ(forge->needContainer->m_ItemDatas.Count(), 0);
  EXPECT_EQ(forge->foringContainer->m_ItemDatas.Count(), 0);
  player.Tap("Forge");
  EXPECT_EQ(player.Alert(), "A material is missing for this.");
  EXPECT_EQ(server.Unexpected<Deputy_MakeOperateReq>(), 0);
  player.Shot("lifeskill-window-forge-torn-reel");

  // Closed and opened again with nothing, the forge tab shows its list with the filter the player left.
  player.Close(WinID::LifeSkill);
  player.Open(WinID::LifeSkill);
  // The first opening came from a scroll and went straight to the forge. This one carries no
  // parameter, so it shows the tab last used, with its list instead of the recipe.
  EXPECT_EQ(Window()->Sel(), LifeSkillUI::kForingTab);
  EXPECT_TRUE(forging->containerObj->IsActiveSelf());
  EXPECT_EQ(forging->Prof(), 3);
  EXPECT_EQ(Text(forging, "ProfDrop/Head/Caption"), "Assassin");
}

JOURNEY(LifeSkillWindowTrip, LifeSkillMakeWindowBakesTheMostThatTheSunrootAllows) {
  // Each bread takes one root, so seven roots set the limit for the Most button.
  Give(kSunroot, 7);
  const auto param = New<WinLifeSkillParam>();
  param->m_Type = kCooking;
  param->vocation = true;
  param->levelLimit = true;
  player.Open(WinID::LifeSkillMake, param);
  Settle();
  const Ref<LifeSkillMakeUI> window = player.Window<LifeSkillMakeUI>(WinID::LifeSkillMake);
  ASSERT_TRUE(window);
  const Ref<MakeSkillItemList> tree = window->box->left;
  EXPECT_EQ(tree->SelVocation(), 0) << "cooking is for every profession";
  EXPECT_FALSE(tree->titleObj->IsActiveSelf());
  ASSERT_EQ(tree->LevelItems().Count(), 6);
  EXPECT_EQ(tree->LevelItems()[0]->name, "Sunroot Bread");
  EXPECT_TRUE(tree->LevelItems()[2]->locked) << "steps above the skill's level are locked";
  const Ref<MakeItemDetailUi> details = window->box->detailInfo;
  EXPECT_EQ(details->ComposeConfigID(), kBread) << "the open step's first recipe is chosen";
  player.Shot("lifeskill-make-window");
  // A locked step refuses, with the reason.
  player.Tap(tree->container->getBaseItem(3)->GetNode());
  // The refusal leaves the choice as it was: the request sent below is still for the bread.
  EXPECT_EQ(player.Alert(), "Your skill is not high enough for this yet.");

  player.Tap("Most");
  // The most is the smallest of what the materials, the gold and the energy allow, and here the
  // roots run out first.
  EXPECT_EQ(details->CountNum(), 7) << "seven roots, though gold and energy would pay for more";
  // The number held, in its colour, then the number needed for seven breads.
  EXPECT_EQ(Text(details->needContainer->getBaseItem(0)->GetNode(), "Count"), "[2ab46e]7[-]/7");
  player.Tap("Make");
  const Deputy_MakeOperateReq sent = server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(sent.make_id(), kBread);
  EXPECT_EQ(sent.make_num(), 7);
  Settle();
  EXPECT_EQ(Held(kSunrootBread), 7);
  // The panel must recount after the make. Otherwise the button would still offer a bread that
  // cannot be made.
  EXPECT_FALSE(details->button->GetNode()->GetComponent<Button>()->IsClickable()) << "no roots are left";
  window->CloseBtn();
  Settle();
  EXPECT_FALSE(player.Shows(WinID::LifeSkillMake));
}

}  // namespace
}  // namespace kelm

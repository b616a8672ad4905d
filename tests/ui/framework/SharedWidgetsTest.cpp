/*
 * Checks the widgets and managers that the game's windows share, from item slots, prices and page
 * marks to model slots, effects, late pictures, overlays, the keypad and pools. The fixture loads
 * one gallery of widgets when a test first asks for a part of it, hands the parts out by name, and
 * reads back the texts they show. Tests wait for loads with LoadAndWait or RunUntilReally and let
 * time pass with RunFrames or RunSeconds. Many of them use one widget several times over, since
 * what the last use left behind is the very thing they look for.
 */
#include <gmock/gmock.h>
#include "core/events/GameEvent.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/equipment/LockedBagItem.h"
#include "resources/ABResMgr.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Near.h"
#include "tests/support/Pictures.h"
#include "tests/support/Resources.h"
#include "tests/support/SampleItem.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/SBasePanel.h"
#include "ui/framework/currency/BaseScrollUI.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/effects/UIeffectState.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/items/RomanNumeral.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelModifyLayer.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/overlays/ActionMenuUI_bak.h"
#include "ui/framework/overlays/UIprefabInst.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/framework/parts/ScrollPointUI.h"
#include "ui/framework/parts/SelIndex.h"
#include "ui/framework/parts/TreeTitleUI.h"
#include "ui/framework/parts/UICircleLayout.h"
#include "ui/framework/pictures/DbAnimator.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/framework/pools/CurListObjectPool.h"
#include "ui/framework/pools/GOpool.h"
#include "ui/framework/touch/TouchScroll2Axis.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"

namespace kelm {

namespace {

using testing::ElementsAre;

class SharedWidgets : public InterfaceTest {
 protected:
  // Finds the widget of type T on the gallery's node of that name. The name must be one the
  // gallery has, as the node is used without a check. The gallery is loaded by the first call and
  // kept for the later ones, so parts fetched in one test stand in the same tree.
  template <class T>
  Ref<T> Part(std::string_view name) {
    if (!gallery) gallery = As<Node>(LoadAndWait("UI/TipsGallery"));
    return gallery->FindInTree(name)->GetComponent<T>();
  }

  // Gathers the texts of the labels beneath a widget in the order they are found. The tests count
  // on hidden labels being left out: a price of 0 has to give an empty list.
  static std::vector<std::string> TextsOf(const Ref<Component>& widget) {
    std::vector<std::string> texts;
    for (const auto& label : widget->GetNode()->GetComponentsInChildren<sp2dUILabel>())
      texts.push_back(label->GetText());
    return texts;
  }

  // Loads the template with the model cameras and hands it to the manager. In this fixture it has
  // to run before a test asks the manager for a slot.
  static void StartModelSlots() {
    const auto cameras = As<Node>(LoadAndWait(std::string(UIModelToTextureMgr::kTemplatePath)));
    UIModelToTextureMgr::Inst().InitData(cameras->GetComponent<UIModelToTextureObj>());
  }

  Ref<Node> gallery;
};

TEST_F(SharedWidgets, ASlotShowsWhatItsItemHasAndForgetsTheLastOne) {
  const auto slot = Part<BaseItemUi>("Potion");
  const auto stack = New<SampleItem>("Potion", 12);
  stack->bind = true;
  slot->BindData(stack);
  EXPECT_THAT(TextsOf(slot), ElementsAre("12", testing::HasSubstr("Potion")));
  EXPECT_TRUE(slot->bindObj->IsActiveSelf());

  // A single item shows no number, and the bound mark left by the potion must go as well.
  slot->BindData(New<SampleItem>("Sword", 1));
  EXPECT_FALSE(slot->numObj->IsActiveSelf() || slot->bindObj->IsActiveSelf());

  // From here on a count of one is shown too, and a count below one is coloured. Both settings
  // stay for the rest of the test.
  slot->isOneNumShow = slot->isNumShowRed = true;
  slot->numAddTxt = "x";
  slot->BindData(New<SampleItem>("Ore", 0));
  // The prefix stands before the colour: "x", a code of six characters in brackets, the 0, and the
  // mark that ends the colour.
  EXPECT_THAT(slot->numObj->GetText(), testing::MatchesRegex("x\\[.{6}\\]0\\[-\\]"));
  slot->BindData(New<SampleItem>("Ore", 3));
  EXPECT_EQ(slot->numObj->GetText(), "x3") << "only a count below one is red";
  slot->BindData(New<SampleItem>("Ore", 1));
  EXPECT_EQ(slot->numObj->GetText(), "x1");
  // What the player may not wear is marked red, and the mark goes with a new item.
  slot->SetMaskRed(true);
  EXPECT_EQ(slot->iconObj->GetColor(), kRed);
  slot->BindData(New<SampleItem>("Ore", 4));
  EXPECT_EQ(slot->iconObj->GetColor(), kWhite);

  // A locked place has neither text nor icon, so both must go although the ore before it had them.
  slot->BindData(New<LockedBagItem>());
  EXPECT_TRUE(TextsOf(slot).empty());
  EXPECT_FALSE(slot->iconObj->IsActiveSelf());

  // Coins are counted in copper, and shown on the largest coin that counts them exactly.
  slot->numAddTxt.clear();
  // A silver coin is 100 copper and a gold one 10000. So 5000 is no whole gold and shows as 50
  // silver, 20000 is 2 gold, and 1234 divides into neither and stays copper.
  for (const auto& [copper, coin, count] : {std::tuple{500, "coin_silver", "5"},
                                            {5000, "coin_silver", "50"},
                                            {20000, "coin_gold", "2"},
                                            {1234, "coin_copper", "1234"}}) {
    const auto coins = New<SampleItem>("Gold", copper);
    coins->ID = 180111002;
    slot->BindData(coins);
    EXPECT_EQ(slot->iconObj->SpriteName(), coin) << copper;
    EXPECT_EQ(slot->numObj->GetText(), count) << copper;
  }
}

TEST_F(SharedWidgets, CurrenciesAreSplitGroupedAndColouredWhenShort) {
  const auto price = Part<CurrencyItemUI>("Price");
  // The last two pairs of digits are split off, 67 and 45, and the 1234 that is left is grouped as
  // 1,234. BindData returns whether the price is marked as too high for the player, and with true
  // as its last argument it is not.
  EXPECT_FALSE(price->BindData(CurrencyType::Gold, 12344567, true));
  EXPECT_THAT(TextsOf(price), ElementsAre("1,234", "45", "67"));
  // Parts that are zero are dropped: 100 is one silver, with neither gold before it nor copper
  // after it.
  price->BindData(CurrencyType::Gold, 100, true);
  EXPECT_THAT(TextsOf(price), ElementsAre("1"));
  price->BindData(CurrencyType::Diamond, 0);
  EXPECT_TRUE(TextsOf(price).empty());
  // Only coins are split into parts; this price stays one number, grouped by thousands and
  // coloured as a whole.
  EXPECT_TRUE(price->BindData(CurrencyType::Exp, 5000));
  EXPECT_THAT(TextsOf(price), ElementsAre(testing::EndsWith("]5,000[-]")));
  // Short of coin, every part of the price is coloured; a widget that colours itself keeps it plain.
  EXPECT_TRUE(price->BindData(CurrencyType::Gold, 10203));
  EXPECT_THAT(TextsOf(price),
              ElementsAre(testing::EndsWith("]1[-]"), testing::EndsWith("]2[-]"), testing::EndsWith("]3[-]")));
  // The setting changes the result too: the same price that gave true just now gives false.
  price->setColorbyCustom = true;
  EXPECT_FALSE(price->BindData(CurrencyType::Gold, 10203));
  EXPECT_THAT(TextsOf(price), ElementsAre("1", "2", "3"));
  // Each kind of diamond wears its own icon.
  for (const CurrencyType diamonds : {CurrencyType::Diamond, CurrencyType::BindDiamond}) {
    // No last argument is needed for a plain 250, as setColorbyCustom is still on.
    price->BindData(diamonds, 250);
    EXPECT_THAT(TextsOf(price), ElementsAre("250"));
    EXPECT_EQ(price->diamondIcon->SpriteName(), CurrencyMgr::GetCurrencyIconByType(diamonds));
  }
  // The loop alone would pass if both kinds were given one and the same icon.
  EXPECT_NE(CurrencyMgr::GetCurrencyIconByType(CurrencyType::Diamond),
            CurrencyMgr::GetCurrencyIconByType(CurrencyType::BindDiamond));
}

TEST_F(SharedWidgets, ARollRisesAndEndsOnItsTarget) {
  const Ref<Node> node = Node::Create("Score");
  const auto label = node->AddComponent<sp2dUILabel>();
  // The label has to be on the node, as the roll writes its number there. A roll to 100 is about
  // half done after one second and must stand at exactly 100 after 2.2.
  node->AddComponent<BaseScrollUI>()->SetScrollData(100);
  RunSeconds(1);
  EXPECT_NEAR(std::stoi(label->GetText()), 50, 5);
  RunSeconds(1.2f);
  EXPECT_EQ(label->GetText(), "100");
}

TEST_F(SharedWidgets, TheGalleryWithAModelCutToItsFrame) {
  const auto stack = New<SampleItem>("Potion", 12, 2);
  stack->bind = true;
  Part<BaseItemUi>("Potion")->BindData(stack);
  Part<BaseItemUi>("Sword")->BindData(New<SampleItem>("Sword", 1, 4));
  Part<CurrencyItemUI>("Price")->BindData(CurrencyType::Gold, 1234567, true);
  Part<CurrencyItemUI>("Gems")->BindData(CurrencyType::Diamond, 250);
  Part<CurrencyItemUI>("Honour")->BindData(CurrencyType::Camp, 30, true);
  // Sprites left over from an earlier number would be counted below. IX is replaced by IV, and 11
  // is out of range and leaves the IV, so two letters remain.
  Part<RomanNumeral>("Numeral")->SetNum(9);
  Part<RomanNumeral>("Numeral")->SetNum(4);
  Part<RomanNumeral>("Numeral")->SetNum(11);
  // The number given is that of the last page, so 2 means three pages. Three dots and the mark of
  // the current one make the four sprites counted below, and the dots of the five pages before
  // must be gone.
  Part<ScrollPointUI>("Dots")->SetPageCount(4);
  Part<ScrollPointUI>("Dots")->SetPageCount(2);
  Part<ScrollPointUI>("Dots")->Show(2);
  EXPECT_EQ(Part<RomanNumeral>("Numeral")->GetNode()->GetComponentsInChildren<Sprite>().Count(), 2);
  EXPECT_EQ(Part<ScrollPointUI>("Dots")->GetNode()->GetComponentsInChildren<Sprite>().Count(), 4);
  // The poster has to be there before the first picture is taken, or its coming would count as a
  // change made by the model.
  ASSERT_TRUE(RunUntilReally([&] { return !!Part<TextureSprite>("Poster")->GetTexture(); }));
  const auto before = player.Shot("tips/widgets");

  StartModelSlots();
  LoadAndWait("Model/ActorPlatform");
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectBox, gallery->FindInTree("Sword"));
  const auto view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(0);
  // The two corners frame the part of the window where the model may be drawn. Counted from the
  // middle of a 1280 by 720 screen, x runs from 640 + 280 = 920 to 640 + 520 = 1160 and y from 360
  // - 150 = 210 to 510, the rectangle checked below.
  const auto slot = New<ModelPosInfo>(ModelPosInfo{.modelUIPos = gallery->FindInTree("Feet"),
                                                   .scale = 1.8f,
                                                   .isShowPlatform = true,
                                                   .vTopRight = Vec3(520, 150, 0),
                                                   .vBottomLeft = Vec3(280, -150, 0)});
  view->SetActive(true);
  view->SetData(slot);
  const Ref<Node> guard = As<Node>(LoadAndWait("Model/npc/guard"));
  guard->SetParent(view->modelParent);
  guard->SetLayerOfTree(Layer::kUIActor);
  guard->SetLocalEuler({0, 180, 0});
  RunSeconds(1);
  const auto after = player.Shot("tips/widgets_model");
  EXPECT_GT(CountChanges(*before, *after, {920, 210, 240, 300}), 10000);
  // The area from x 700 to the right edge must hold no more changes than the frame widened by one
  // pixel on each side, so nothing of the model or its platform is drawn outside the frame.
  EXPECT_EQ(CountChanges(*before, *after, {700, 0, 580, 720}), CountChanges(*before, *after, {919, 209, 242, 302}));
}

// A numeral has a letter for each of its marks from I to X, and a number outside them leaves the last one; the
// gold mark of the page shows only among two or more pages.
TEST_F(SharedWidgets, ANumeralRunsFromOneToTenAndThePageMarkNeedsTwoPages) {
  const Ref<RomanNumeral> numeral = Part<RomanNumeral>("Numeral");
  // The order matters: 0 follows VIII and has to keep its four letters, and 11 follows X and keeps
  // the one.
  for (const auto& [number, letters] : {std::pair{1, 1}, {8, 4}, {0, 4}, {10, 1}, {11, 1}}) {
    numeral->SetNum(number);
    EXPECT_EQ(numeral->GetNode()->GetComponentsInChildren<Sprite>().Count(), letters) << number;
  }
  const Ref<ScrollPointUI> dots = Part<ScrollPointUI>("Dots");
  // The count is that of the last page.
  for (const auto& [lastPage, shown] : {std::pair{2, true}, {0, false}}) {
    // Three pages come first, so the mark must also be taken away again when a single page is
    // left.
    dots->SetPageCount(lastPage);
    dots->Show(0);
    EXPECT_EQ(dots->GetNode()->FindInTree("topObj")->IsActiveSelf(), shown) << lastPage + 1 << " pages";
  }
}

TEST_F(SharedWidgets, ModelSlotsAreReusedInOrderAndLiftWindows) {
  StartModelSlots();
  UIModelToTextureMgr& models = UIModelToTextureMgr::Inst();
  const Ref<Node> window = Node::Create("Window");
  window->AddComponent<UIModelModifyLayer>();
  const Ref<Actor> actor = ActorMgr::Inst().CreatActorUI(enumSceneSpriteType::REMOTEPLAYER);
  const auto show = [&] { return models.ShowSingle(actor, {.parent = window}); };
  // Slots are handed out from 0 upwards. Once all are taken the answer is kNoSlot and a line in
  // the log, and no model loses its place.
  for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) EXPECT_EQ(show(), slot);
  EXPECT_EQ(show(), UIModelToTextureMgr::kNoSlot);
  EXPECT_TRUE(Logged("getfreelist"));
  // Slot 2 is given back twice. The second time must be refused and logged, since a slot that
  // counted as free twice could be handed to two models at once. Giving back kNoSlot is tried as
  // well.
  for (const int slot : {0, 1, 2, 2, UIModelToTextureMgr::kNoSlot}) models.RemoveByIndex(slot);
  EXPECT_TRUE(Logged("removeindex error =2"));
  // The freed slots come back in a fixed order that is not the one they were given back in: 0,
  // then 2, then 1.
  for (const int slot : {0, 2, 1}) EXPECT_EQ(show(), slot);

  // The window's layer is looked at only after frames have run, both when it is lifted and when it
  // goes back.
  RunFrames(2);
  EXPECT_EQ(window->GetLayer(), Layer::kUITop);
  for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) models.RemoveByIndex(slot);
  RunFrames();
  EXPECT_EQ(window->GetLayer(), Layer::kUI);
  // With the last model gone the camera of the top layer must be gone too.
  EXPECT_FALSE(Camera::ForLayer(Layer::kUITop));
}

TEST_F(SharedWidgets, EffectsEndByTimeOrRemovalAndOutliveTheirParent) {
  UIEffectMgr& effects = UIEffectMgr::Inst();
  const Ref<Node> parent = Node::Create("Box");
  int calls = 0;
  // Adds 100 where the later effect adds 1, so if this one still reported its end after being
  // removed, the count would be 101 instead of 1.
  Ref<UIEffect> early = effects.CreateEffect(UIEffectDefine::CollectBox, parent, 0, 1, [&] { calls += 100; });
  effects.RemoveEffect(early);
  RunFrames(2);
  Ref<UIEffect> effect = effects.CreateEffect(UIEffectDefine::SKILL_UP, parent);
  // m_trans is empty until the effect's template has come.
  ASSERT_TRUE(RunUntilReally([&] { return !!effect->m_trans; }));
  LoadAndWait("Effect/UI/New/efx530003");
  EXPECT_EQ(effect->effectBaseTran->ChildCount(), 1);

  // Lives for one second: it must be there after 0.8 s and gone after 1.3 s, with its callback run
  // exactly once.
  const Ref<UIEffect> timed = effects.CreateEffect(UIEffectDefine::SKILL_UP, kZero, 1, 1, [&] { ++calls; });
  // The parent goes first, so RemoveEffect is handed an effect whose parent no longer exists.
  parent->Destroy();
  effects.RemoveEffect(effect);
  RunSeconds(0.8f);
  EXPECT_TRUE(timed);
  RunSeconds(0.5f);
  EXPECT_FALSE(timed);
  EXPECT_EQ(calls, 1);
  // The template is loaded by now, so the effect has its node as soon as CreateEffect returns.
  EXPECT_TRUE(effects.CreateEffect(UIEffectDefine::SKILL_UP, kZero)->m_trans);
}

TEST_F(SharedWidgets, TheWindOfAFlightLastsAsLongAsItsState) {
  const Ref<Node> camera = InterfaceRoot::GetCamera()->GetNode();
  // Three states are entered with no frame between them, and the streaks must come all the same. A
  // single reset has to end whatever they started.
  UIeffectState::Inst().enter(enumUIeffect::plane);
  UIeffectState::Inst().enter(enumUIeffect::collect);
  UIeffectState::Inst().enter(enumUIeffect::automove);
  ASSERT_TRUE(RunUntilReally([&] { return !!camera->FindInTree("Streaks"); }));
  UIeffectState::Inst().reset();
  RunFrames();
  EXPECT_FALSE(camera->FindInTree("Streaks"));
}

TEST_F(SharedWidgets, AnActivityReplacesRunningButNotTheOtherWayRound) {
  using Auto = UIAutoEffectMgr;
  std::vector<int> heard;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Auto_Event, [&](const Any& argument) {
    const auto change = Cast<Auto::AutoEffectRetnObj>(argument);
    // A beginning is noted as the activity's number and an end as its negative, so one list shows
    // both and their order.
    heard.push_back(change->update == Auto::AutoUpdate::Add ? change->obj : -change->obj);
  });
  // Move begins as 1. Fight ends it before it begins itself, which gives -1 and 2. The second Move
  // is not heard at all, because Fight goes on.
  for (const auto type : {Auto::AutoType::Move, Auto::AutoType::Fight, Auto::AutoType::Move}) Auto::Inst().Add(type);
  EXPECT_THAT(heard, ElementsAre(1, -1, 2));
  EXPECT_EQ(Auto::Inst().autoType(), Auto::AutoType::Fight);
}

TEST_F(SharedWidgets, AMapIsDraggedAndPinchedAboutTheFingers) {
  const Ref<Node> node = As<Node>(LoadAndWait("UI/Prefab/Common/ZoomView"));
  const Ref<Node> content = node->RequireChild("View/Content");
  const auto view = node->GetComponent<TouchScroll2Axis>();
  // A content of 2000 each way is larger than the screen, which leaves it room to be dragged.
  view->set_ScrollContentX(2000);
  view->set_ScrollContentY(2000);
  view->set_CurScale(1);
  player.Drag("ZoomView", {100, -60});
  RunSeconds(3);
  // Half of the finger's way is enough to pass: more than 50 of the 100 across, more than 30 of
  // the 60 down.
  EXPECT_GT(content->LocalPosition().x, 50);
  EXPECT_LT(content->LocalPosition().y, -30);

  view->Move(0, 0);
  // The fingers start 100 pixels apart and end 200 apart, which raises the scale by about 0.3 and
  // does not double it. The frames after each phase let the view take up the first distance before
  // the second one comes.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved}) {
    const float spread = phase == TouchPhase::Began ? 50 : 100;
    Input::Post(TouchEvent{1, phase, {840 - spread, 360}});
    Input::Post(TouchEvent{2, phase, {840 + spread, 360}});
    RunFrames(3);
  }
  EXPECT_NEAR(view->CurScale(), 1.3f, 0.03f);

  // The screen point (840, 400) lies at (200, 40) from the middle of a 1280 by 720 screen. The
  // spot of the map beneath it is kept in the map's own units and must still be there after the
  // scaling.
  const Vec3 underFingers = content->ToLocal({200, 40, 0});
  view->ScaleCallback(1.6f, {840, 400});
  EXPECT_LT(Distance(Vec2(content->ToWorld(underFingers)), Vec2(200, 40)), 0.1f);
  view->set_CurScale(1.8f);
  view->scaleAdd_OnClick();
  EXPECT_EQ(view->CurScale(), 2);
}

TEST_F(SharedWidgets, APictureShowsItsLatestPathAndIsLetGoWhenHidden) {
  const auto poster = Part<PicLoadUI>("Poster");
  const auto loaded = [&] { return !!poster->sprPortrail()->GetTexture(); };
  ASSERT_TRUE(RunUntilReally(loaded));
  EXPECT_NEAR(poster->sprPortrail()->LocalBounds().size.x, 200.4f, 0.01f);
  poster->set_iconPath("");
  EXPECT_FALSE(loaded());
  poster->set_iconPath("UI/Theme/Backdrop");
  ASSERT_TRUE(RunUntilReally(loaded));
  // Hiding lets the texture go without waiting for a frame, and showing loads it again although no
  // new path is given: the widget keeps its path while hidden.
  poster->SetActive(false);
  EXPECT_FALSE(loaded());
  poster->SetActive(true);
  EXPECT_TRUE(RunUntilReally(loaded));

  // A locked or lost one is greyed, and back again.
  poster->set_IsGray(true);
  EXPECT_TRUE(poster->sprPortrail()->IsGrey());
  poster->set_IsGray(false);
  EXPECT_FALSE(poster->sprPortrail()->IsGrey());
}

// A window opened and closed in quick turns shows and hides its pictures each time: each is asked for once while on
// its way, and the last path asked for is the one shown.
TEST_F(SharedWidgets, APictureShownAgainOnItsWayIsAskedForOnce) {
  const auto poster = Part<PicLoadUI>("Poster");
  const auto loaded = [&] { return !!poster->sprPortrail()->GetTexture(); };
  ASSERT_TRUE(RunUntilReally(loaded));
  const std::string first = poster->loadPath;
  const Ptr<Texture> shown = poster->sprPortrail()->GetTexture();
  // Other loads may be on their way already, so the later checks count from this number and not
  // from zero.
  const int queued = ABResMgr::inst->downloadcount();
  poster->set_iconPath("UI/Texture/CampWar/field");
  // No frame runs between the rounds, so the request is still on its way at each showing. If every
  // showing asked anew, the count would rise by up to fifty instead of one.
  for (int i = 0; i < 50; ++i) {
    poster->SetActive(false);
    poster->SetActive(true);
  }
  EXPECT_EQ(ABResMgr::inst->downloadcount(), queued + 1);
  ASSERT_TRUE(RunUntilReally(loaded));
  EXPECT_NE(poster->sprPortrail()->GetTexture(), shown);

  // Away and back while both are on their way: the first comes back.
  poster->set_iconPath(first);
  poster->set_iconPath("UI/Texture/CampWar/field");
  poster->set_iconPath(first);
  // Waits for the count to fall back too. By then any late load has come in, and it would have
  // replaced the first picture if it were still accepted.
  ASSERT_TRUE(RunUntilReally([&] { return loaded() && ABResMgr::inst->downloadcount() == queued; }));
  EXPECT_EQ(poster->sprPortrail()->GetTexture(), shown);
}

// A picture that cannot be found shows nothing, says so, and is asked for again by the next showing; a hidden one
// asks for nothing.
TEST_F(SharedWidgets, APictureThatCannotBeFoundIsAskedForAgainAndAHiddenOneAsksForNothing) {
  const auto poster = Part<PicLoadUI>("Poster");
  const auto loaded = [&] { return !!poster->sprPortrail()->GetTexture(); };
  ASSERT_TRUE(RunUntilReally(loaded));
  const int queued = ABResMgr::inst->downloadcount();
  // When a picture is missing its texture stays empty, so the count of loads is the only sign here
  // that the attempt is over.
  const auto settled = [&] { return ABResMgr::inst->downloadcount() == queued; };

  poster->set_iconPath("UI/Texture/NoSuchPicture");
  ASSERT_TRUE(RunUntilReally(settled));
  EXPECT_FALSE(loaded());
  EXPECT_TRUE(Logged("nosuchpicture"));
  poster->ShowData();
  ASSERT_TRUE(RunUntilReally(settled));
  EXPECT_TRUE(Logged("nosuchpicture"));

  poster->SetActive(false);
  // While hidden, neither a new path nor ShowData may start a load. The path is kept nonetheless,
  // as showing the poster is enough to bring its picture.
  poster->set_iconPath("UI/Texture/CampWar/field");
  poster->ShowData();
  EXPECT_EQ(ABResMgr::inst->downloadcount(), queued);
  poster->SetActive(true);
  EXPECT_TRUE(RunUntilReally(loaded));
}

TEST_F(SharedWidgets, AnOverlayKeepsItsDataUntilItsTemplateComes) {
  ActionMenuUI_bak& menu = ActionMenuUI_bak::Inst();
  // There is no script yet to show this, so the menu has to keep it until the template comes.
  menu.SetNPCtalk(7);
  menu._load(UIprefab::actionMenuPath);
  ASSERT_TRUE(RunUntilReally([&] { return !!menu.script(); }));
  EXPECT_EQ(menu.parent->Name(), "ActionMenuUI_bak");
  // The script is there now, so a new choice must show at once, without a frame run between.
  menu.SetTaskButton(570120001, 0);
  EXPECT_THAT(TextsOf(menu.script()), ElementsAre("Gather", "Gathering"));
  menu.SetNPCtalk(7);
  // The two ways of hiding differ: HideUI leaves this menu on show, and HideAllUI takes it away as
  // well.
  UIprefabInst::Inst().HideUI();
  EXPECT_TRUE(menu.script()->IsShown());
  UIprefabInst::Inst().HideAllUI();
  EXPECT_FALSE(menu.script()->IsShown());
  // Brings the menu back, since the tap that closes it needs something to touch.
  UIprefabInst::Inst().ShowUI();
  player.Tap("UIactionMenu");
  EXPECT_FALSE(menu.visible);
}

TEST_F(SharedWidgets, ASkeletonIsBuiltFromItsThreeAssets) {
  const auto view = Node::Create("Figure")->AddComponent<DbAnimator>();
  // The component starts before its assets are set. That is no more than a line in the log, and a
  // bone asked for now is simply empty.
  EXPECT_TRUE(Logged("db has none data"));
  EXPECT_FALSE(view->getBone("body"));
  // The three assets are tied together by name: the bone's picture "body" is the region "body" of
  // the atlas, which cuts 64 by 96 pixels out of the texture.
  view->skeData = New<TextAsset>(R"(<skeleton><bone name="body"><picture name="body"/></bone></skeleton>)");
  view->altasText = New<TextAsset>(R"(<atlas><region name="body" rect="0 0 64 96"/></atlas>)");
  view->altas = As<Texture>(LoadAndWait("UI/Theme/Backdrop", ABType::Texture));
  // Built twice on purpose: the second build has to replace the first, or the node would end up
  // with two children.
  view->buildData();
  view->buildData();
  EXPECT_EQ(view->GetNode()->ChildCount(), 1);
  EXPECT_EQ(view->getBone("body")->GetLayer(), Layer::kUI);
  // The skeleton's units are a hundredth of a pixel, so a window scales its view up.
  view->GetNode()->SetLocalScale(Vec3(100));
  const Ptr<Texture> shot = player.Shot("tips/skeleton");
  // The figure stands in the middle of the screen: 640 - 32 = 608 and 360 - 48 = 312. If it is
  // drawn, fewer than half of these 6144 pixels can still be black.
  EXPECT_LT(CountPixels(*shot, Rect(608, 312, 64, 96), kBlack, 0.02f), 64 * 96 / 2);
}

// A chooser of objects shows the chosen one alone; a chooser of pictures shows the chosen picture, and keeps the one
// it has for an index it lacks.
TEST_F(SharedWidgets, ChoosersShowTheChosenObjectOrPictureAlone) {
  const auto objects = Node::Create("Crests")->AddComponent<GameObjectSel>();
  for (int i = 0; i < 3; ++i) objects->objs.Add(Node::Create("Crest", objects->GetNode()));
  objects->SetSelIndex(1);
  EXPECT_THAT((std::vector<bool>{objects->objs[0]->IsActiveSelf(), objects->objs[1]->IsActiveSelf(),
                                 objects->objs[2]->IsActiveSelf()}),
              ElementsAre(false, true, false));

  const Ref<Node> icon = Node::Create("State");
  const Ref<Sprite> sprite = icon->AddComponent<SlicedSprite>();
  const auto pictures = icon->AddComponent<SpriteSel>();
  EXPECT_TRUE(Logged("spriteNames is null")) << "made empty, as a template could";
  pictures->spriteNames = {"server_smooth", "server_busy"};
  pictures->SetSelIndex(1);
  EXPECT_EQ(sprite->SpriteName(), "server_busy");
  // Two names make 0 and 1 the only valid indexes. 2 is just past them, so the picture stays as it
  // was and the index is logged.
  pictures->SetSelIndex(2);
  EXPECT_EQ(sprite->SpriteName(), "server_busy");
  EXPECT_TRUE(Logged("index=2"));
}

// A tree's heading wears its chosen look while chosen, and its plain one otherwise.
TEST_F(SharedWidgets, ATreesHeadingShowsWhetherItIsChosen) {
  const Ref<Node> heading = As<Node>(LoadAndWait("UI/Prefab/Common/TreeTitle"));
  const Ref<TreeTitleUI> title = heading->GetComponent<TreeTitleUI>();
  // Reads both parts together, so a heading that showed its two looks at once, or neither, would
  // fail as well.
  const auto looks = [&] {
    return std::pair(heading->FindChild("selObj")->IsActiveSelf(), heading->FindChild("unselObj")->IsActiveSelf());
  };
  title->Selected();
  EXPECT_EQ(looks(), std::pair(true, false));
  title->UnSelected();
  EXPECT_EQ(looks(), std::pair(false, true));
  // Chosen a second time, to see that giving up the choice did not use the look up.
  title->Selected();
  EXPECT_EQ(looks(), std::pair(true, false));
}

// The keypad shows what is typed and hands the keyboard back however it goes: by its own Hide, or hidden with the
// window that holds it.
TEST_F(SharedWidgets, TheKeypadLetsTheKeyboardGoHoweverItIsHidden) {
  const auto pad = As<Node>(LoadAndWait("UI/Prefab/AuctionHouse/NumPad"));
  const Ref<NumInputPanel> keypad = pad->GetComponent<NumInputPanel>();
  // The label that is typed into lies in a panel of its own, apart from the keypad.
  const Ref<sp2dUILabel> count = InstantiateElements(R"(<panel size="200 80"><label name="Count"/></panel>)")
                                     ->FindInTree("Count")
                                     ->GetComponent<sp2dUILabel>();
  ASSERT_TRUE(keypad && count);
  keypad->Show(count, nullptr, nullptr);
  RunFrames();
  EXPECT_TRUE(Input::IsTyping());
  // A key of the pad and the real keyboard must work on the same text: 4 first, then a 2 set
  // behind it.
  keypad->Press(4);
  EXPECT_EQ(count->GetText(), "4");
  TypeOnKeyboard("2");
  EXPECT_EQ(count->GetText(), "42") << "the keyboard types into it";
  ASSERT_TRUE(keypad->typed);
  EXPECT_EQ(keypad->typed->GetText(), "42") << "the keypad shows it above its keys, over whatever it covers";
  keypad->Hide();
  RunFrames();
  EXPECT_FALSE(Input::IsTyping());

  keypad->Show(count, nullptr, nullptr);
  RunFrames();
  ASSERT_TRUE(Input::IsTyping());
  // Switches the node off from outside, as a closing window would, without calling Hide. The
  // keypad must let go of the keyboard by itself, or typing would stay caught after it is gone.
  pad->SetActive(false);
  RunFrames();
  EXPECT_FALSE(Input::IsTyping()) << "hidden with its window";

  // A finger on a key leaves the keypad up; one that comes down beside it closes it.
  keypad->Show(count, nullptr, nullptr);
  RunFrames();
  // The place is taken from the key itself, so the touch lands on it wherever the pad is laid out.
  const Vec2 key = ScreenPointOf(*keypad->Nums[7]->GetNode());
  Input::Post(TouchEvent{1, TouchPhase::Began, key});
  Input::Post(TouchEvent{1, TouchPhase::Ended, key});
  RunFrames(3);
  EXPECT_TRUE(pad->IsActiveSelf()) << "a key was touched";
  // The same touch, moved 400 pixels to the right, comes down beside the pad.
  Input::Post(TouchEvent{1, TouchPhase::Began, key + Vec2(400, 0)});
  Input::Post(TouchEvent{1, TouchPhase::Ended, key + Vec2(400, 0)});
  RunFrames(3);
  EXPECT_FALSE(pad->IsActiveSelf()) << "a touch beside it";
}

// Counts what a page does when it is shown.
class CountingPanel : public SBasePanel {
 public:
  int setUps = 0;
  int showings = 0;

 protected:
  // One call of InitView can lead here and to LateShow; this one may be reached only the first
  // time.
  void Initialize() override { ++setUps; }
  void LateShow() override { ++showings; }
};

// A page is set up only the first time it shows (it may keep what its template says then), and shown each time.
TEST_F(SharedWidgets, APageIsSetUpTheFirstTimeItShowsOnly) {
  const Ref<CountingPanel> page = Node::Create("Page")->AddComponent<CountingPanel>();
  for (int showing = 0; showing < 3; ++showing) {
    page->InitView();
    EXPECT_TRUE(page->IsActiveSelf());
    // Hidden at the end of each round, so that the next InitView is a new showing and not a call
    // on a page already in view.
    page->Hide();
  }
  EXPECT_EQ(page->setUps, 1);
  EXPECT_EQ(page->showings, 3);
}

TEST(CircleLayout, StartsAtItsIndexAndRunsClockwise) {
  const auto circle = Node::Create("Circle")->AddComponent<UICircleLayout>();
  for (int i = 0; i < 4; ++i) Node::Create("Child", circle->GetNode());
  circle->radius = 10;
  // Four children stand 90 degrees apart. Beginning at 90 degrees, one place further on and
  // clockwise, child i stands at 90 - (i + 1) * 90: 0, -90, -180 and -270 degrees, which are the
  // four places listed below.
  circle->initialDegree = 90;
  circle->startIndex = 1;
  // Whole numbers allow the exact comparison below, as sines and cosines in floating point do not
  // come out at exactly 0.
  circle->clockwise = circle->convertToInt = true;
  circle->Reposition();
  const List<Vec3> places = {{10, 0, 0}, {0, -10, 0}, {-10, 0, 0}, {0, 10, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(circle->GetNode()->Child(i)->LocalPosition(), places[i]);
}

TEST(InterfacePools, HandOutByPositionAndSkipWhatIsGone) {
  CurListObjectPool<IPoolObject> pool;
  pool.NewObj();
  pool.NewObj();
  const auto third = pool.NewObj();
  // Objects go by their position, so freeing 1 moves the third one down from 2 to 1. After that 2
  // is past the end, and Free refuses it just as it does -1.
  EXPECT_TRUE(pool.Free(1));
  EXPECT_FALSE(pool.Free(2) || pool.Free(-1));
  EXPECT_EQ(pool.GetObj(1), third);

  const Ref<Node> kept = Node::Create("Kept");
  const Ref<Node> lost = Node::Create("Lost");
  // One node is freed twice and must still be handed out only once, and the other is destroyed
  // while it waits and must be passed over. So the first malloc gives the kept node and the second
  // has to give a different one.
  for (const Ref<Node>& node : {kept, kept, lost}) GOpool::free(node);
  lost->Destroy();
  EXPECT_EQ(GOpool::malloc("First", nullptr), kept);
  EXPECT_NE(GOpool::malloc("Second", nullptr), kept);
}

}  // namespace

}  // namespace kelm

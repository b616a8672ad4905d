/*
 * Checks which windows stay shown as others open, close, fail or load late. The Windows fixture
 * hands UIMgr ready-made TestWindow objects under real window ids; a test then opens and closes
 * ids and compares Shown(), the parameter values a window recorded and the run of UI_Scene values
 * in mainShown. UIMgr, UIStack, AlertMgr and the guide are shared instances, so a test acts on the
 * same state that the windows see.
 */
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/guides/NewGuideManager.h"
#include "resources/ResMgr.h"
#include "tests/support/InterfaceTest.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/windows/UIMask.h"
#include "ui/framework/windows/UIState.h"

namespace kelm {

struct TestWindowParam : IWinParam {
  int value = 0;
};

class TestWindow : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override {
    // The failure comes before the base call, so a broken window records no opening. The value is
    // read back through Param, so openings holds what the window itself sees.
    if (broken) Fail("broken window");
    IWin::Open(winParam);
    openings.Add(Param<TestWindowParam>()->value);
  }
  void Close() override {
    IWin::Close();
    // Runs once the base has closed the window but still inside whatever call closed it, so a hook
    // can change the stack while that call is at work.
    onClose();
  }
  void Register() override {
    Listen(enumGameEvent::UI_Coin, {this, [this] { ++heard; }});
  }

  List<int> openings;
  int heard = 0;
  bool broken = false;
  Delegate<void()> onClose;
};
COMPONENT(TestWindow, IWin);

namespace {

Ptr<TestWindowParam> With(int value) {
  const auto param = New<TestWindowParam>();
  param->value = value;
  return param;
}

class Windows : public InterfaceTest {
 protected:
  Windows() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Scene,
                                       [&seen = mainShown](const Any& shown) { seen.Add(Cast<bool>(shown)); });
  }

  static Ref<TestWindow> MakeWindow() {
    const Ref<Node> node = Node::Create("Window", ResMgr::Inst().root());
    // Switched off before the component is added, so the window starts hidden.
    node->SetActive(false);
    return node->AddComponent<TestWindow>();
  }
  Ref<TestWindow> Give(WinID id) {
    const Ref<TestWindow> window = MakeWindow();
    ui.AddWinByOther(id, window);
    return window;
  }
  void Give(std::initializer_list<WinID> ids) {
    for (const WinID id : ids) Give(id);
  }
  // Goes through the ids in enum order, so an expected list follows the enum and not the order of
  // opening: BuffList opened before ItemSelect still comes after it.
  List<WinID> Shown() const {
    List<WinID> shown;
    for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
      if (ui.GetWinShow(WinID(id))) shown.Add(WinID(id));
    }
    return shown;
  }

  UIMgr& ui = UIMgr::Inst();
  UIStack& stack = UIStack::Inst();
  List<bool> mainShown;
};

using enum WinID;

TEST_F(Windows, AScreenHoldsTheOneBeneathAndOnlyTheTopOneCloses) {
  Give({Main, Task});
  const auto mail = Give(Mail);
  ui.Open(Main);
  ui.Open(Mail, With(7));
  ui.Open(Task);
  // Mail lies beneath Task here, so this closes nothing and Mail is still there to come back when
  // Task goes.
  ui.Close(Mail);
  EXPECT_EQ(Shown(), (List{Main, Task}));
  EXPECT_EQ(ui.GetWin(Task)->GetNode()->LocalPosition().z, -100);

  ui.Close(Task);
  EXPECT_EQ(Shown(), (List{Main, Mail}));
  EXPECT_EQ(mail->openings, List{7}) << "it is restored, not opened";
  EXPECT_EQ(mail->GetNode()->LocalScale(), kOne) << "and does not grow again";
  ui.Open(Main);
  EXPECT_EQ(Shown(), List{Main});
  EXPECT_EQ(mainShown, (List{false, true, false, true, false, true}));
}

// The dungeons' window gives way when the main display comes back, as after a map load, and to nothing else: an
// item's tip opened over it leaves it shown.
TEST_F(Windows, TheDungeonsWindowGivesWayToTheMainDisplayAlone) {
  Give({Main, Instance, ItemTips});
  ui.Open(Main);
  ui.Open(Instance);
  ui.Open(ItemTips);
  EXPECT_EQ(Shown(), (List{Main, Instance, ItemTips}));
  ui.Close(ItemTips);
  // Main is shown already; opening it again is what sends the dungeons' window away.
  ui.Open(Main);
  EXPECT_EQ(Shown(), List{Main});
}

TEST_F(Windows, AWindowListensOnlyWhileItIsShown) {
  const auto window = Give(BuffList);
  // One event follows each step, so the window hears the first and the third. A listener left
  // behind by the close would push the count above 2.
  for (const bool open : {true, false, true}) {
    open ? ui.Open(BuffList) : ui.Close(BuffList);
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Coin);
  }
  EXPECT_EQ(window->heard, 2);
}

TEST_F(Windows, OnlySomeWindowsOpenAgainWhileShown) {
  const auto plain = Give(ItemSelect);
  const auto reopening = Give(BagShow);
  for (const int value : {1, 2}) {
    ui.Open(ItemSelect, With(value));
    ui.Open(BagShow, With(value));
  }
  EXPECT_EQ(plain->openings, List{1});
  // The second opening of ItemSelect does not run Open again, yet it replaces the stored
  // parameter.
  EXPECT_EQ(ui.GetWinParam<TestWindowParam>(ItemSelect)->value, 2);
  EXPECT_EQ(reopening->openings, (List{1, 2}));
  EXPECT_LT(reopening->GetNode()->Position().z, plain->GetNode()->Position().z);
}

TEST_F(Windows, EachBandGivesWayToOtherThings) {
  Give({Main, Mail, BuffList, ItemSelect, BagGift, BagShow, Rumor});
  for (const WinID id : {BuffList, ItemSelect, BagShow, Rumor}) ui.Open(id);
  EXPECT_EQ(Shown(), (List{ItemSelect, BuffList, BagShow, Rumor}));
  ui.GetWin(ItemSelect)->GetNode()->SetParent(ui.GetWin(BagShow)->GetNode());
  ui.Open(BagGift);
  EXPECT_EQ(Shown(), (List{ItemSelect, BagGift, BagShow, Rumor})) << "one inside another window is spared";
  // A screen takes BagGift away and leaves BagShow and Rumor. Main then takes the screen and
  // BagShow but leaves Rumor, and ItemSelect still counts as shown although the window around it
  // has closed.
  ui.Open(Mail);
  EXPECT_EQ(Shown(), (List{Mail, ItemSelect, BagShow, Rumor}));
  ui.Open(Main);
  EXPECT_EQ(Shown(), (List{Main, ItemSelect, Rumor}));
  ui.ExitAllAlert();
  EXPECT_EQ(Shown(), List{Main});
}

// The back key's sweep of the pop-ups closes those that stand by themselves, and spares one inside another window and
// an alert that must be answered.
TEST_F(Windows, TheBackKeysSweepSparesAPopUpInsideAnotherAndAnAlertToAnswer) {
  Give({Main, BuffList, ItemSelect, BagShow, Alert});
  ui.Open(Main);
  for (const WinID id : {BuffList, ItemSelect, BagShow, Alert}) ui.Open(id);
  ui.GetWin(ItemSelect)->GetNode()->SetParent(ui.GetWin(BagShow)->GetNode());
  // With this off the sweep passes over the alert; with it on, the same sweep takes it.
  AlertMgr::Inst().CanCloseByOther = false;
  ui.ExitStandingAlerts();
  EXPECT_EQ(Shown(), (List{Main, Alert, ItemSelect}));
  AlertMgr::Inst().CanCloseByOther = true;
  ui.ExitStandingAlerts();
  EXPECT_EQ(Shown(), (List{Main, ItemSelect}));
}

TEST_F(Windows, AScreenOpenedByAnEventWaitsAndThenGetsItsParameter) {
  Give({Mail, Task});
  const auto waiting = Give(Compete);
  ui.Open(Mail);
  // The third argument marks an opening by an event. Compete is held back while Mail is open, and
  // when Task closes the place goes back to Mail, not to Compete. It opens with its 3 once Mail
  // has closed and no screen is left.
  ui.Open(Compete, With(3), true);
  ui.Open(Task);
  ui.Close(Task);
  EXPECT_EQ(Shown(), List{Mail});
  ui.Close(Mail);
  EXPECT_EQ(waiting->openings, List{3});
}

// With no screen open, one that an event opens shows at once, and only once.
TEST_F(Windows, AScreenOpenedByAnEventOverNoOtherShowsAtOnce) {
  const auto opened = Give(Compete);
  ui.Open(Compete, With(5), true);
  EXPECT_EQ(Shown(), List{Compete});
  EXPECT_EQ(opened->openings, List{5});
  ui.Close(Compete);
  EXPECT_EQ(Shown(), List<WinID>{});
  EXPECT_EQ(opened->openings, List{5});
}

TEST_F(Windows, AClosingScreenMayTakeOthersOffTheStack) {
  Give({Main, Mail, Team});
  // Opening Main closes Task, whose hook empties the stack in the middle of that work. The closing
  // must cope with entries vanishing beneath it, and Main must still end up shown.
  Give(Task)->onClose = [&stack = stack] { stack.ExitAllUIState(); };
  for (const WinID id : {Mail, Team, Task, Main}) ui.Open(id);
  EXPECT_EQ(Shown(), List{Main});
}

TEST_F(Windows, KeysAndMovementDependOnWhatIsOpen) {
  Give({Main, Mail, BuffList, Rumor});
  // Three answers in which true means free: movement, a key that belongs to no real window, and no
  // window counted as open.
  const auto allowed = [&] { return List{ui.IsCanMoveByUI(), ui.canShortKey(MAX), !ui.isHaveUIOpened()}; };
  ui.Open(Main);
  ui.Open(Rumor);
  EXPECT_EQ(allowed(), (List{true, true, true}));
  ui.Open(BuffList);
  EXPECT_EQ(allowed(), (List{true, false, false}));
  ui.Open(Mail);
  EXPECT_EQ(allowed(), (List{false, false, false}));
  EXPECT_TRUE(ui.canShortKey(Mail));

  // During the plot nothing counts as open, yet movement and keys stay blocked.
  ui.AddExtentState(StateExtent::Plot);
  EXPECT_EQ(allowed(), (List{false, false, true}));
  EXPECT_FALSE(mainShown.Last());
  ui.ExitExtentState(StateExtent::Plot);
  EXPECT_TRUE(ui.GetWinShow(Mail));

  // A forced step of the guide takes the keys; a step the player may pass by leaves them.
  NewGuideManager& guide = NewGuideManager::Instance();
  guide.IsRun = true;
  EXPECT_TRUE(ui.canShortKey(Mail));
  guide.IsForcible = true;
  EXPECT_FALSE(ui.canShortKey(Mail));
  guide.IsRun = guide.IsForcible = false;
}

TEST_F(Windows, AWindowThatFailsToOpenLeavesTheMainDisplayAlone) {
  Give(EmergencyInformation)->broken = true;
  ui.Open(EmergencyInformation);
  EXPECT_TRUE(Logged("broken window"));
  EXPECT_EQ(mainShown, (List{false, true}));
  ui.Open(Fame);
  EXPECT_TRUE(Logged("no window Fame"));
}

// The pet window has no template, so it gets whatever stands in for a missing one.

TEST_F(Windows, AScreenWhoseTemplateFailsLeavesTheStack) {
  Give(Mail);
  ui.Open(Mail);
  player.Open(Pet);
  EXPECT_TRUE(Logged("brought no window"));
  EXPECT_EQ(Shown(), List{Mail});

  // An entry that the failed Pet left behind would now show as the top state.
  ui.Close(Mail);
  EXPECT_EQ(stack.TopUIState(), UIStack::kNone);
  EXPECT_TRUE(mainShown.Last());
  TakeErrors();
}

TEST_F(Windows, AScreenThatIsCoveredWhileLoadingWaitsWithItsLastParameter) {
  // What is loaded for a missing template is now a TestWindow, so Pet can open and record its
  // parameter.
  ResMgr::Inst().m_unknown = MakeWindow()->GetNode();
  Give(Mail);
  // Asks for Pet's resource first, so that the test has hold of the request. Both openings of Pet
  // fall while the answer is held, and Mail covers it before the answer comes, so one opening with
  // 2 is expected, after Mail has gone.
  const auto request = ResMgr::Inst().Load(ABType::Prefab, ui.GetResPath(Pet), [](const std::string&, const Any&) {});
  request->state = LoadParams::LOAD;  // Holds the answer back.
  ui.Open(Pet, With(1));
  ui.Open(Pet, With(2));
  ui.Open(Mail);
  request->state = LoadParams::WAIT;
  player.Settle();
  EXPECT_EQ(Shown(), List{Mail});
  ui.Close(Mail);
  EXPECT_EQ(Shown(), List{Pet});
  EXPECT_EQ(ui.GetWin<TestWindow>(Pet)->openings, List{2});
  TakeErrors();
}

TEST_F(Windows, TheMaskNeverStaysUp) {
  UIMask::Instance->Show();
  EXPECT_TRUE(player.CanTap("UIMask"));
  RunSeconds(2);
  // A second Show has to run out as the first did. The mask takes taps while it is up, so one that
  // stayed would block the windows.
  UIMask::Instance->Show();
  RunSeconds(1.1f);
  EXPECT_FALSE(UIMask::Instance->IsActiveSelf());
}

TEST(InterfaceStates, AStateDrivesOutThoseThatMayNotStayBeneathIt) {
  UIState& states = UIState::Inst();
  List<enumPhase> phases;
  states.AddStateListener(enumUIState::Task, [&](enumPhase phase, enumUIState) { phases.Add(phase); });
  // Task is entered once and driven out once by a later state, while Main stays beneath to the
  // end.
  for (const auto state : {enumUIState::Main, enumUIState::Task, enumUIState::Bag, enumUIState::Equip}) {
    states.SetUIState(state);
  }
  EXPECT_EQ(phases, (List{enumPhase::Enter, enumPhase::Exit}));
  states.PopUIState();
  EXPECT_EQ(states.TopUIState(), static_cast<int>(enumUIState::Bag));
  EXPECT_TRUE(states.ContainUIState(enumUIState::Main));
}

// A state of the whole screen (a plot) hides the main display while it lasts and gives it back when it ends.
TEST_F(Windows, TheMainDisplayComesBackWhenAStateOfTheWholeScreenEnds) {
  Give(Main);
  ui.Open(Main);
  ui.AddExtentState(StateExtent::Plot);
  EXPECT_EQ(mainShown, List{false});
  ui.ExitExtentState(StateExtent::Plot);
  EXPECT_EQ(mainShown, (List{false, true}));
  EXPECT_TRUE(ui.GetWinShow(Main));
}

}  // namespace
}  // namespace kelm

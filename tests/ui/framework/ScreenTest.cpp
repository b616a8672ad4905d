/*
 * Checks the parts that fit the interface to its screen: filling it, sliding a panel in from the
 * side, moving out of the soft keyboard's way, finding the button the back key presses and storing
 * a picture, along with the curve that throws a node. The tests build small trees from text or by
 * hand, then resize the screen or let a scripted phone answer in place of a real one. Much of the
 * work is done over frames, so a change is often followed by RunFrames or RunSeconds before its
 * result is read.
 */
#include "engine/platform/Screen.h"

#include "base/Files.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/ScriptedPhone.h"
#include "ui/framework/screen/FullScreen.h"
#include "ui/framework/screen/KeyboardToMove.h"
#include "ui/framework/screen/MoveCurve.h"
#include "ui/framework/screen/PrintScreenMgr.h"
#include "ui/framework/windows/ClosesOnBack.h"
#include "ui/framework/windows/UISideAnimation.h"

namespace kelm {
namespace {

class ScreenParts : public EngineTest {
 protected:
  ScreenParts() { MountSandboxAssets(); }

  // Wraps the elements in one root node: widgets named directly inside become components of that
  // root, and inner nodes its children. FullScreen has done its first fitting by the time this
  // returns, as the checks read its results without running a frame.
  static Ref<Node> Make(std::string_view inside) {
    return Template::Parse(fmt::format("<node>{}</node>", inside), "test")->Instantiate();
  }
};

TEST_F(ScreenParts, FullScreenFitsEachKindOfThing) {
  Screen::Resize(2340, 1080);
  // The height stays at 720 here: 1080 / 720 = 1.5, and 2340 / 1.5 = 1560.
  EXPECT_EQ(FullScreen::VirtualSize(), glm::ivec2(1560, 720));
  const auto sliced =
      Make(R"(<SlicedSprite sprite="veil" anchor="UpperLeft"/><BoxCollider/><FullScreen FullXAddRadio="0.5"/>)");
  // With FullXAddRadio at 0.5 the width is 1420, halfway between 1280 and the full 1560.
  EXPECT_EQ(sliced->GetComponent<Sprite>()->Dimensions(), Vec2(1420, 720));
  // The collider covers the full 1560 by 720 all the same: seen from the upper left corner its
  // centre lies 780 to the right and 360 down.
  EXPECT_EQ(sliced->GetComponent<BoxCollider>()->center, Vec3(780, -360, 0));
  const auto centred = Make(R"(<BoxCollider center="30 20 0" size="100 100 0"/><FullScreen/>)");
  EXPECT_EQ(centred->GetComponent<BoxCollider>()->center, Vec3(30, 20, 0)) << "one in the middle keeps its centre";
  // 1560 / 1280 is 1.21875, which is expected here as 1.22, and the height grows by it as well.
  EXPECT_FLOAT_EQ(Make(R"(<PlainSprite sprite="veil"/><FullScreen/>)")->LocalScale().y, 1.22f);
  // A picture keeps its shape, but not when it is told to fill the longer axis only.
  const Vec3 even = Make(R"(<TextureSprite/><FullScreen/>)")->LocalScale();
  EXPECT_FLOAT_EQ(even.x, 1.22f);
  EXPECT_FLOAT_EQ(even.y, 1.22f);
  // With nomalScale the width takes the unrounded 1.21875 and the height is left alone.
  const Vec3 longer = Make(R"(<TextureSprite/><FullScreen nomalScale="true"/>)")->LocalScale();
  EXPECT_FLOAT_EQ(longer.x, 1.21875f);
  EXPECT_FLOAT_EQ(longer.y, 1);

  // The width is now 1280 and the height twice 720. The sprite made before the change must follow
  // it without a call from the test.
  Screen::Resize(1280, 1440);
  RunFrames();
  EXPECT_EQ(sliced->GetComponent<Sprite>()->Dimensions(), Vec2(1280, 1440));
  const auto scroll =
      Make(R"(<ScrollArea visibleAreaLength="600"/><FullScreen FullYAddLen="-600"/><node id="contentContainer"/>
                              <node name="mask1" with="DepthMask"/><node name="mask2" with="DepthMask" at="0 -600"/>)");
  RunSeconds(2);
  // FullYAddLen takes 600 from the height of 1440, which leaves 840, and the lower mask moves from
  // -600 to the new edge.
  EXPECT_EQ(scroll->GetComponent<ScrollArea>()->VisibleAreaLength(), 840);
  EXPECT_EQ(scroll->FindChild("mask2")->LocalPosition().y, -840);
}

TEST_F(ScreenParts, ASidePanelSlidesByItsWidthAndIsNeverLeftHalfway) {
  const auto panel = Make(R"(<SlicedSprite sprite="veil" dimensions="300 100"/><UISideAnimation/>
                             <node name="Pin"><ScreenAnchor anchor="UpperLeft"/></node>)");
  const auto slide = panel->GetComponent<UISideAnimation>();
  panel->SetLocalZ(-100);
  // The panel is 300 wide and starts out to the left by about that much, before a frame has run.
  EXPECT_LE(panel->LocalPosition().x, -250);
  const Ref<Node> pin = panel->RequireChild("Pin");
  // The anchor would hold the pin to the screen's corner. Its distance from the panel has to stay
  // the same during the slide, or the pin would stand still while the panel moves.
  const Vec3 pinned = pin->Position() - panel->Position();
  RunFrames(3);
  EXPECT_EQ(pin->Position() - panel->Position(), pinned) << "a part pinned to the screen slides with its panel";
  EXPECT_GT(panel->LocalPosition().x, -300) << "it slides in rather than jumping at the end";
  EXPECT_LT(panel->LocalPosition().x, 0);
  RunSeconds(1);
  EXPECT_EQ(panel->LocalPosition(), Vec3(0, 0, -100)) << "it has come in";
  // A new size moves the corner, so a pin that merely stayed where the slide left it would be
  // found out.
  Screen::Resize(1024, 768);
  RunFrames(2);
  const Rect screen = InterfaceCamera::ScreenExtents();
  EXPECT_EQ(Vec2(pin->Position()), Vec2(screen.Min().x, screen.Max().y))
      << "once the panel is in, the pin holds to the screen again";
  panel->SetActive(false);
  EXPECT_EQ(panel->LocalPosition(), Vec3(0, 0, -100));

  panel->SetActive(true);
  bool arrived = false;
  bool gone = false;
  slide->OnEnterFinish = [&] { arrived = true; };
  slide->OnExitFinish = [&] { gone = true; };
  // Switching the panel on starts it coming in, and it is closed before a frame has run, so the
  // way out must take over from the way in.
  slide->OnClose();
  ASSERT_TRUE(RunUntil([&] { return gone; }));
  EXPECT_FALSE(arrived) << "closed while it came in, it never arrives";
  EXPECT_EQ(panel->LocalPosition(), Vec3(-300, 0, -100));
}

TEST_F(ScreenParts, AThrowPassesThroughItsTarget) {
  const Ref<Node> ball = Node::Create("Ball");
  // Hash takes names and values in turn. After the delay of 1 s and half of the 2 s flight the
  // ball is above 5, higher than both its start at 0 and its target at 2, and at 3 s it is due at
  // the target.
  MoveCurve::MoveTo(ball, *MoveCurve::Hash({"Position", Vec3(10, 2, -4), "Time", 2, "delay", 1.0}));
  RunSeconds(2);
  EXPECT_GT(ball->Position().y, 5);
  RunSeconds(1);
  // The throw goes through its target without stopping there, so the distance depends a little on
  // where the frame falls.
  EXPECT_LT(glm::distance(ball->Position(), Vec3(10, 2, -4)), 0.7f);
  // Without a delay it sets out at once.
  const Ref<Node> stone = Node::Create("Stone");
  MoveCurve::MoveTo(stone, *MoveCurve::Hash({"Position", Vec3(4, 0, 0), "Time", 1}));
  RunSeconds(1);
  EXPECT_LT(glm::distance(stone->Position(), Vec3(4, 0, 0)), 0.7f);
  // A name without its value makes the count odd, for which Hash returns nothing and logs why.
  EXPECT_FALSE(MoveCurve::Hash({"time"}));
  EXPECT_TRUE(Logged("even number"));
}

TEST_F(ScreenParts, TheSoftKeyboardLiftsOnlyWhatItCovers) {
  Screen::Resize(1920, 1080);
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  // Of 1080 pixels 680 stay visible, so the keyboard covers 400, about 267 of the interface's 720
  // units and up to a height of about -93. An input at -200 lies below that and is lifted by 110,
  // to -90; one at 0 is clear of it.
  phone->Answer("getWindowVisibleDisplayFrame", int64_t{680});
  const Ref<Node> panel = Node::Create("Panel");
  KeyboardToMove lifter;
  // Init is called again without Uninit between. The lifts must not add up: the second round
  // brings the panel back to 0, and the third lifts it by 110 again, not 220.
  for (const auto& [inputY, lift] : {std::pair{-200, 110}, {0, 0}, {-200, 110}}) {
    lifter.Init(panel, {0, inputY, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(panel->Position().y, lift);
  }
  lifter.Uninit();
  EXPECT_EQ(panel->Position().y, 0);

  // A panel destroyed while lifted is let go: the keyboard moving after that touches nothing.
  lifter.Init(panel, {0, -200, 0});
  RunFrames();
  panel->Destroy();
  // Another height gives the lifter a reason to move the panel it no longer has.
  phone->Answer("getWindowVisibleDisplayFrame", int64_t{900});
  RunFrames();

  // Only an Android phone has a soft keyboard to measure: a native layer elsewhere is not asked, and nothing is lifted.
  const auto desktop = ScriptedPhone::Install(PlatformKind::Desktop);
  desktop->Answer("getWindowVisibleDisplayFrame", int64_t{680});
  const Ref<Node> other = Node::Create("Other");
  lifter.Init(other, {0, -200, 0});
  RunFrames();
  EXPECT_EQ(other->Position().y, 0);
  // A panel at 0 alone would not show that the native layer was left unasked, so its calls are
  // looked at too.
  EXPECT_TRUE(desktop->CallsOf("getWindowVisibleDisplayFrame").empty());
  lifter.Uninit();
}

// The back key presses the nearest of a window's close buttons that takes a touch; a greyed one is passed over.
TEST_F(ScreenParts, TheBackKeyPressesTheNearestCloseButtonThatTakesATouch) {
  const Ref<Node> window = Node::Create("Window");
  // Makes a button that can be touched and closes on the back key. Its z decides which is nearest:
  // -5 lies before 0.
  const auto closer = [&](const char* name, float z) {
    const Ref<Node> node = Node::Create(name, window);
    node->SetLocalPosition({0, 0, z});
    node->AddComponent<BoxCollider>();
    node->AddComponent<ClosesOnBack>();
    return node->AddComponent<Button>();
  };
  const Ref<Button> behind = closer("Behind", 0);
  const Ref<Button> front = closer("Front", -5);
  EXPECT_EQ(ClosesOnBack::NearestIn(*window), front);
  front->SetClickable(false);
  EXPECT_EQ(ClosesOnBack::NearestIn(*window), behind);
  behind->SetClickable(false);
  // With no button left that can be pressed the answer is empty, not one of the greyed ones.
  EXPECT_FALSE(ClosesOnBack::NearestIn(*window));
}

TEST_F(ScreenParts, ACaptureIsStoredAsAPicture) {
  // Held to the end of the test, so that the captured frame has its 64 by 36 picture to be drawn
  // into.
  const OffScreen screen(64, 36);
  PrintScreenMgr::Inst().CaptureScreenShot();
  RunFrames();
  // A PNG file begins with these four bytes, so an empty file or one of another format fails here.
  EXPECT_THAT(Files::ReadText(Application::DataFolder() + "/kelmscreenshot.png"), testing::StartsWith("\x89PNG"));
  // This fixture has neither tables nor bundles, so the notice that follows a capture on a desktop cannot show.
  EXPECT_TRUE(Logged("109002"));
  EXPECT_TRUE(Logged("ABResMgr"));
}

}  // namespace
}  // namespace kelm

// The whole engine at once: a lit scene under a panel of every widget, played headless, off screen and in a window.
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/Pictures.h"
#include "tests/support/VirtualDesktop.h"

namespace kelm {
namespace {

// Builds one scene with a hero and a panel of widgets, then checks it in three settings.
// Showcase's constructor loads everything and lets 1.5 seconds pass; Play then sends gestures to
// points worked out from the panel's nodes. The first test compares pictures from before and after
// Play, the second compares two playthroughs, and the third drives the window through desktop
// commands instead of Play.
constexpr int kAttackState = 9;

struct Showcase {
  Showcase() {
    SimulateEngine();
    MountSandboxAssets();
    Node::Create("interface")->AddComponent<InterfaceCamera>();
    Assets::Load<Model>("Scene/glade")->Instantiate();
    scene = Assets::Load<Template>("Scene/Showcase")->Instantiate();
    hero = Assets::Load<Model>("Model/player/warrior")->Instantiate()->GetComponent<Animator>();
    hero->GetNode()->SetEuler({0, 150, 0});
    Assets::Load<Model>("Model/weapon/sword")->Instantiate(hero->GetNode()->FindInTree("weapon_r"));
    panel = Assets::Load<Template>("UI/Gallery")->Instantiate();
    panel->SetLocalX(330);
    // The handler reaches hero and panel through this, so the Showcase must stay where it was
    // built while the button can be clicked.
    Widget<Button>("Attack")->clicked += {hero, [this] {
                                            hero->SetInteger("ToState", kAttackState);
                                            Widget<ProgressBar>("Health")->SetValue(0.4f);
                                          }};
    RunSeconds(1.5f);
  }

  template <class T>
  Ref<T> Widget(std::string_view name) const {
    return panel->FindInTree(name)->GetComponent<T>();
  }
  Vec2 At(std::string_view name, Vec2 offset = {0, 0}) const { return ScreenPointOf(*panel->FindInTree(name), offset); }

  Ref<Node> scene;
  Ref<Node> panel;
  Ref<Animator> hero;
};

void Play(const Showcase& showcase) {
  TapAt(showcase.At("BagTab"));
  TapAt(showcase.At("Music"));
  DragAcross(showcase.At("Volume"), showcase.At("Volume", {400, 0}));
  DragAcross(showcase.At("Quests"), showcase.At("Quests", {0, 12}));
  TapAt(showcase.At("Secret"));
  TypeText("hunter");
  TapAt(showcase.At("Name"));
  TypeText("Rowan 晨曦");
  Input::PostClick(showcase.At("Attack"));
  // The posted click needs time to reach the animator, yet attack01 must still be the current
  // state when it is checked below.
  RunSeconds(0.4f);

  EXPECT_EQ(showcase.Widget<ToggleGroup>("Pages")->SelectedIndex(), 1);
  EXPECT_EQ(showcase.Widget<ProgressBar>("Volume")->Value(), 1);
  EXPECT_GT(showcase.Widget<ScrollArea>("Quests")->Value(), 0);
  EXPECT_EQ(showcase.Widget<TextInput>("Name")->GetText(), "Rowan 晨曦");
  EXPECT_EQ(showcase.hero->CurrentState().name, "attack01");
}

Color PixelAt(const Texture& picture, Vec2 point) { return picture.GetPixel(int(point.x), int(point.y)); }

TEST(Journey, Engine) {
  const OffScreen screen;
  const Showcase showcase;
  const Ptr<Texture> before = Photograph("engine-start");
  Play(showcase);
  const Ptr<Texture> after = Photograph("engine");

  // This point is in the part of the bar that empties when the attack sets Health to 0.4.
  const Vec2 inHealth = showcase.At("Health", {50, 0}) + Vec2(15, 0);
  EXPECT_GT(PixelAt(*before, inHealth).r, 0.7f);
  EXPECT_LT(PixelAt(*after, inHealth).r, 0.2f) << "the bar has drained";
  EXPECT_THAT(PixelAt(*after, showcase.At("BagTab", {-50, 0})), IsColor(*Theme::ParseColor("accent"), 0.08f));
  const Vec2 name = showcase.At("Name", {-105, -15});
  // The box starts 65 pixels along the text, past "Rowan", so the pixels counted are those of 晨曦.
  EXPECT_GT(CountPixels(*after, {name.x + 65, name.y, 45, 30}, *Theme::ParseColor("text"), 0.2f), 100) << "Chinese";

  // Each part of the scene shows: the picture changes when it is taken away.
  Ptr<Texture> previous = after;
  // Parts stay hidden once taken away, so each picture is compared with the one before it, not
  // with the first.
  for (const Ref<Node>& part : {showcase.scene->FindChild("Sparks"), showcase.scene->FindChild("Ring"),
                                showcase.hero->GetNode(), showcase.scene->FindChild("Sun")}) {
    part->SetActive(false);
    const Ptr<Texture> without = Graphics::Screenshot();
    EXPECT_GT(CountChanges(*previous, *without, {0, 0, 680, 720}), 500) << part->Name();
    previous = without;
  }
}

TEST(Journey, EngineGivesTheSameAnswersHeadless) {
  const auto playThrough = [] {
    const Showcase showcase;
    Play(showcase);
    const auto answers =
        std::tuple(showcase.hero->CurrentState().normalizedTime, SubtreeBounds(*showcase.panel->FindInTree("Quests")),
                   Physics::Raycast({{22, 50, 24}, kDown}).value().point);
    // Without this the second playthrough would start beside the first one's hero and panel. The
    // answers are read beforehand, while the nodes still exist.
    for (const Ref<Node>& root : Scene::Active()->Roots()) root->Destroy();
    return answers;
  };
  const auto headless = playThrough();
  const OffScreen screen;
  // There is no tolerance: the animation time, the list's bounds and the ray's hit must match
  // exactly with and without a screen.
  EXPECT_TRUE(playThrough() == headless);
}

TEST(Journey, EngineInARealWindow) {
  const VirtualDesktop desktop;
  HostWindow window({.size = {960, 540}});
  const Showcase showcase;
  const auto command = [&](const std::string& text) { desktop.Do("search --sync --name Kelm " + text); };
  const auto clickOn = [&](std::string_view name) {
    const glm::ivec2 point = showcase.At(name);
    // Screen points count y from the bottom, the desktop from the top: in a window 540 high, y 100
    // becomes 440.
    command(fmt::format("mousemove {} {} click 1", point.x, Screen::Size().y - point.y));
  };
  // Presents and pumps events before each check, since input from the desktop arrives in its own
  // time.
  const auto eventually = [&](const std::function<bool()>& happened) {
    return RunUntilReally([&] {
      window.Present();
      window.PumpEvents();
      return happened();
    });
  };

  // In the desktop's corner, window points serve as desktop points, which clickOn relies on.
  command("windowmove %1 0 0 windowfocus --sync %1");
  clickOn("Name");
  // The field must have the typing before any keys are sent, or they would miss it.
  ASSERT_TRUE(eventually([] { return Input::IsTyping(); }));
  desktop.Do("type Rowan");
  EXPECT_TRUE(eventually([&] { return showcase.Widget<TextInput>("Name")->GetText() == "Rowan"; }));

  command("windowsize %1 800 700");
  ASSERT_TRUE(eventually([] { return Screen::Size() == glm::ivec2(800, 700); }));
  // clickOn measures the panel, so frames run first to lay it out at the new size.
  RunFrames();
  clickOn("BagTab");
  EXPECT_TRUE(eventually([&] { return showcase.Widget<ToggleGroup>("Pages")->SelectedIndex() == 1; }));
  const Ptr<Texture> shot = Photograph("engine-window");
  EXPECT_THAT(PixelAt(*shot, showcase.At("BagTab", {-50, 0})), IsColor(*Theme::ParseColor("accent"), 0.08f));
}

}  // namespace
}  // namespace kelm

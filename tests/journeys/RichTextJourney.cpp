// A player reads rich texts and taps their links, on screens of three shapes.
#include "base/Format.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/sprites/SpriteAnimator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/richtext/RichTextManager.h"

namespace kelm {
namespace {

// Projects two opposite corners of the node's box through the camera, so the result fits a node
// that faces the screen squarely.
Rect OnScreen(const Node& node) {
  const Bounds box = SubtreeBounds(node);
  return Rect::FromMinMax(ScreenPointOf(node, box.Min()), ScreenPointOf(node, box.Max()));
}

// The steps depend on their order: the engine is simulated and the assets are mounted before
// anything is loaded, the screen has its size before the camera exists, and the manager is
// initialised before the gallery with its texts is made.
void ReadAndTap(int width, int height) {
  SimulateEngine();
  MountSandboxAssets();
  OffScreen screen(width, height);
  const auto camera = Node::Create("camera")->AddComponent<InterfaceCamera>();
  camera->clearFlags = ClearFlags::Color;
  camera->backgroundColor = *Theme::ParseColor("ink");
  RichTextManager::Inst().Init();
  const Ref<Node> gallery = Assets::Load<Template>("UI/TextGallery")->Instantiate();
  RunFrames();

  const Ref<Node> chat = gallery->FindInTree("Chat");
  const auto text = chat->GetComponent<RichText>();
  EXPECT_EQ(text->LineCount(), 3);
  // One unit of slack is allowed over the text's own width; a line that failed to wrap would reach
  // further.
  EXPECT_LE(SubtreeBounds(*chat).Max().x, text->m_Width + 1);

  const Ref<Node> link = chat->GetComponentInChildren<Button>()->GetNode();
  const Ptr<Texture> shot = Photograph(Format("rich-text-{0}x{1}", width, height));
  EXPECT_GT(CountPixels(*shot, OnScreen(*link), *Theme::ParseColor("purple"), 0.15f), 50);
  EXPECT_GT(CountPixels(*shot, OnScreen(*chat), *Theme::ParseColor("bronze")), 50);

  // Clicks are appended, not assigned, so the comparison below proves two things: the tap on the
  // first child adds nothing, and the link answers once. A link that fired twice would give
  // 190100001190100001.
  std::string tapped;
  RichTextManager::Inst().AddEventListener(enumRichTextLinkType::BagItem,
                                           [&](const Any& click) { tapped += Cast<RichTextCallBack>(click)->param; });
  TapAt(OnScreen(*chat->Child(0)).Center());
  TapAt(OnScreen(*link).Center());
  EXPECT_EQ(tapped, "190100001");

  const auto heart = chat->GetComponentInChildren<SpriteAnimator>()->GetComponent<Sprite>();
  // The name is copied, so it stays that of the first frame while the animator moves on.
  const std::string frame = heart->SpriteName();
  EXPECT_TRUE(RunUntil([&] { return heart->SpriteName() != frame; }, 1));
}

TEST(Journey, WindowsRichTextAt16To9) { ReadAndTap(1280, 720); }
TEST(Journey, WindowsRichTextAt4To3) { ReadAndTap(1024, 768); }
TEST(Journey, WindowsRichTextAt21To9) { ReadAndTap(1680, 720); }

}  // namespace
}  // namespace kelm

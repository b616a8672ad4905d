// The toolkit and its theme as they are drawn.
#include "engine/toolkit/Theme.h"

#include "engine/scene/Template.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

// What a pixel holds where nothing is drawn: the camera clears to it, and the tests below match
// against it to find uncovered or masked places.
constexpr Color kGround = Color::FromRgb(0x56626e);

// Positions are relative to the parent node, with the root at the middle of the screen and y
// upwards. A smaller z is nearer the viewer, so the backdrop lies at 9, the panel at 1, its
// contents at 0 and their labels at -1. AWindowShowsMarkupColoursAndGreyButtons reads fixed pixels
// of this layout, so moving the description or the buttons means moving its coordinates too.
constexpr const char* kSampler = R"(
<node layer="UI">
  <node at="0 0 9"><TextureSprite texture="UI/Theme/Backdrop"/></node>
  <node at="0 -8 2"><SlicedSprite sprite="shadow" dimensions="800 560"/></node>
  <node at="0 0 1"><SlicedSprite sprite="panel" dimensions="760 520"/></node>
  <node at="0 234"><SlicedSprite sprite="title_bar" dimensions="760 52"/>
    <node at="0 0 -1"><TextMesh text="Backpack 背包" fontSize="24" color="#e8bf66"/></node>
    <node at="352 0 -1"><PlainSprite sprite="button_close"/></node>
  </node>
  <node at="-296 170"><SlicedSprite sprite="tab_on" dimensions="120 40"/><node at="0 0 -1"><TextMesh text="All"/></node></node>
  <node at="-168 170"><SlicedSprite sprite="tab" dimensions="120 40"/><node at="0 0 -1"><TextMesh text="Gear"/></node></node>
  <node at="-320 94"><PlainSprite sprite="icon_goldBG"/><node at="0 0 -1"><PlainSprite sprite="icon_que"/></node>
    <node at="31 -31 -2"><TextMesh text="99" fontSize="16" anchor="LowerRight" effect="Outline"/></node>
  </node>
  <node at="-240 94"><PlainSprite sprite="icon_blueBG"/><node at="0 0 -1"><PlainSprite sprite="symbol_sword"/></node></node>
  <node at="-160 94"><PlainSprite sprite="slot"/></node>
  <node at="-80 94"><PlainSprite sprite="nobody_drew_this" dimensions="72"/></node>
  <node at="170 90"><SlicedSprite sprite="well" dimensions="372 200"/>
    <node at="-170 86 -1">
      <TextMesh anchor="UpperLeft" wrapWidth="340" spacing="0 6" fontSize="18"
                text="A [6cc47a]well-worn[-] blade, AVAILABLE to any traveller of level 12.&#10;这是一把[e8bf66]锋利的长剑[-]，曾属于一位无名的旅人（已绑定）。"/>
    </node>
    <node at="-170 -78 -1"><TextMesh anchor="MiddleLeft" fontSize="13" color="#96a6bb" text="Small print stays legible: 0123456789 攻击力"/></node>
  </node>
  <node at="-200 20"><SlicedSprite sprite="bar_track" dimensions="312 18"/>
    <node at="0 0 -1"><ClippedSprite sprite="bar_red" dimensions="308 14" clip="0 0 0.7 1"/></node>
  </node>
  <node at="-200 -14"><TiledSprite sprite="stripes" dimensions="312 20" color="#4cc2b655"/></node>
  <node at="-200 -110"><TextMesh text="Kelm剑" fontSize="96" effect="Shadow" effectDistance="3"><gradient top="#ffffff" bottom="#e8bf66"/></TextMesh></node>
  <node at="170 -60"><SlicedSprite sprite="card_on" dimensions="372 56"/><node at="-154 0 -1"><PlainSprite sprite="common_paih1"/></node></node>
  <node at="170 -124"><SlicedSprite sprite="card" dimensions="372 56"/><node at="-154 0 -1"><PlainSprite sprite="check_on"/></node></node>
  <node at="0 -214"><SlicedSprite sprite="button_gold" dimensions="136 44" grey="true"/><node at="0 0 -1"><TextMesh text="Sell"/></node></node>
  <node at="144 -214"><SlicedSprite sprite="button" dimensions="136 44"/><node at="0 0 -1"><TextMesh text="Cancel"/></node></node>
  <node at="288 -214"><SlicedSprite sprite="button_primary" dimensions="136 44"/><node at="0 0 -1"><TextMesh text="Equip"/></node></node>
</node>)";

class ThemeOnScreen : public EngineTest {
 protected:
  ThemeOnScreen() {
    MountSandboxAssets();
    const auto camera = Node::Create("camera")->AddComponent<InterfaceCamera>();
    camera->clearFlags = ClearFlags::Color;
    camera->backgroundColor = kGround;
  }

  // Runs frames before it returns, so the tree has been through the frame loop when a test reads
  // or photographs it. The tree stays in the scene even if the caller drops the result; a test
  // that wants it gone must destroy it.
  static Ref<Node> Show(std::string_view xml) {
    const Ref<Node> root = Template::Parse(xml, "test.xml")->Instantiate();
    RunFrames();
    return root;
  }
};

// A colour is a name of the palette or a hex code, with an opacity after a slash; anything else is none.
TEST(Theme, AColourIsANameOrACodeWithAnOpacityAfterASlash) {
  // Compared exactly, so a change to the palette's accent has to be made here as well.
  const Color accent = Color::FromRgb(0x27867f);
  const struct {
    const char* text;
    std::optional<Color> color;
  } cases[] = {
      {"accent", accent},
      {"accent/0.25", accent.WithAlpha(0.25f)},
      {"#ff0000/0.5", kRed.WithAlpha(0.5f)},
      {"ff000080", kRed.WithAlpha(128 / 255.0f)},
      {"accent/3", accent},
      {"accent/-1", accent.WithAlpha(0)},
      {"accent/", std::nullopt},
      {"accent/half", std::nullopt},
      {"nobody", std::nullopt},
      {"nobody/0.5", std::nullopt},
  };
  // An opacity outside 0 to 1 is clamped, so 3 gives 1 and -1 gives 0, while one that is missing
  // or not a number voids the whole colour. In a code of eight digits the last two are the
  // opacity: 80 is 128 of 255.
  for (const auto& [text, color] : cases) EXPECT_EQ(Theme::ParseColor(text), color) << text;
}

TEST_F(ThemeOnScreen, AWindowShowsMarkupColoursAndGreyButtons) {
  const OffScreen screen;
  Show(kSampler);
  const auto shot = Photograph("theme-window");
  // Pixels count from the lower left corner, so a point of the layout is found at its position
  // plus (640, 360). The description starts at (0, 176), which puts its first line, with the green
  // words, inside this area.
  EXPECT_GT(CountPixels(*shot, {640, 500, 200, 40}, *Theme::ParseColor("green")), 30);
  // The primary button is centred on (928, 146) and 136 wide, so this point lies 20 pixels inside
  // its left edge, clear of the label in the middle.
  EXPECT_THAT(shot->GetPixel(880, 146), IsColor(*Theme::ParseColor("accent"), 0.08f));
  const Color greyButton = shot->GetPixel(590, 146);
  // Grey has equal channels, whereas gold has far more red than blue.
  EXPECT_NEAR(greyButton.r, greyButton.b, 0.01f);
}

TEST_F(ThemeOnScreen, EverySpriteShowsSomething) {
  const OffScreen screen;
  constexpr int kColumns = 16;
  constexpr int kRows = 9;
  constexpr float kCell = 80;
  // Taken before any sprite exists, as the picture each cell is compared with.
  const auto blank = Photograph("theme-sprites-0");
  const auto& sprites = Theme::Sprites()->Definitions();
  for (int first = 0; first < sprites.Count(); first += kColumns * kRows) {
    const Ref<Node> page = Show(R"(<node layer="UI"/>)");
    const auto cellOf = [&](int i) {
      // Cells fill the 1280 by 720 screen row by row from the top left, though y grows upwards:
      // cell 17 is in column 1 of the second row, at (80, 560).
      return Rect{i % kColumns * kCell, (kRows - 1 - i / kColumns) * kCell, kCell, kCell};
    };
    const int count = std::min(sprites.Count() - first, kColumns * kRows);
    for (int i = 0; i < count; ++i) {
      const auto sprite = Node::Create("sprite", page)->AddComponent<PlainSprite>();
      sprite->SetSpriteId(first + i);
      // Shrinks a large sprite to 72 units, within its cell of 80, so that it can't pass for a
      // neighbour that draws nothing; a small one keeps its size. A longer side of 144 gives 0.5,
      // one of 24 gives 3, cut to 1.
      sprite->SetScale(Vec2(std::min(1.0f, 72 / std::max(sprite->Dimensions().x, sprite->Dimensions().y))));
      sprite->GetNode()->SetPosition({cellOf(i).Center() - Vec2(640, 360), 0});
    }
    const auto shot = Photograph(fmt::format("theme-sprites-{}", first));
    for (int i = 0; i < count; ++i) EXPECT_GT(CountChanges(*blank, *shot, cellOf(i)), 0) << sprites[first + i].name;
    // Sprites left standing would count as changes in the next page's cells and hide a blank one
    // there.
    page->Destroy();
  }
}

TEST_F(ThemeOnScreen, TextKeepsItsBoundsAndGetsSharperOnAFinerScreen) {
  const auto text = Show(R"(<node layer="UI"><TextMesh text="H剑" fontSize="60"/></node>)")->GetComponent<TextMesh>();
  const Bounds headless = text->LocalBounds();

  const OffScreen screen(2560, 1440);
  // The copy is made while the finer screen is in place, and the first text is switched off so
  // that its edges don't blend with the copy's.
  const auto copy = text->GetNode()->Instantiate()->GetComponent<TextMesh>();
  text->SetActive(false);
  RunFrames();
  const auto shot = Photograph("theme-text-fine");
  EXPECT_EQ(copy->LocalBounds(), headless);

  // Across the two stems of the H, each edge may blur one pixel, or two when it lies just between them.
  const Rect row{1280 + 2 * headless.Min().x, 690, 84, 1};
  const int solid = CountPixels(*shot, row, kWhite);
  // Without this, a row that missed the letter would pass the next check, having no blurred pixels
  // at all.
  EXPECT_GT(solid, 16);
  // What is neither white nor ground is blur. Four edges of one pixel make 4, which leaves room
  // for two of them to take a second.
  EXPECT_LE(row.width - solid - CountPixels(*shot, row, kGround), 6);
}

// The white sprite covers x from 540 to 740 and the mask, anchored at its left, 640 to 740. At 600
// white is unmasked; at 680 the mask hides it and adds no colour of its own, so the ground shows;
// at 720 the red square is nearer than the mask and stays.
TEST_F(ThemeOnScreen, ADepthMaskHidesOnlyWhatIsBehindIt) {
  const OffScreen screen;
  Show(R"(<node layer="UI">
            <node at="0 0 1"><PlainSprite sprite="white" dimensions="200 100"/></node>
            <node><DepthMask size="100 100" anchor="MiddleLeft"/></node>
            <node at="80 0 -1"><PlainSprite sprite="white" dimensions="20" color="#ff0000"/></node>
          </node>)");
  const auto shot = Photograph("theme-mask");
  EXPECT_THAT(shot->GetPixel(600, 360), IsColor(kWhite));
  EXPECT_THAT(shot->GetPixel(680, 360), IsColor(kGround));
  EXPECT_THAT(shot->GetPixel(720, 360), IsColor(kRed));
}

}  // namespace
}  // namespace kelm

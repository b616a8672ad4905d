/*
 * Checks how a label fits, measures and draws its text. The fixture puts a sentence of size 20
 * into a rectangle of 100 by 24, too small for it, and a test changes one setting after another
 * and reads back the sizes, the processed text or the vertices of the mesh. Apart from the layer
 * test no frame is run, so the label has to bring its layout up to date when it is asked.
 */
#include "engine/scene/Layer.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/TextLayout.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/uiLabelInScene.h"

namespace kelm {
namespace {

using Overflow = sp2dUILabel::Overflow;
using Effect = sp2dUILabel::Effect;

constexpr std::string_view kSentence = "The quick brown fox jumps over the lazy dog";

class Label : public EngineTest {
 protected:
  Label() {
    MountSandboxAssets();
    label = Node::Create("label")->AddComponent<sp2dUILabel>();
    label->SetFontSize(20);
    label->SetSize({100, 24});
    label->SetText(kSentence);
  }

  // A quad has four vertices, and a letter gives one quad for each copy of it that is drawn.
  int QuadCount() const { return static_cast<int>(label->GetMesh()->Vertices().size()) / 4; }

  Ref<sp2dUILabel> label;
};

TEST_F(Label, ShrinksToTheLargestSizeThatFitsItsRectangle) {
  const int size = label->PrintedFontSize();
  ASSERT_LT(size, 20);
  EXPECT_THAT(label->ProcessedText(), testing::EndsWith("dog"));
  for (const auto crispness : {sp2dUILabel::Crispness::Never, sp2dUILabel::Crispness::Always}) {
    label->keepCrispWhenShrunk = crispness;
    // The colour changes in both rounds so that the geometry is built again with the new
    // crispness. The size on screen must come out the same either way.
    label->SetColor(label->GetColor() * 0.9f);
    EXPECT_NEAR(label->LocalBounds().size.x, 90, 12);
    EXPECT_NEAR(label->LocalBounds().size.y, 20, 5);
    EXPECT_NEAR(label->LocalBounds().center.x, 0, 2);
  }

  // One size larger must no longer fit the height of 24, which proves that the size found was the
  // largest and not just a small enough one.
  label->SetFontSize(size + 1);
  EXPECT_FALSE(label->Wrap(kSentence, 24).fits);
}

TEST_F(Label, ClampsOrTakesTheSizeOfItsText) {
  label->SetOverflowMethod(Overflow::ClampContent);
  EXPECT_THAT(label->ProcessedText(), testing::StartsWith("The quick"));
  EXPECT_THAT(label->ProcessedText(), testing::Not(testing::HasSubstr("fox")));

  label->SetOverflowMethod(Overflow::ResizeHeight);
  EXPECT_EQ(label->Width(), 100);
  // At least four lines of 20, since the width stays at 100 and the text wraps.
  EXPECT_GE(label->Height(), 80);
  EXPECT_EQ(label->getTextSize("fox").y, 20);
  EXPECT_EQ(label->PrintedSize().y, label->Height());

  label->SetOverflowMethod(Overflow::ResizeFreely);
  // A line of 23 gives a height of 24: a label that takes the size of its text rounds up to even
  // numbers.
  label->SetFontSize(23);
  EXPECT_EQ(label->Height(), 24);
  EXPECT_NEAR(label->Width(), label->PrintedSize().x, 1);
  EXPECT_EQ(label->Width() % 2, 0);

  // An anchored rectangle dictates the size, so the label stops resizing itself and shrinks its
  // text instead.
  label->AnchorTo({0, 0, 60, 30});
  EXPECT_EQ(label->OverflowMethod(), Overflow::ShrinkContent);
  EXPECT_EQ(label->Width(), 60);
}

// What it prints is measured anew whenever it is asked, before anything else has laid it out.
TEST_F(Label, MeasuresItsTextWhenAsked) {
  label->SetOverflowMethod(Overflow::ResizeFreely);
  const Vec2 sentence = label->PrintedSize();
  EXPECT_GT(sentence.x, 300);
  label->SetText("fox");
  EXPECT_LT(label->PrintedSize().x, sentence.x / 5);
  EXPECT_EQ(label->PrintedSize().y, sentence.y);
}

TEST_F(Label, PrintsRawTextWholeAndNothingAtSizeZero) {
  // Raw text is neither wrapped nor shrunk, so it runs far past the rectangle's width of 100.
  label->SetIsProcessText(false);
  EXPECT_GT(label->LocalBounds().size.x, 300);
  label->SetFontSize(200);
  EXPECT_EQ(label->FontSize(), 144);
  label->SetFontSize(-5);
  EXPECT_EQ(QuadCount(), 0);
}

TEST_F(Label, LayersItsEffectsAndBoldCopies) {
  using enum UILabelFontStyle;
  label->SetText("A");
  label->SetEffectColor(kRed);
  // Style, effect, second effect, then the quads expected beneath the letter and the copies of the
  // letter itself. Medium bold with a double outline gives 15 + 2 = 17 quads for the single A.
  const std::tuple<UILabelFontStyle, Effect, bool, int, int> cases[] = {
      {Normal, Effect::None, true, 0, 1},    {Normal, Effect::Shadow, false, 1, 1},
      {Normal, Effect::Outline, true, 8, 1}, {MidBold, Effect::Outline, true, 15, 2},
      {Bold, Effect::None, false, 0, 3},     {Bold, Effect::Shadow, false, 1, 3},
  };
  for (const auto& [style, effect, two, underlays, copies] : cases) {
    label->SetFontStyle(style);
    label->SetEffectStyle(effect);
    label->SetTwoEffect(two);
    ASSERT_EQ(QuadCount(), underlays + copies);
    for (int quad = 0; quad < QuadCount(); ++quad) {
      // Underlays come first in the mesh, so that the white letters are drawn over the red.
      EXPECT_EQ(label->GetMesh()->Vertices()[quad * 4].color, Color32(quad < underlays ? kRed : kWhite));
    }
  }
  // A bold shadow lies right of the letters when medium bold, and left of them when fully bold.
  for (const auto [style, right] : {std::pair{MidBold, true}, {Bold, false}}) {
    label->SetFontStyle(style);
    label->SetEffectStyle(Effect::Shadow);
    label->SetTwoEffect(false);
    const auto& vertices = label->GetMesh()->Vertices();
    float letters = 0;
    // Quad 0 is the shadow, so the mean is taken over the rest: three letter copies for bold,
    // divided by 4 - 1.
    for (int quad = 1; quad < QuadCount(); ++quad) letters += vertices[quad * 4].position.x;
    EXPECT_EQ(vertices[0].position.x > letters / static_cast<float>(QuadCount() - 1), right) << static_cast<int>(style);
  }
}

TEST_F(Label, InTheSceneHasItsOwnMaterialAndGoesBackToItsLayer) {
  label->GetNode()->AddComponent<uiLabelInScene>();
  EXPECT_EQ(label->SharedMaterial(), uiLabelInScene::labelMat);
  EXPECT_NE(label->SharedMaterial(), label->TrueTypeFont()->GetMaterial());

  label->GetNode()->SetLayer(Layer::kActor);
  // The layer set by hand lasts at 1.8 seconds and is gone by 2.2, so it is put back at intervals
  // and not at once.
  RunSeconds(1.8f);
  EXPECT_EQ(label->GetNode()->GetLayer(), Layer::kActor);
  RunSeconds(0.4f);
  EXPECT_EQ(label->GetNode()->GetLayer(), Layer::kSceneLabel);
}

}  // namespace
}  // namespace kelm

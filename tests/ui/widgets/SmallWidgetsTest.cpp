/*
 * Tests three small widgets: a sprite filled by angle, a group of checkboxes and a row of tab
 * buttons. The sprite is judged by its mesh and bounds, the checkboxes by their ticks and
 * positions. The tabs are built from a template and driven by taps at screen points, so a tap
 * takes the way of a real press; each choice is then read from what the buttons show and from the
 * values that the callback gathered in order.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Toggle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/ShortElements.h"
#include "ui/widgets/SToggleButton.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/sp2dCheckboxGroup.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

class FilledSprite : public EngineTest {
 protected:
  FilledSprite() {
    MountSandboxAssets();
    sprite = Node::Create("mask")->AddComponent<sp2dFilledSprite>();
    sprite->SetSprite("white");
    sprite->SetDimensions({20, 20});
  }

  Ref<sp2dFilledSprite> sprite;
};

TEST_F(FilledSprite, GrowsFromTheTopInEitherDirection) {
  // The fill turns about the centre from twelve o'clock, anticlockwise unless inverted, and each
  // quarter it touches adds four vertices. So 0.25 covers the upper left quarter, or the upper
  // right when inverted, and 0.9 needs 16 vertices. Above 1 the fill counts as whole, and a whole
  // picture is one quad of four. A twelfth of a turn is 30 degrees, which meets the top edge at 10
  // * tan 30 = 5.77.
  const std::tuple<float, bool, size_t, Rect> cases[] = {
      {1.5f, false, 4, {-10, -10, 20, 20}},    {0.25f, false, 4, {-10, 0, 10, 10}},
      {0.25f, true, 4, {0, 0, 10, 10}},        {0.5f, false, 8, {-10, -10, 10, 20}},
      {1 / 12.0f, true, 4, {0, 0, 5.77f, 10}}, {0.9f, true, 16, {-10, -10, 20, 20}},
  };
  for (const auto& [fill, invert, vertices, covered] : cases) {
    sprite->SetFillAmount(fill);
    sprite->SetInvert(invert);
    EXPECT_EQ(sprite->GetMesh()->Vertices().size(), vertices) << fill;
    EXPECT_LT(Distance(Vec2(sprite->LocalBounds().Min()), covered.Min()), 0.01f) << fill;
    EXPECT_LT(Distance(Vec2(sprite->LocalBounds().Max()), covered.Max()), 0.01f) << fill;
  }
  // NaN compares false with everything, so a clamp made of comparisons can let it through; it has
  // to draw nothing, as a negative fill does.
  for (const float nothing : {-1.0f, NAN}) {
    sprite->SetFillAmount(nothing);
    EXPECT_TRUE(sprite->GetMesh()->IsEmpty());
  }
}

TEST_F(FilledSprite, ReshapesAndTakesItsColliderAlong) {
  const auto collider = sprite->GetNode()->AddComponent<BoxCollider>();
  sprite->SetCreateBoxCollider(true);
  // The figures fit offsets to the lower left and upper right corners. Across, -10 - 10 = -20 and
  // 10 + 10 = 20 give a width of 40. Upwards, -10 + 50 = 40 would pass the top at 10, and the
  // height stays 20.
  sprite->ReshapeBounds({-10, 50}, {10, 0});
  EXPECT_EQ(Vec2(collider->size), Vec2(40, 20));
  EXPECT_EQ(sprite->WorldBounds().Min(), Vec3(-20, -10, 0));
}

// One made from a template takes its picture's material as it is made, as the mask of a cooldown is.
TEST_F(FilledSprite, OneFromATemplateTakesItsPicturesMaterial) {
  const Ref<Node> root = InstantiateElements(R"(<node><filled name="Mask" size="20 20" amount="0.5"/></node>)");
  const auto mask = root->FindInTree("Mask")->GetComponent<sp2dFilledSprite>();
  ASSERT_TRUE(mask);
  EXPECT_TRUE(mask->SharedMaterial());
}

using CheckboxGroup = EngineTest;

TEST_F(CheckboxGroup, TicksAndSpreadsItsBoxes) {
  const Ref<Node> row = Node::Create("row");
  row->AddComponent<BoxCollider>()->size.x = 70;
  const auto group = row->AddComponent<sp2dCheckboxGroup>();
  for (int i = 0; i < 3; ++i) {
    const Ref<Node> box = Node::Create("box", row);
    box->SetLocalX(5);
    box->AddComponent<BoxCollider>()->size.x = 10;
    group->toggleCheckboxs.Add(box->AddComponent<Toggle>());
  }

  group->SetSelectedIndices({1});
  // The new choice replaces the old one, so box 1 loses its tick; 7 is past the end and is
  // ignored, and the result comes back in box order.
  group->SetSelectedIndices({2, 0, 7});
  EXPECT_THAT(group->SelectedIndices(), testing::ElementsAre(0, 2));

  group->LinearLeftLayoutCheckbox();
  // With the first box at 5, two steps of 20 reach 45.
  EXPECT_EQ(row->Child(2)->LocalPosition().x, 45);
  row->GetComponent<BoxCollider>()->size.x = 20;
  // Three boxes of 10 do not fit in 20. The step stops at a box's width, 5 + 2 * 10 = 25, so they
  // run past the row rather than overlap.
  group->LinearLeftLayoutCheckbox();
  EXPECT_EQ(row->Child(2)->LocalPosition().x, 25);
}

class ToggleButtons : public EngineTest {
 protected:
  ToggleButtons() {
    MountSandboxAssets();
    Node::Create("camera")->AddComponent<InterfaceCamera>();
    // The third tab repeats the second's value.
    const Ref<Node> row = InstantiateElements(R"(
        <row>
          <SToggleButtonGroup Datas="7 9 9" Texts="Day|Week|Month"/>
          <togglebutton id="Buttons" text="a"/> <togglebutton id="Buttons" text="b"/>
          <togglebutton id="Buttons" text="c"/>
        </row>)");
    group = row->GetComponent<SToggleButtonGroup>();
    group->action = [this](int value) { called.Add(value); };
  }

  void Tap(int index) { TapAt(ScreenPointOf(*group->Buttons[index]->GetNode())); }
  // The tabs that show as chosen.
  List<int> Chosen() const {
    List<int> chosen;
    for (int i = 0; i < group->Buttons.Count(); ++i) {
      const auto& button = group->Buttons[i];
      // Reading the choice also checks each button: exactly one of its two faces is on, and the
      // text colour agrees with it.
      EXPECT_NE(button->Selected->IsActiveSelf(), button->UnSelected->IsActiveSelf());
      EXPECT_EQ(Color32(button->Txt->GetColor()),
                button->Selected->IsActiveSelf() ? Color32(254, 254, 254) : Color32(199, 198, 198));
      if (button->Selected->IsActiveSelf()) chosen.Add(i);
    }
    return chosen;
  }
  List<std::string> Labels() const {
    List<std::string> labels;
    for (const auto& button : group->Buttons) labels.Add(button->Text());
    return labels;
  }

  Ref<SToggleButtonGroup> group;
  List<int> called;
};

TEST_F(ToggleButtons, AClickChoosesItsTabAndCallsBackEachTimeEvenAfterASecondInit) {
  group->Init(1);
  // Each Init chooses a tab and calls back, hence 9 and then 7. Had the second one added another
  // click handler, the three taps below would give more than three calls.
  group->Init(0);
  EXPECT_THAT(Labels(), testing::ElementsAre("Day", "Week", "Month"));
  EXPECT_THAT(called, testing::ElementsAre(9, 7));
  EXPECT_THAT(Chosen(), testing::ElementsAre(0));

  called.Clear();
  Tap(2);
  EXPECT_EQ(group->Data(), 9);
  EXPECT_THAT(Chosen(), testing::ElementsAre(2));
  Tap(2);
  Tap(0);
  EXPECT_THAT(called, testing::ElementsAre(9, 9, 7));
  EXPECT_THAT(Chosen(), testing::ElementsAre(0));
}

TEST_F(ToggleButtons, KeepsTheTemplatesLabelsWhenAskedAndWorksWithoutACallback) {
  group->action = nullptr;
  group->Init(0, true);
  EXPECT_THAT(Labels(), testing::ElementsAre("a", "b", "c"));
  Tap(1);
  group->SetIndex(2);
  EXPECT_EQ(group->Data(), 9);
  // Two tabs share a value; what shows follows the tab itself.
  EXPECT_THAT(Chosen(), testing::ElementsAre(2));
  EXPECT_TRUE(called.IsEmpty());
}

}  // namespace
}  // namespace kelm

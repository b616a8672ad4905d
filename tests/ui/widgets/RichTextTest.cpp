/*
 * Checks rich text at two levels: the reader that cuts markup into pieces, and the widget that
 * lays those pieces out as child nodes. The reader's cases go through Describe, which turns the
 * pieces into one string, so a whole result is compared at once. The widget's cases share a
 * fixture with one text 120 wide, whose Show sets markup and returns the labels that came of it.
 * Nodes go back to a common parent for the next text, so the later tests look for whatever a
 * reused or copied node could carry over.
 */
#include "ui/widgets/richtext/RichText.h"

#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/richtext/RichMarkup.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/richtext/RichTextMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// One entry a piece: its text, then whatever is not plain about it.
std::string Describe(std::string_view markup) {
  std::string all;
  // The colour list holds green alone, so /cl0 is the one valid colour index here and /cl1 is an
  // error.
  for (const RIWidget& piece : ReadRichMarkup(markup, {}, {kGreen})) {
    all += piece.type == RIWidget::Type::NewLine ? "\n" : piece.text;
    if (piece.type == RIWidget::Type::Img || piece.type == RIWidget::Type::Ani) all += "*";
    if (piece.style.color != kWhite) all += "#" + piece.style.color.ToHex();
    if (piece.style.fontType != FontType::common) all += "^";
    if (piece.style.fontStyle != UILabelFontStyle::Normal) all += "!";
    if (piece.link) all += "@" + piece.link->param;
    all += ";";
  }
  return all;
}

TEST(RichMarkup, ReadsTagsAndShowsMalformedOnesAsText) {
  // /ig and /an take three digits, so the x after /an001 is text again. A closing tag wins over an
  // opening one: /ulexample reads as /ule and then xample. Link text with no /ev parameter before
  // it stays plain.
  const std::pair<const char*, const char*> cases[] = {
      {"abc/xyz", "abc;xyz;"},
      {"now a|spritb\r\n", "now a/b;"},
      {"a/nice", "a;\n;ice;"},
      {"[ff0000]red/cl0green/cle[-] plain", "red#ff0000;green#00ff00; plain;"},
      {"/bd1a/ft3b/bdec/fted", "a!;b^!;c^;d;"},
      {"5/ig994/an001x", "5;994*;001*;x;"},
      {"/ev1,a/eve/ulone/ule/ev2,b/eve/ul[0000ff]two[-]/ulexample", "one@1,a;two#0000ff@2,b;xample;"},
      {"[hello][System][ff0000[ff0000]a]b", "[hello][System][ff0000[ff0000]a]b;"},
      {"/cl/bd/ft/scff/scarlet!/ig9/an背包", "cl;bd;ft;scff;scarlet!;ig9;an背包;"},
      {"/ulno parameter/ule", "no parameter;"},
  };
  for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(markup), expected) << markup;

  // Typed text, escaped, keeps its brackets and slashes, also after a speaker's coloured name.
  EXPECT_EQ(Describe("[26c55e]Bradic: [-]" + EscapeRichMarkup("a [b] <i>c</i> {d}")),
            "Bradic: #26c55e;a [b] <i>c</i> {d};");
  // A bad index loses the text up to the next slash, so b, c and d vanish, while the unknown tag
  // /xe loses only its slash.
  EXPECT_EQ(Describe("a/cl1b/bd3c/ft9d/xe"), "a;xe;");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("color idx error"), testing::HasSubstr("Bold idx error"),
                                        testing::HasSubstr("FontType idx error")));
}

class RichTextTest : public EngineTest {
 protected:
  RichTextTest() {
    MountSandboxAssets();
    RichTextMgr::Inst().Init();
    text = Node::Create("text")->AddComponent<RichText>();
    text->m_Width = 120;
  }

  std::vector<std::string> Show(std::string_view markup) {
    text->SetText(markup);
    std::vector<std::string> texts;
    for (const auto& label : text->GetNode()->GetComponentsInChildren<sp2dUILabel>()) texts.push_back(label->GetText());
    return texts;
  }

  Ref<RichText> text;
};

TEST_F(RichTextTest, WrapsBetweenWordsAndKeepsLinksWhole) {
  EXPECT_THAT(Show("Bring five [ff0000]wolves home[-]"), ElementsAre("Bring five ", "wolves home"));
  EXPECT_EQ(text->LineCount(), 2);
  EXPECT_THAT(Show("一二三四五六七八"), ElementsAre("一二三四五六", "七八"));
  // The link does not fit beside "Go " and moves down whole, although the spaces inside it would
  // allow a break.
  EXPECT_THAT(Show("Go /ev2,x/eve/ulfar into the northern woods/ule"),
              ElementsAre("Go ", "far into the northern woods"));
  EXPECT_EQ(text->LineCount(), 2);

  // Two breaks make three lines, the middle one empty: 3 * 20 plus two gaps of 3 is 66.
  Show("a/n/nb");
  EXPECT_EQ(text->Size().y, 3 * 20 + 2 * 3);
  text->m_Width = 10;
  EXPECT_THAT(Show("too narrow"), ElementsAre());
  EXPECT_THAT(Show("/ft5unseen/ig777"), ElementsAre());
  EXPECT_TRUE(Logged("mSpriteInterpreter dont contain id = 777"));
}

TEST_F(RichTextTest, KeepsItsPivotWithoutDrifting) {
  text->m_ConentPivot = Pivot::BottomRight;
  text->GetNode()->SetLocalPosition({50, 10, 0});
  for (const char* markup : {"one", "one/ntwo three", "one"}) {
    Show(markup);
    // The bottom right corner stays at (50, 10), so the node sits left of it by the width and
    // above it by the height. A shift added to the last position instead would fail from the
    // second markup on.
    EXPECT_EQ(text->GetNode()->LocalPosition(), Vec3(50 - text->Size().x, 10 + text->Size().y, 0));
  }
}

TEST_F(RichTextTest, ReusesNodesWithNothingOfTheirLastUse) {
  Show("/ev0,1/eve/ullink/ule/ig994");
  const Ref<Node> first = text->GetNode()->Child(0);
  UIUtility::SetObjState(text->GetNode(), true);
  text->GetNode()->Destroy();
  EXPECT_EQ(RichTextMgr::Inst().getRichTextParent()->ChildCount(), 2);

  text = Node::Create("next")->AddComponent<RichText>();
  Show("[ff0000]plain[-]/ig990");
  EXPECT_FALSE(text->GetNode()->Child(1)->GetComponent<Sprite>()->IsGrey());
  // Ungreying gives back remembered colours; had the node kept the link's, they would replace the
  // red checked below.
  UIUtility::SetObjState(text->GetNode(), false);
  ASSERT_EQ(text->GetNode()->Child(0), first);
  EXPECT_EQ(first->GetComponent<sp2dUILabel>()->GetColor(), kRed);
  EXPECT_FALSE(first->GetComponent<Button>()->IsEnabled());
  EXPECT_FALSE(first->Child(0)->IsActiveSelf());
}

TEST_F(RichTextTest, ACopyShowsOnlyItsOwnText) {
  Show("original");
  text = text->GetNode()->Instantiate()->GetComponent<RichText>();
  // A label copied along with the node would make two here, even though the text is the same as
  // before.
  EXPECT_THAT(Show("original"), ElementsAre("original"));
  EXPECT_THAT(Show("copy"), ElementsAre("copy"));
}

TEST_F(RichTextTest, ALinkWithoutATypeIsReportedUnlessMuted) {
  RichTextManager::Inst().Init();
  Show("/evitem/eve/ullink/ule");
  const auto link = text->GetNode()->GetComponentInChildren<Button>();
  link->Click();
  EXPECT_TRUE(Logged("Bad link parameter item"));
  text->isNotSendMessage = true;
  link->Click();
}

}  // namespace
}  // namespace kelm

#include "engine/scene/Template.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

enum class Mood { Calm, Wild };

struct Page {
  std::string title;
  Ref<Node> body;
};
RECORD(Page, FIELDS(title, body));

class Knob : public Component {
 public:
  void Turn() { turned(this); }
  Handler turned;
};
COMPONENT(Knob, Component, FIELDS(turned));

class Radio : public Component {
 public:
  Ref<Knob> knob;
  List<Ref<Node>> lamps;
  Ref<Node> owner;
  List<Page> pages;
  Ptr<TextAsset> manual;
  Mood mood = Mood::Calm;
  Color tint;
  int volume = 5;
  Ref<Node> lastTurned;

 private:
  void OnTurn(const Ref<Node>& sender) { lastTurned = sender; }
};
COMPONENT(Radio, Component, FIELDS(knob, pages, manual, mood, tint, volume), OPTIONAL(lamps, owner), HANDLERS(OnTurn));

constexpr auto kRadio = R"(
  <node name="radio" layer="UI">
    <Radio mood="Wild" tint="#ff0000" manual="Docs/Manual">
      <pages><item title="One" body="#knob/cap"/></pages>
    </Radio>
    <node id="knob" at="1 2"><Knob turned="OnTurn"/><node name="cap"/></node>
    <node id="lamps"/> <node id="lamps" active="false"/>
  </node>)";

class Templates : public EngineTest {
 protected:
  Templates() { Assets::Add("docs/manual", New<TextAsset>("read me")); }
};

TEST_F(Templates, ACopyRefersToItselfInsideAndToTheSameOutside) {
  const auto loaded = Template::Parse(kRadio, "Radio.xml");
  EXPECT_FALSE(loaded->Root()->IsActiveInHierarchy());
  const auto outside = Node::Create("outside");
  const auto original = loaded->Instantiate()->GetComponent<Radio>();
  original->owner = outside;

  const Ref<Node> node = original->GetNode()->Instantiate(outside);
  const auto radio = node->GetComponent<Radio>();
  EXPECT_TRUE(radio->IsShown() && radio->owner == outside);
  EXPECT_TRUE(radio->mood == Mood::Wild && radio->tint == kRed && radio->volume == 5);
  EXPECT_EQ(radio->manual->text, "read me");
  EXPECT_THAT(radio->lamps, testing::ElementsAre(node->Child(1), node->Child(2)));
  EXPECT_TRUE(radio->pages[0].body == node->FindChild("knob/cap"));
  EXPECT_EQ(radio->pages[0].body->GetLayer(), Layer::kUI);

  radio->knob->Turn();
  EXPECT_TRUE(radio->lastTurned == node->Child(0));
  EXPECT_FALSE(original->lastTurned);
}

TEST_F(Templates, OneTemplateBuildsOnAnother) {
  Assets::Add("Radio", Template::Parse(kRadio, "Radio.xml"));
  const auto shelf = Template::Parse(R"(
    <node with="Radio">
      <node from="radio" name="left"><Radio volume="9"/></node>
      <node from="radio" name="right"><edit path="knob" id="knob" at="7 7"/></node>
    </node>)",
                                     "Shelf.xml")
                         ->Instantiate();
  const auto left = shelf->FindChild("left")->GetComponent<Radio>();
  EXPECT_TRUE(left->volume == 9 && left->mood == Mood::Wild && left->knob->Parent() == left->GetNode());
  EXPECT_EQ(shelf->GetComponent<Radio>()->knob->GetNode()->LocalPosition(), Vec3(7, 7, 0));
}

TEST_F(Templates, AMalformedOneNamesFileAndLine) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep = "<node>" + deep + "</node>";
  const std::pair<std::string, const char*> cases[] = {
      {"<node></nod>", "mismatch"},
      {"<Wireless/>", "no component \"Wireless\""},
      {"<node with='Radio'/>", "knob: no element has this id"},
      {"<Radio knob='#nobody'/>", "no element has the id \"nobody\""},
      {"<Radio knob='.'/>", "has no Knob"},
      {"<Radio volume='loud'/>", "not a whole number"},
      {"<Radio volume='4000000000'/>", "not a whole number"},
      {"<Radio mood='Sad'/>", "one of Calm, Wild"},
      {"<Radio bass='1'/>", "no such field"},
      {"<Knob turned='OnTurn'/>", "handler \"OnTurn\""},
      {"<node at='1 2 3 4'/>", "wrong count"},
      {"<node layer='32'/>", "not a layer"},
      {"<node from='Nowhere'/>", "no usable template"},
      {deep, "too deeply"},
  };
  for (const auto& [element, reason] : cases) {
    const std::string xml = "<node>\n" + element + "\n</node>";
    EXPECT_THAT(
        [&] { Template::Parse(xml, "Bad.xml"); },
        testing::ThrowsMessage<Fault>(testing::AllOf(testing::StartsWith("Bad.xml:2: "), testing::HasSubstr(reason))));
  }
  EXPECT_THAT(Scene::Inert().Roots(), testing::IsEmpty());
}

TEST_F(Templates, AMissingAssetIsReportedOnce) {
  EXPECT_FALSE(Assets::Load<Template>("Docs/Lost"));
  EXPECT_FALSE(Assets::Load<Template>("docs/lost"));
  EXPECT_TRUE(Logged("no Template at \"Docs/Lost\""));
}

}  // namespace
}  // namespace kelm

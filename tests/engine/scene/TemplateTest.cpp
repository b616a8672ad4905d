/*
 * Exercises templates from written XML to live nodes: parsing, instantiating, binding references
 * and handlers, deferring copies, and refusing bad input. The small components registered at the
 * top give the XML something to fill in, and kRadio is the sample tree that several tests parse or
 * register as an asset. A test typically parses a string, instantiates the result and compares the
 * copy's fields with nodes found by path. Templates named in a from attribute have to be
 * registered or mounted before the template that names them is parsed. Faults are expected to
 * begin with file and line, so the line breaks inside the XML strings matter.
 */
#include "engine/scene/Template.h"

#include "engine/scene/KeptAssets.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/scene/XmlElement.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

// Templates write a value by name in either case or by number: "Wild", "wild" and "1" all give
// Wild.
enum class Mood { Calm, Wild };

// A record inside a component's list. Its body is a reference like a component's own: left
// unwritten it binds to the element with the id "body", and parsing fails if there is none.
struct Page {
  std::string title;
  Ref<Node> body;
};
RECORD(Page, FIELDS(title, body));

class Knob : public Component {
 public:
  // The knob passes itself as sender, yet a handler that takes a node receives the node the knob
  // sits on.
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
  // Left out of the registered fields, so templates cannot write it. The tests read it to learn
  // which radio was called and from which node.
  Ref<Node> lastTurned;

 private:
  // Being private does not matter to templates: the handler is reached by its registered name.
  void OnTurn(const Ref<Node>& sender) { lastTurned = sender; }
};
// A reference under FIELDS must end up bound, so a Radio with no element for its knob is refused.
// Those under OPTIONAL may stay empty. Plain values such as volume can be left out in either case
// and keep their defaults.
COMPONENT(Radio, Component, FIELDS(knob, pages, manual, mood, tint, volume), OPTIONAL(lamps, owner), HANDLERS(OnTurn));

// A struct that is not registered as a record.
struct Loose {
  int x = 0;
};

// A field of each kind that a template can write.
class Gauge : public Component {
 public:
  int8_t tilt = 0;
  uint16_t span = 0;
  bool lit = false;
  double fine = 0;
  Vec2 size;
  // The nonzero z lets a test tell a component that kept its default from one that was reset to
  // zero.
  Vec3 spot{0, 0, 9};
  Vec4 edge;
  Quat turn;
  Color shade;
  Rect frame;
  Curve fade;
  Mood mood = Mood::Calm;
  std::optional<int> spare;
  List<std::string> labels;
  List<int> marks;
  // Registering the field is accepted although its type is no record; the refusal comes only when
  // a template writes it, so the other gauges parse.
  Loose loose;
};
COMPONENT(Gauge, Component,
          FIELDS(tilt, span, lit, fine, size, spot, edge, turn, shade, frame, fade, mood, spare, labels, marks, loose));

// A radio of a class of its own, with the handlers of its base; and a handler that fails.
class LoudRadio : public Radio {};
// Registers no handlers itself, so finding OnTurn on it proves that the lookup goes on to the base
// class.
COMPONENT(LoudRadio, Radio);

class Fuse : public Component {
 public:
  int blown = 0;
  void Blow() {
    // Counted before the failure, so the count shows that the handler ran even though it did not
    // finish.
    ++blown;
    Fail("the fuse blew");
  }
};
COMPONENT(Fuse, Component, HANDLERS(Blow));

// The Radio writes neither knob nor lamps, so both bind by id: knob to the one element, lamps to
// both nodes of that id, the inactive one included. The first page names its body by id and child
// path, the second leaves it to the id "body". A node with an id but no name can also be found by
// that id as its name, which is why the tests look up "knob/cap".
constexpr auto kRadio = R"(
  <node name="radio" layer="UI">
    <Radio mood="Wild" tint="#ff0000" manual="Docs/Manual">
      <pages><item title="One" body="#knob/cap"/><item title="Two"/></pages>
    </Radio>
    <node id="knob" at="1 2"><Knob turned="OnTurn"/><node name="cap"/></node>
    <node id="lamps"/> <node id="lamps" active="false"/> <node id="body"/>
  </node>)";

class Templates : public EngineTest {
 protected:
  // Stored in lower case while kRadio asks for "Docs/Manual", so each parse of kRadio also checks
  // that asset keys ignore case.
  Templates() { Assets::Add("docs/manual", New<TextAsset>("read me")); }
};

TEST_F(Templates, ACopyRefersToItselfInsideAndToTheSameOutside) {
  const auto loaded = Template::Parse(kRadio, "Radio.xml");
  // The template's own tree is not part of what is shown; only instantiated copies are.
  EXPECT_FALSE(loaded->Root()->IsActiveInHierarchy());
  const auto outside = Node::Create("outside");
  const auto original = loaded->Instantiate()->GetComponent<Radio>();
  // The owner lies outside the tree about to be copied. The copy must keep pointing at this same
  // node, while its knob, lamps and page bodies must move to the copy's own nodes.
  original->owner = outside;

  const Ref<Node> node = original->GetNode()->Instantiate(outside);
  const auto radio = node->GetComponent<Radio>();
  EXPECT_TRUE(radio->IsShown() && radio->owner == outside);
  EXPECT_TRUE(radio->mood == Mood::Wild && radio->tint == kRed && radio->volume == 5);
  EXPECT_EQ(radio->manual->text, "read me");
  // Child 0 is the knob, so children 1 and 2 are the two lamps in written order.
  EXPECT_THAT(radio->lamps, testing::ElementsAre(node->Child(1), node->Child(2)));
  EXPECT_TRUE(radio->pages[0].body == node->FindChild("knob/cap"));
  // The cap writes no layer and has it from the root, two levels up.
  EXPECT_EQ(radio->pages[0].body->GetLayer(), Layer::kUI);
  EXPECT_TRUE(radio->pages[1].body == node->FindChild("body")) << "a record's reference also binds by id";

  // Turning the copy's knob must reach the copy's radio alone. If the handler still pointed into
  // the original, the original's lastTurned would be set instead.
  radio->knob->Turn();
  EXPECT_TRUE(radio->lastTurned == node->Child(0));
  EXPECT_FALSE(original->lastTurned);
}

TEST_F(Templates, OneTemplateBuildsOnAnother) {
  Assets::Add("Radio", Template::Parse(kRadio, "Radio.xml"));
  // The shelf's own Radio needs an element with the id "knob". Both copies hold a knob, but ids
  // written inside another template do not count here. The edit gives the right-hand knob an id in
  // this template, so that one is bound, and its position 7 7 replaces the 1 2 it came with.
  const auto shelf = Template::Parse(R"(
    <node with="Radio">
      <node from="radio" name="left"><Radio volume="9"/></node>
      <node from="radio" name="right"><edit path="knob" id="knob" at="7 7"/></node>
    </node>)",
                                     "Shelf.xml")
                         ->Instantiate();
  const auto left = shelf->FindChild("left")->GetComponent<Radio>();
  // The nested Radio element fills in the copied component: volume becomes 9, while the mood stays
  // as the radio template wrote it.
  EXPECT_TRUE(left->volume == 9 && left->mood == Mood::Wild && left->knob->Parent() == left->GetNode());
  EXPECT_EQ(shelf->GetComponent<Radio>()->knob->GetNode()->LocalPosition(), Vec3(7, 7, 0));

  // A copy without a layer of its own takes its parent's; one with its own keeps it.
  Assets::Add("Lamp", Template::Parse("<node/>", "Lamp.xml"));
  const auto stand = Template::Parse(R"(
    <node layer="UITop"><node from="lamp" name="lamp"/><node from="radio" name="radio"/></node>)",
                                     "Stand.xml")
                         ->Instantiate();
  EXPECT_EQ(stand->FindChild("lamp")->GetLayer(), Layer::kUITop);
  EXPECT_EQ(stand->FindChild("radio")->GetLayer(), Layer::kUI);
}

// Each kind of field in its short and long forms, at the edges of what it takes.
TEST_F(Templates, EachKindOfFieldReadsItsWrittenForms) {
  const auto read = [](const char* attributes) {
    const auto node = Template::Parse(fmt::format("<node><Gauge {}/></node>", attributes), "Gauge.xml")->Instantiate();
    return node->GetComponent<Gauge>();
  };
  // Short forms: 0x1f is 31, a single number fills every component of size and edge, and a colour
  // of three numbers gets full alpha. Labels split at the bar, so "a b" keeps its space, while
  // marks split at spaces and ignore extra ones.
  const auto low = read(R"(tilt="-128" span="0x1f" lit="TRUE" fine="0.25" size="3" spot="1 2" edge="2" turn="0 90 0"
                           shade="0 0 1" frame="1 2 3 4" fade="0 0, 1 2" mood="wild" spare="4" labels="a b|c"
                           marks=" 1 2  3 ")");
  EXPECT_EQ(low->tilt, -128);
  EXPECT_EQ(low->span, 31);
  EXPECT_TRUE(low->lit);
  EXPECT_EQ(low->fine, 0.25);
  EXPECT_EQ(low->size, Vec2(3, 3));
  EXPECT_EQ(low->spot, Vec3(1, 2, 9)) << "of two numbers, z keeps its default";
  EXPECT_EQ(low->edge, Vec4(2));
  // The angles are degrees: 90 about the y axis turns forward into right.
  EXPECT_TRUE(Approximately(low->turn * kForward, kRight));
  EXPECT_EQ(low->shade, (Color{0, 0, 1, 1}));
  EXPECT_TRUE(low->frame.x == 1 && low->frame.y == 2 && low->frame.width == 3 && low->frame.height == 4);
  EXPECT_EQ(low->fade.Keys().size(), 2u);
  EXPECT_EQ(low->fade.Evaluate(1), 2);
  EXPECT_EQ(low->mood, Mood::Wild);
  EXPECT_EQ(low->spare, 4);
  EXPECT_THAT(low->labels, testing::ElementsAre("a b", "c"));
  EXPECT_THAT(low->marks, testing::ElementsAre(1, 2, 3));

  // 127 and 65535 are the largest values that their types hold. The spare is not written and so
  // stays empty, and an empty string gives an empty list rather than a list of one empty item.
  const auto high = read(R"(tilt="127" span="65535" lit="false" size="1 2" spot="4" edge="1 2 3 4" shade="0 0 1 0.5"
                            mood="1" labels="" marks="")");
  EXPECT_EQ(high->tilt, 127);
  EXPECT_EQ(high->span, 65535);
  EXPECT_FALSE(high->lit);
  EXPECT_EQ(high->size, Vec2(1, 2));
  EXPECT_EQ(high->spot, Vec3(4));
  EXPECT_EQ(high->edge, Vec4(1, 2, 3, 4));
  EXPECT_EQ(high->shade, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(high->mood, Mood::Wild);
  EXPECT_FALSE(high->spare);
  EXPECT_TRUE(high->labels.IsEmpty() && high->marks.IsEmpty());
  EXPECT_THAT([] { Template::Parse("<node><Gauge><loose x='1'/></Gauge></node>", "Loose.xml"); },
              testing::ThrowsMessage<Fault>(testing::HasSubstr("is not registered with RECORD")));
}

// A reference binds to the element of its id in the smallest tree around it that has one, the shallowest there; it
// may name its own node, or nothing.
TEST_F(Templates, AReferenceBindsToTheNearestOfItsId) {
  // The panel's Radio leaves its knob to be bound by id. The search starts in the panel's own
  // tree, so "far" is never considered, and there "near" at depth one beats "deeper" at depth two,
  // although "deeper" is written first. The id "spare" is absent from the tree of "second", so
  // that search widens to the panel. The path "#panel/OnTurn" goes by id and leads to the node
  // named "tuned", not to the one whose name is "panel".
  const Ref<Node> root = Template::Parse(R"(
    <node>
      <node id="knob" name="far"><Knob/></node>
      <node name="panel">
        <Radio enabled="false" source="Panel.xml:3"/>
        <node name="deep"><node id="knob" name="deeper"><Knob/></node></node>
        <node id="knob" name="near"><Knob turned="#panel/OnTurn"/><Knob id="spare"/></node>
        <node name="second"><Radio knob="#spare"/></node>
        <node id="panel" name="tuned" rotate="0 90 0" scale="2" active="false"><Radio knob="." owner="none"/>
          <Knob/><node id="owner"/></node>
      </node>
    </node>)",
                                         "Near.xml")
                             ->Instantiate();
  const Ref<Node> panel = root->FindChild("panel");
  const auto radio = panel->GetComponent<Radio>();
  EXPECT_TRUE(radio->knob->GetNode() == panel->FindChild("near"));
  const auto near = panel->FindChild("near")->GetComponents<Knob>();
  EXPECT_TRUE(radio->knob == near[0]) << "a node's id stands for its first component of the kind";
  EXPECT_TRUE(panel->FindChild("second")->GetComponent<Radio>()->knob == near[1]) << "a component's id for itself";
  EXPECT_FALSE(radio->IsEnabled());
  const Ref<Node> tuned = panel->FindChild("tuned");
  const auto own = tuned->GetComponent<Radio>();
  EXPECT_TRUE(own->knob->GetNode() == tuned);
  EXPECT_FALSE(own->owner) << "written as none, it does not bind by id";
  EXPECT_TRUE(Approximately(tuned->Forward(), kRight));
  EXPECT_EQ(tuned->LocalScale(), Vec3(2));
  EXPECT_FALSE(tuned->IsActiveSelf());

  // A handler's path leads to the node whose components, or those above it, have the handler.
  radio->knob->Turn();
  // This radio sits on the node named "panel" and must not be called. The one on "tuned" is, even
  // though its node is inactive.
  EXPECT_FALSE(radio->lastTurned);
  EXPECT_TRUE(own->lastTurned == panel->FindChild("near"));
}

// An element fills in the component of its class that the node has already, once; the next one of that class adds
// another.
TEST_F(Templates, EachElementOfAComponentFillsInOneOfItsOwn) {
  // The with attribute adds one Radio and one Knob. The first Knob element fills in that knob, the
  // second finds it used and adds another, and the Radio element fills in the radio: two knobs,
  // one radio.
  const Ref<Node> node =
      Template::Parse("<node id='knob' with='Radio Knob'><Knob turned='OnTurn'/><Knob/><Radio volume='7'/></node>",
                      "Two.xml")
          ->Instantiate();
  const auto knobs = node->GetComponents<Knob>();
  ASSERT_EQ(knobs.Count(), 2);
  EXPECT_TRUE(knobs[0]->turned);
  EXPECT_FALSE(knobs[1]->turned);
  EXPECT_EQ(node->GetComponents<Radio>().Count(), 1);
  EXPECT_EQ(node->GetComponent<Radio>()->volume, 7);
}

// A handler is called by name on each component that has it, its class's or a base's; one that fails costs a line.
TEST_F(Templates, AHandlerIsCalledByNameOnEachComponentThatHasIt) {
  const Ref<Node> node = Node::Create("panel");
  const auto radio = node->AddComponent<Radio>();
  const auto loud = node->AddComponent<LoudRadio>();
  const auto knob = node->AddComponent<Knob>();
  // The result says whether some component had the handler. The sender is a component, and both
  // radios receive its node.
  EXPECT_TRUE(node->CallHandler("OnTurn", knob.Get()));
  EXPECT_TRUE(radio->lastTurned == node && loud->lastTurned == node);
  EXPECT_FALSE(node->CallHandler("OnPress"));
  EXPECT_FALSE(Handler::Find(nullptr, "OnTurn"));
  // Given a component, the lookup stays with it: the radios beside the knob have OnTurn, but the
  // knob does not.
  EXPECT_FALSE(Handler::Find(knob, "OnTurn"));

  const auto fuse = node->AddComponent<Fuse>();
  // Still true, because the handler was found and called. Its failure goes to the log under the
  // handler's name instead of reaching the caller.
  EXPECT_TRUE(node->CallHandler("Blow"));
  EXPECT_TRUE(Logged("Blow: the fuse blew"));
  EXPECT_EQ(fuse->blown, 1);
  fuse->DestroyComponent();
  // The info is borrowed from a handler that does exist, so only the destroyed component can make
  // this one empty. Calling it must then do nothing.
  const Handler gone{fuse, Handler::Find(radio, "OnTurn").info};
  EXPECT_FALSE(gone);
  gone();
}

// A template that the packer put together names, in a refusal, the file and line that each part came from.
TEST_F(Templates, ARefusalNamesTheSourceThatThePackerWroteDown) {
  // A source attribute replaces the parsed file and line for its element and for what lies inside:
  // the fault in the Radio is reported at its node's Cell.xml:7. Where sources nest, the innermost
  // counts, so the bad position is reported at Icon.xml:2. Without one, the name given to Parse
  // and the counted line are used.
  const std::pair<const char*, const char*> cases[] = {
      {"<node source='Bag/Cell.xml:7'><Radio volume='loud'/></node>", "Bag/Cell.xml:7: volume: "},
      {"<node source='Bag/Cell.xml:7'><node source='Bag/Icon.xml:2'><node at='x'/></node></node>",
       "Bag/Icon.xml:2: at: "},
      {"<node><Radio pages='x'/></node>", "Bad.xml:1: pages: must be written as an element"},
      {"<node><node colour='red'/></node>", "Bad.xml:1: colour: a node has no such attribute"},
      {"<node>\n<node>words</node></node>", "Bad.xml:2: stray text"},
      {"<node><Radio>words</Radio></node>", "Bad.xml:1: stray text"},
      {"<page/>", "Bad.xml:1: a template is one <node>"},
      {"<node from='radio' defer='true'/>", "Bad.xml:1: defer: only a copy of another template inside this one"},
      {"<node>\n\n<Knob turned='#nobody/OnTurn'/></node>", "Bad.xml:3: turned: no element has the id"},
  };
  for (const auto& [xml, reason] : cases) {
    EXPECT_THAT([&] { Template::Parse(xml, "Bad.xml"); }, testing::ThrowsMessage<Fault>(testing::StartsWith(reason)))
        << xml;
  }
}

// What a template writes for a reference, as an attribute or as an element, stands in place of the elements that have
// the field's name as their id.
TEST_F(Templates, AWrittenReferenceIsNotBoundById) {
  // The attribute separates references by spaces, the element form gives each its own item. If
  // binding by id still took place, the node with the id "lamps" would turn up in the list.
  const char* const written[] = {R"(<Radio lamps="#knob #knob/cap"/>)",
                                 R"(<Radio><lamps><item>#knob</item><item>#knob/cap</item></lamps></Radio>)"};
  for (const char* radio : written) {
    const std::string xml = fmt::format(R"(
      <node>{}
        <node id="knob"><Knob/><node name="cap"/></node>
        <node id="lamps"/>
      </node>)",
                                        radio);
    const Ref<Node> node = Template::Parse(xml, "Written.xml")->Instantiate();
    const Ref<Node> knob = node->FindChild("knob");
    EXPECT_THAT(node->GetComponent<Radio>()->lamps, testing::ElementsAre(knob, knob->FindChild("cap"))) << radio;
  }
}

// Files as a bundle holds them: each with the keys that it was found to refer to.
class Shelf : public AssetSource, public ReferencingSource {
 public:
  // Putting a key again replaces the file and its references. The references are taken as given,
  // not read from the contents, so a test has to list them itself.
  void Put(const std::string& key, std::string path, std::string contents, std::vector<std::string> references = {}) {
    m_files.insert_or_assign(key, std::pair(AssetFile(std::move(path), std::move(contents)), std::move(references)));
  }
  // Keys are compared exactly, without folding case. A key that was not put gives nothing rather
  // than a fault.
  std::optional<AssetFile> Read(const std::string& key) const override {
    const auto found = m_files.find(key);
    return found == m_files.end() ? std::nullopt : std::optional(found->second.first);
  }
  std::vector<std::string> ReferencesOf(const std::string& key) const override {
    const auto found = m_files.find(key);
    return found == m_files.end() ? std::vector<std::string>() : found->second.second;
  }

 private:
  std::map<std::string, std::pair<AssetFile, std::vector<std::string>>> m_files;
};

TEST_F(Templates, ADeferredCopyIsMadeWhenItsNodeIsFirstShown) {
  const auto files = New<Shelf>();
  files->Put("radio", "Radio.xml", kRadio);
  // The cabinet nests the radio without deferring it, so showing the room's node has to bring in
  // two templates, one through the other.
  files->Put("cabinet", "Cabinet.xml", R"(<node><node from="radio" name="inside" at="3 4"/></node>)", {"radio"});
  files->Put("marker", "Marker.xml", R"(<node layer="Ground" active="false"/>)");
  files->Put("room", "Room.xml", R"(
    <node layer="UI">
      <node id="later" from="cabinet" defer="true" active="false" at="5 6"/>
      <node id="marked" from="marker" defer="true" active="false"/>
    </node>)",
             {"cabinet", "marker"});
  Assets::Mount(files);
  const auto room = As<Template>(Assets::Find("room"));
  ASSERT_TRUE(room);
  EXPECT_THAT(Assets::ReferencesOf("room"), testing::ElementsAre("cabinet", "marker"));
  // Loading the room must not load what it defers: neither the cabinet nor, through it, the radio.
  EXPECT_FALSE(Assets::IsLoaded("cabinet"));
  EXPECT_FALSE(Assets::IsLoaded("radio"));
  // The copy is made after the files' bundle is gone.
  Assets::Unmount(files);

  const Ref<Node> node = room->Instantiate();
  const Ref<Node> later = node->FindChild("later");
  // The node itself exists at once and can be found. Only the cabinet's tree is still to come, and
  // instantiating the room has not loaded it either.
  EXPECT_EQ(later->ChildCount(), 0);
  EXPECT_FALSE(Assets::IsLoaded("cabinet"));

  later->SetActive(true);
  ASSERT_EQ(later->ChildCount(), 1);
  const Ref<Node> cabinet = later->Child(0);
  // The copy becomes a child of the deferred node. The written position 5 6 stays on that node, so
  // the copy sits at zero; applied to both, it would count twice.
  EXPECT_EQ(cabinet->LocalPosition(), kZero);
  EXPECT_EQ(later->LocalPosition(), Vec3(5, 6, 0));
  EXPECT_EQ(cabinet->GetLayer(), Layer::kUI);
  const Ref<Node> marked = node->FindChild("marked");
  marked->SetActive(true);
  ASSERT_EQ(marked->ChildCount(), 1);
  EXPECT_EQ(marked->Child(0)->GetLayer(), Layer::kGround) << "a copy with a layer of its own keeps it";
  // The marker's own root is written as inactive, yet its copy comes out active.
  EXPECT_TRUE(marked->Child(0)->IsActiveSelf()) << "the copy is shown with its node";
  const auto radio = cabinet->FindChild("inside")->GetComponent<Radio>();
  ASSERT_TRUE(radio);
  EXPECT_TRUE(radio->IsShown() && radio->knob->Parent() == radio->GetNode());

  // Made once: hidden and shown again, or copied with the copy in it, it stays one.
  later->SetActive(false);
  later->SetActive(true);
  // This copies a tree whose deferred part has already been made. The new node gets the existing
  // child copied and must not add a second when it is shown.
  const Ref<Node> again = node->Instantiate();
  EXPECT_EQ(later->ChildCount(), 1);
  EXPECT_EQ(again->FindChild("later")->ChildCount(), 1);
}

// A deferred copy of a template that is gone by the time its node is shown is named, once, and left out.
TEST_F(Templates, ADeferredCopyOfATemplateThatIsGoneIsLeftOut) {
  Assets::Add("Lamp", Template::Parse("<node/>", "Lamp.xml"));
  // Lamp has to be registered at this point, since parsing refuses even a deferred copy of a
  // template that does not exist. It is forgotten only afterwards.
  const auto room =
      Template::Parse("<node><node id='lamp' from='Lamp' defer='true' active='false'/></node>", "Room.xml");
  Assets::Forget("Lamp");
  const Ref<Node> lamp = room->Instantiate()->FindChild("lamp");
  lamp->SetActive(true);
  EXPECT_TRUE(Logged("there is no Template at \"Lamp\""));
  EXPECT_EQ(lamp->ChildCount(), 0);
  lamp->SetActive(false);
  // Showing the node a second time must not bring up a copy or a fault either.
  lamp->SetActive(true);
  EXPECT_EQ(lamp->ChildCount(), 0);
}

// A description in XML reads its values as a template does, and names file and line in what it refuses.
TEST_F(Templates, ADescriptionInXmlReadsItsValuesAsATemplateDoes) {
  const XmlElement clip = XmlElement::Parse(
      "<clip name='wave' speed='2' tags='high, low tide' counts='1, 2 3' at='1 2'>\n<track "
      "bone='arm'/>words<key/></clip>",
      "Clip.xml");
  EXPECT_EQ(clip.Name(), "clip");
  EXPECT_THAT(clip.AttributeNames(), testing::ElementsAre("name", "speed", "tags", "counts", "at"));
  EXPECT_TRUE(clip.Has("speed") && !clip.Has("speeds"));
  EXPECT_EQ(clip.Get<float>("speed"), 2);
  // A default makes an attribute optional; without one, a missing attribute is refused, as
  // "length" is below.
  EXPECT_EQ(clip.Get<int>("loops", 3), 3);
  EXPECT_EQ(clip.Get<Vec2>("at"), Vec2(1, 2));
  EXPECT_THAT(clip.Get<List<std::string>>("tags"), testing::ElementsAre("high", "low tide"));
  EXPECT_THAT(clip.Get<List<int>>("counts"), testing::ElementsAre(1, 2, 3));
  const std::vector<XmlElement> children = clip.Children();
  // The loose words between the two elements are passed over here, whereas a template refuses
  // stray text.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[1].Name(), "key");
  EXPECT_EQ(children[0].Location(), "Clip.xml:2");
  EXPECT_EQ(children[0].ToXml(), R"(<track bone="arm"/>)");
  clip.AllowOnly("name speed tags counts at");

  // Nodes, handlers and records mean something only within a template, so asking a plain element
  // for one is refused whatever its text says.
  const std::pair<std::function<void()>, const char*> refusals[] = {
      {[&] { clip.AllowOnly("name speed tags at"); }, "Clip.xml:1: <clip> has no attribute \"counts\""},
      {[&] { clip.Get<int>("name"); }, "Clip.xml:1: name: \"wave\" is not a whole number"},
      {[&] { clip.Get<float>("length"); }, "Clip.xml:1: <clip> needs \"length\""},
      {[&] { clip.Get<Ref<Node>>("name"); }, "Clip.xml:1: name: there are no nodes here"},
      {[&] { clip.Get<Handler>("name"); }, "Clip.xml:1: name: there are no handlers here"},
      {[&] { clip.Get<Page>("name"); }, "Clip.xml:1: name: only a template can hold a record"},
      {[] { XmlElement::Parse("<clip>\n<key></clip>", "Bad.xml"); }, "Bad.xml:2: "},
  };
  for (const auto& [read, reason] : refusals) {
    EXPECT_THAT(read, testing::ThrowsMessage<Fault>(testing::StartsWith(reason))) << reason;
  }
}

TEST_F(Templates, AMalformedOneNamesFileAndLine) {
  Assets::Add("Radio", Template::Parse(kRadio, "Radio.xml"));
  std::string deep;
  // Each pass wraps the string once more, giving 5000 nested nodes.
  for (int i = 0; i < 5000; ++i) deep = "<node>" + deep + "</node>";
  // Edits reach into a copy as deep as it goes, and count towards the depth like the nodes they stand for.
  std::string chain;
  for (int i = 0; i < 50; ++i) chain = "<node id='n'>" + chain + "</node>";
  Assets::Add("Chain", Template::Parse("<node>" + chain + "</node>", "Chain.xml"));
  std::string deepEdits;
  for (int i = 0; i < 55; ++i) deepEdits = "<node>" + deepEdits + "</node>";
  // Each edit steps one node further into the chain, so 50 of them reach its innermost node and
  // the 55 new nodes go below that. Together they make 105 levels, which is refused, while the
  // chain's own 51 nodes parse without complaint.
  for (int i = 0; i < 50; ++i) deepEdits = "<edit path='n'>" + deepEdits + "</edit>";
  // Many values sit one step past a limit: 128 and -129 for the signed byte, -1 and 65536 for the
  // unsigned field, where 0x10000 is 65536 again in hexadecimal. A volume of 4000000000 is a whole
  // number but too large for an int. An item with no body fails like a component's reference, so
  // records are held to the same rule.
  const std::pair<std::string, const char*> cases[] = {
      {"<node></nod>", "mismatch"},
      {"<Wireless/>", "no component \"Wireless\""},
      {"<node with='Radio'/>", "knob: no element has this id"},
      {"<Radio knob='#nobody'/>", "no element has the id \"nobody\""},
      {"<Radio knob='#nobody/cap'/>", "no element has the id \"nobody\""},
      {"<Radio knob='#knob/lid'/><node id='knob'/>", "\"knob\" has no child \"lid\""},
      {"<Radio><pages><item title='One'/></pages></Radio><node id='knob'><Knob/></node>",
       "body: no element has this id"},
      {"<Radio knob='.'/>", "has no Knob"},
      {"<Radio volume='loud'/>", "not a whole number"},
      {"<Radio volume='4000000000'/>", "not a whole number"},
      {"<Radio mood='Sad'/>", "one of Calm, Wild"},
      {"<Radio bass='1'/>", "no such field"},
      {"<Knob turned='OnTurn'/>", "handler \"OnTurn\""},
      {"<node at='1 2 3 4'/>", "wrong count"},
      {"<node at=''/>", "wrong count"},
      {"<node at='1 x'/>", "made of numbers"},
      {"<Gauge tilt='128'/>", "whole number that fits"},
      {"<Gauge tilt='-129'/>", "whole number that fits"},
      {"<Gauge span='-1'/>", "whole number that fits"},
      {"<Gauge span='65536'/>", "whole number that fits"},
      {"<Gauge span='0x10000'/>", "whole number that fits"},
      {"<Gauge lit='yes'/>", "true or false"},
      {"<Gauge fine='fine'/>", "is not a number"},
      {"<Gauge size='1 2 3'/>", "wrong count"},
      {"<Gauge edge='1 2'/>", "wrong count"},
      {"<Gauge edge='1 2 3 4 5'/>", "wrong count"},
      {"<Gauge turn='0 90'/>", "wrong count"},
      {"<Gauge shade='0 0'/>", "wrong count"},
      {"<Gauge shade='1 1 1 1 1'/>", "wrong count"},
      {"<Gauge shade='#zz'/>", "not a colour"},
      {"<Gauge frame='1 2 3'/>", "wrong count"},
      {"<Gauge fade='0'/>", "not a curve"},
      {"<node layer='32'/>", "not a layer"},
      {"<node from='Nowhere'/>", "no usable template"},
      {"<node from='Nowhere' defer='true'/>", "no usable template"},
      {"<node defer='true'/>", "only a copy"},
      {"<node from='radio' defer='true'><edit path='knob'/></node>", "cannot be edited"},
      {"<node from='radio' defer='maybe'/>", "defer"},
      {"<node from='radio'><edit path='dial'/></node>", "no \"dial\" to edit"},
      {deep, "too deeply"},
      {"<node from='chain'>" + deepEdits + "</node>", "too deeply"},
  };
  for (const auto& [element, reason] : cases) {
    const std::string xml = "<node>\n" + element + "\n</node>";
    EXPECT_THAT(
        [&] { Template::Parse(xml, "Bad.xml"); },
        testing::ThrowsMessage<Fault>(testing::AllOf(testing::StartsWith("Bad.xml:2: "), testing::HasSubstr(reason))));
  }
  // Once both registered templates are dropped, any root still in the inert scene would have been
  // left behind by one of the refused parses.
  Assets::Forget("Radio");
  Assets::Forget("Chain");
  EXPECT_THAT(Scene::Inert().Roots(), testing::IsEmpty());
}

TEST_F(Templates, AMissingAssetIsReportedOnce) {
  // The two spellings stand for one key, so the second request repeats the first. The message
  // expected below has the spelling that was asked for first.
  EXPECT_FALSE(Assets::Load<Template>("Docs/Lost"));
  EXPECT_FALSE(Assets::Load<Template>("docs/lost"));
  EXPECT_TRUE(Logged("no Template at \"Docs/Lost\""));
}

}  // namespace
}  // namespace kelm

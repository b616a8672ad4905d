/*
 * Turns template XML into a tree of nodes and components. Reader goes over the elements once,
 * building nodes, adding components and noting ids, while each component's elements are put aside
 * in m_pending. A second round reads the fields through Value, which presents an attribute, an
 * element or a set of found targets to the field readers in one form. References that were not
 * written are then bound by id, and whatever does not fit ends in Refuse, which reports the place
 * and throws the tree away.
 */
#include "engine/scene/TemplateReader.h"

#include <pugixml.hpp>

#include "base/Dict.h"
#include "base/Text.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/DeferredCopy.h"
#include "engine/scene/KeptAssets.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace kelm {
namespace {

// Bounds the recursion of BuildNode and FillNode. The root has depth 0, so depth 100 is still read
// and 101 is refused.
constexpr int kMaxDepth = 100;

std::vector<std::string> Words(std::string_view text) { return SplitAny(text, " \t\r\n", EmptyPieces::Drop); }

bool IsElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// An element with an id.
struct Target {
  Node* node;
  Component* component;  // Null if the id is the node's.
};

// Builds all nodes and components first, and reads the fields once everything that they can refer to exists.
class Reader {
 public:
  // The text and the file name are not copied, so both must outlive the reader. They are needed to
  // the end, since Location counts lines in the text.
  Reader(std::string_view xml, const std::string& fileName, Ref<Node> root)
      : m_xml(xml), m_fileName(fileName), m_root(std::move(root)) {}
  ~Reader() {
    // Reached with a root only if reading threw: a half-built tree is destroyed, and so is a root
    // that the caller gave.
    if (m_root) m_root->Destroy();
  }

  Ref<Node> Read();

  // Those with that id in the smallest tree around `from` that has any.
  std::vector<Target> Nearest(const std::string& id, Node& from) const;
  // Reads the fields that `element` writes and, if `bindRest`, binds the references that it does not.
  void ReadFields(void* object, std::span<const FieldInfo> fields, pugi::xml_node element, Node& node, bool bindRest);
  [[noreturn]] void Refuse(pugi::xml_node element, std::string_view reason) const;

 private:
  struct Pending {
    pugi::xml_node element;
    bool isNew;                          // Not copied from another template, where it was bound already.
    std::vector<pugi::xml_node> values;  // The elements that write its fields.
  };

  void BuildNode(pugi::xml_node element, Node* parent, int depth);
  void FillNode(pugi::xml_node element, Node& node, int depth);
  void ReadNodeAttribute(pugi::xml_node element, pugi::xml_attribute attribute, Node& node);
  Component& AddComponent(pugi::xml_node element, const std::string& className, Node& node);
  void NoteIds(pugi::xml_node element, Target target);
  void ReadComponent(Component& component, const Pending& pending);
  // Its own fields and those of its bases.
  const std::vector<FieldInfo>& FieldsOf(const Component& component);
  void BindById(void* object, const FieldInfo& field, pugi::xml_node element, Node& node);
  std::string Location(ptrdiff_t offset) const;

  std::string_view m_xml;
  const std::string& m_fileName;
  pugi::xml_document m_document;
  Ref<Node> m_root;
  // The same id may occur many times, as in copied rows of a list, so each has all its targets in
  // the order of reading.
  std::map<std::string, std::vector<Target>, std::less<>> m_ids;
  Dict<Component*, Pending> m_pending;
  std::unordered_map<const ComponentType*, std::vector<FieldInfo>> m_fields;
};

// A value is an attribute's text, an element, or the elements that a field's name is the id of.
class Value : public FieldReader {
 public:
  // `owner` is the element that errors point to, and `field` the name they begin with. The With
  // methods return a copy that holds one form of the value.
  Value(Reader& reader, pugi::xml_node owner, std::string_view field, Node& node)
      : m_reader(reader), m_owner(owner), m_field(field), m_node(node) {}

  Value WithText(std::string text) const {
    Value value(m_reader, m_owner, m_field, m_node);
    value.m_text = std::move(text);
    return value;
  }
  Value WithElement(pugi::xml_node element) const {
    // The element's text is kept too, so <text>Bag</text> reads the same as text="Bag".
    Value value = WithText(element.text().get());
    value.m_owner = value.m_element = element;
    return value;
  }
  Value WithTargets(std::vector<Target> targets) const {
    Value value = WithText({});
    value.m_targets = std::move(targets);
    return value;
  }

  std::string Text() const override { return m_text; }

  // Items come from the bound targets, then from child elements or, if there are none, from the
  // text. With `wordItems`, "#first #second/Inner" gives two items at the space; otherwise the
  // text is cut at "|", so that items may contain spaces. Empty text gives no items.
  void ForEachItem(bool wordItems, const std::function<void(FieldReader&)>& read) override {
    const auto readItem = [&](Value item) { read(item); };
    for (const Target& target : m_targets) readItem(WithTargets({target}));
    if (m_element.find_child(&IsElement)) {
      for (const pugi::xml_node item : m_element.children()) {
        if (IsElement(item)) readItem(WithElement(item));
      }
    } else if (!m_text.empty()) {
      for (const std::string& piece : wordItems ? Words(m_text) : Split(m_text, '|')) readItem(WithText(piece));
    }
  }

  void ReadRecord(void* record, std::span<const FieldInfo> fields) override {
    // A record has named fields of its own, which plain text or an attribute cannot hold.
    if (!m_element) Refuse("must be written as an element");
    m_reader.ReadFields(record, fields, m_element, m_node, true);
  }

  Object* Reference(bool (*fits)(const Object*), const std::type_info& wanted) override {
    // Only a written "none" means null here. A name that leads nowhere is refused instead.
    if (m_targets.empty() && m_text == "none") return nullptr;
    const Target target = m_targets.empty() ? Resolve(m_text) : Shallowest(m_targets);
    if (fits(target.component)) return target.component;
    if (fits(target.node)) return target.node;
    // A reference may name a node and yet want a component, so the first one on that node that
    // fits is taken.
    for (const auto& component : target.node->RawComponents()) {
      if (fits(component.get())) return component.get();
    }
    Refuse(fmt::format("\"{}\" has no {}", target.node->Name(), TypeName(wanted)));
  }

  Handler BoundHandler() override {
    if (m_text.empty()) return {};
    const size_t slash = m_text.rfind('/');
    // In "#bag/Close" the last slash is at 4, so the name is "Close" and the search starts at
    // "#bag". Without a slash, npos + 1 wraps to 0 and the whole text is the name.
    const std::string name = m_text.substr(slash + 1);
    // Starts at the named node, or at this one, and climbs to the root; the first component with
    // such a handler wins.
    for (Node* node = slash == m_text.npos ? &m_node : Resolve(m_text.substr(0, slash)).node; node;
         node = node->RawParent()) {
      for (const auto& component : node->RawComponents()) {
        if (const Handler handler = Handler::Find(component.get(), name)) return handler;
      }
    }
    Refuse(fmt::format("no component here or above has a handler \"{}\"", name));
  }

  [[noreturn]] void Refuse(std::string_view reason) const override {
    m_reader.Refuse(m_owner, fmt::format("{}: {}", m_field, reason));
  }

 private:
  // The target with the fewest nodes above it, and among equals the one noted first. The list must
  // not be empty, which both callers check beforehand.
  static Target Shallowest(const std::vector<Target>& targets) {
    return std::ranges::min(targets, {}, [](const Target& target) {
      int depth = 0;
      for (const Node* node = target.node; node; node = node->RawParent()) ++depth;
      return depth;
    });
  }

  // "#id", "#id/path", a path from this node, or "." for this node.
  Target Resolve(const std::string& text) const {
    if (text == ".") return {&m_node};
    Target target{&m_node};
    std::string path = text;
    if (text.starts_with('#')) {
      // In "#bag/Inner" the slash is at 4: the id is the 3 characters from 1, "bag", and the path
      // starts at 5. In "#bag" the slash counts as 4, the text's end.
      const size_t slash = std::min(text.find('/'), text.size());
      const auto targets = m_reader.Nearest(text.substr(1, slash - 1), m_node);
      if (targets.empty()) Refuse(fmt::format("no element has the id \"{}\"", text.substr(1, slash - 1)));
      target = Shallowest(targets);
      // Without a path the target is returned as it was noted, with its component if the id was a
      // component's.
      if (slash == text.size()) return target;
      path = text.substr(slash + 1);
    }
    const Ref<Node> child = target.node->FindChild(path);
    if (!child) Refuse(fmt::format("\"{}\" has no child \"{}\"", target.node->Name(), path));
    // A path leads to a node, so the component stays null and Reference looks through the node's
    // own.
    return {child.Get()};
  }

  Reader& m_reader;
  pugi::xml_node m_owner;
  std::string_view m_field;
  Node& m_node;
  std::string m_text;
  pugi::xml_node m_element;
  std::vector<Target> m_targets;
};

// `result` goes in as the value that ReadField starts from and comes back as the one read. Callers
// pass what suits the attribute, such as the node's present position for "at".
template <class T>
T ReadAs(Value value, T result) {
  ReadField(value, result);
  return result;
}

// Whether an attribute or a child element of `element` is named after the field, with or without its prefixes.
bool Writes(pugi::xml_node element, std::string_view field) {
  const auto names = [field](const char* written) {
    // For the field "m_text" this tries "m_text", then "text", and stops there because no prefix
    // is left.
    for (std::string_view name = field;; name.remove_prefix(2)) {
      if (name == written) return true;
      if (!name.starts_with("m_")) return false;
    }
  };
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (names(attribute.name())) return true;
  }
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element && names(child.name())) return true;
  }
  return false;
}

Ref<Node> Reader::Read() {
  const auto parsed = m_document.load_buffer(m_xml.data(), m_xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) Fail("{}: {}", Location(parsed.offset), parsed.description());
  const pugi::xml_node root = m_document.document_element();
  if (root.name() != std::string_view("node")) Refuse(root, "a template is one <node>");
  if (m_root) {
    // A root that was given exists already, so it is only filled in; its id does not rename it,
    // though a `name` attribute does.
    FillNode(root, *m_root, 0);
  } else {
    BuildNode(root, nullptr, 0);
  }
  for (const auto& [component, pending] : m_pending) ReadComponent(*component, pending);
  // Emptying m_root hands the finished tree to the caller and keeps the destructor from destroying
  // it.
  return std::exchange(m_root, nullptr);
}

void Reader::BuildNode(pugi::xml_node element, Node* parent, int depth) {
  Ref<Node> node;
  const pugi::xml_attribute from = element.attribute("from");
  const pugi::xml_attribute defer = element.attribute("defer");
  if (defer && (!from || !parent)) Refuse(element, "defer: only a copy of another template inside this one can wait");
  // defer="false" falls through to an ordinary copy. The check above has made sure that there is a
  // parent to read the value with.
  if (defer && ReadAs(Value(*this, element, "defer", *parent).WithText(defer.value()), false)) {
    // The copy's nodes do not exist yet, so there would be nothing for child elements to edit.
    if (element.find_child(&IsElement)) Refuse(element, "a deferred copy cannot be edited");
    Ptr<AssetSource> kept = Assets::Keep(from.value());
    // Having no source is accepted as long as the template is loaded already.
    if (!kept && !Assets::IsLoaded(from.value())) {
      Refuse(element, fmt::format("there is no usable template \"{}\"", from.value()));
    }
    // Named after the file without folders or ending, so "UI/Prefab/Frame" gives "Frame".
    node = Node::Create(std::filesystem::path(from.value()).stem().string(), parent);
    node->AddComponent<DeferredCopy>()->Set(from.value(), std::move(kept));
  } else if (from) {
    const auto other = As<Template>(Assets::Find(from.value()));
    if (!other) Refuse(element, fmt::format("there is no usable template \"{}\"", from.value()));
    // The components in the copy do not enter m_pending, since their references were bound when
    // the other template was read.
    node = &TreeCopy::Make(*other->Root());
    node->SetParent(parent);
    // A copy with layers of its own inside, such as a map, keeps them below a parent that has none.
    const bool takesLayer = parent && parent->GetLayer() != Layer::kDefault && node->GetLayer() == Layer::kDefault;
    if (takesLayer) node->SetLayerOfTree(parent->GetLayer());
  } else {
    node = parent ? Node::Create({}, parent) : Scene::Inert().CreateRoot(std::filesystem::path(m_fileName).stem());
  }
  // Set before the node is filled, so that the destructor finds the tree if anything below is
  // refused.
  if (!parent) m_root = node;
  // The first of several ids is the name: "m_Title title" gives "m_Title". A `name` attribute is
  // read later, in FillNode, and so wins.
  if (const auto ids = Words(element.attribute("id").value()); !ids.empty()) node->SetName(ids.front());
  FillNode(element, *node, depth);
}

// Serves new nodes, copies, edited nodes and a given root alike. Attributes come before children,
// so components listed in `with` are there when a child element looks for one to fill in.
void Reader::FillNode(pugi::xml_node element, Node& node, int depth) {
  if (depth > kMaxDepth) Refuse(element, "nested too deeply");
  NoteIds(element, {&node});
  for (const pugi::xml_attribute attribute : element.attributes()) ReadNodeAttribute(element, attribute, node);

  // The components that an element of this call has filled in. If a copied node has one Label, the
  // first <Label> changes it and a second adds another, instead of overwriting the first.
  std::set<Component*> written;
  for (const pugi::xml_node child : element.children()) {
    if (!IsElement(child)) Refuse(element, "stray text");
    const std::string name = child.name();
    if (name == "node") {
      BuildNode(child, &node, depth + 1);
    } else if (name == "edit") {
      // An edit reaches into nodes that exist, mostly copied ones, and works on them as if they
      // were written here, ids included.
      const Ref<Node> edited = node.FindChild(child.attribute("path").value());
      if (!edited) Refuse(child, fmt::format("there is no \"{}\" to edit", child.attribute("path").value()));
      FillNode(child, *edited, depth + 1);
    } else {
      // Fills in a component that the node has already, unless an earlier element did.
      Component* component = node.GetComponent(name).Get();
      if (!component || written.contains(component)) component = &AddComponent(child, name, node);
      written.insert(component);
      // Does nothing for a component that AddComponent has just noted as new. One that came with a
      // copy is noted as not new, so that references left out keep what they were bound to.
      m_pending.TryAdd(component, {child, false});
      // Several edits may write to the same component; their elements pile up and are read in this
      // order.
      m_pending[component].values.push_back(child);
      NoteIds(child, {&node, component});
    }
  }
}

void Reader::ReadNodeAttribute(pugi::xml_node element, pugi::xml_attribute attribute, Node& node) {
  const std::string_view name = attribute.name();
  const Value value = Value(*this, element, name, node).WithText(attribute.value());
  if (name == "name") {
    node.SetName(attribute.value());
  } else if (name == "at") {
    node.SetLocalPosition(ReadAs(value, node.LocalPosition()));
  } else if (name == "rotate") {
    node.SetLocalRotation(ReadAs(value, kNoRotation));
  } else if (name == "scale") {
    node.SetLocalScale(ReadAs(value, kOne));
  } else if (name == "active") {
    node.SetActive(ReadAs(value, true));
  } else if (name == "layer") {
    const auto layer = Layer::Named(attribute.value());
    if (!layer) value.Refuse(fmt::format("\"{}\" is not a layer", attribute.value()));
    // Sets the layer on the whole tree, so on a copy it also covers the nodes that came with it.
    node.SetLayerOfTree(*layer);
  } else if (name == "with") {
    // These have no elements with values, so unless a child element fills them in, all their
    // references are bound by id.
    for (const std::string& className : Words(attribute.value())) AddComponent(element, className, node);
  } else if (name != "id" && name != "from" && name != "defer" && name != "path" && name != "source") {
    value.Refuse("a node has no such attribute");
  }
}

Component& Reader::AddComponent(pugi::xml_node element, const std::string& className, Node& node) {
  const ComponentType* type = ComponentType::Named(className);
  // A type that cannot be added to a node is refused just like an unknown name.
  if (!type || !type->addTo) Refuse(element, fmt::format("there is no component \"{}\"", className));
  Component& component = *type->addTo(node);
  m_pending.Add(&component, {element, true});
  return component;
}

void Reader::NoteIds(pugi::xml_node element, Target target) {
  const pugi::xml_attribute ids = element.attribute("id");
  if (!ids) return;
  // With id="m_Close close" the same target is found under either id.
  for (const std::string& id : Words(ids.value())) m_ids[id].push_back(target);
}

void Reader::ReadComponent(Component& component, const Pending& pending) {
  const std::vector<FieldInfo>& fields = FieldsOf(component);
  Node& node = component.OwnNode();
  for (pugi::xml_node element : pending.values) {
    if (const pugi::xml_attribute enabled = element.attribute("enabled")) {
      component.SetEnabled(ReadAs(Value(*this, element, "enabled", node).WithText(enabled.value()), true));
    }
    // Nothing is bound yet, since another of the component's elements may still write the
    // reference.
    ReadFields(&component, fields, element, node, false);
  }
  if (!pending.isNew) return;
  for (const FieldInfo& field : fields) {
    const auto writesIt = [&](pugi::xml_node element) { return Writes(element, field.name); };
    // A reference is bound by id only if none of the elements writes it, so a written "none" stays
    // null.
    if (field.isReference && std::ranges::none_of(pending.values, writesIt)) {
      BindById(&component, field, pending.element, node);
    }
  }
}

// The list is put together once per type and then reused. Adding other types to the map does not
// move it, so the returned reference stays valid.
const std::vector<FieldInfo>& Reader::FieldsOf(const Component& component) {
  const ComponentType* own = ComponentType::Of(component);
  const auto [found, isNew] = m_fields.try_emplace(own);
  if (isNew) {
    // Goes from the type itself up to its bases, so where a name occurs twice a search finds the
    // most derived field first.
    for (const ComponentType* type = own; type; type = type->Base()) {
      found->second.insert(found->second.end(), type->fields.begin(), type->fields.end());
    }
  }
  return found->second;
}

void Reader::ReadFields(void* object, std::span<const FieldInfo> fields, pugi::xml_node element, Node& node,
                        bool bindRest) {
  const auto read = [&](std::string_view name, Value value) {
    // The prefix of a private field may be left out.
    auto field = std::ranges::find(fields, name, &FieldInfo::name);
    // The exact name goes first: `text` means a field "text" if there is one, and "m_text" only
    // otherwise.
    if (field == fields.end()) {
      field = std::ranges::find_if(
          fields, [name](std::string_view own) { return own.starts_with("m_") && own.substr(2) == name; },
          &FieldInfo::name);
    }
    if (field != fields.end()) return field->read(object, value);
    // Checked after the fields, so a class may have a field with one of these names and it will be
    // read.
    if (name == "id" || name == "enabled" || name == "source") return;
    value.Refuse(fmt::format("<{}> has no such field", element.name()));
  };
  for (const pugi::xml_attribute attribute : element.attributes()) {
    read(attribute.name(), Value(*this, element, attribute.name(), node).WithText(attribute.value()));
  }
  for (const pugi::xml_node child : element.children()) {
    if (!IsElement(child)) Refuse(element, "stray text");
    read(child.name(), Value(*this, element, child.name(), node).WithElement(child));
  }
  if (!bindRest) return;
  for (const FieldInfo& field : fields) {
    // Records get their missing references here, since a record is written by a single element and
    // nothing later can add to it.
    if (field.isReference && !Writes(element, field.name)) BindById(object, field, element, node);
  }
}

// Only a reference binds by id.
void Reader::BindById(void* object, const FieldInfo& field, pugi::xml_node element, Node& node) {
  const std::vector<Target> targets = Nearest(std::string(field.name), node);
  Value value = Value(*this, element, field.name, node).WithTargets(targets);
  if (!targets.empty()) return field.read(object, value);
  // An optional field is left as it was, without a call to its reader.
  if (!field.isOptional) value.Refuse("no element has this id, and the field is not optional");
}

std::vector<Target> Reader::Nearest(const std::string& id, Node& from) const {
  const auto all = m_ids.find(id);
  std::vector<Target> found;
  if (all == m_ids.end()) return found;
  // Widens the search from `from` to its parent and on to the root, and stops at the first tree
  // with a match. If two rows each hold an "m_Icon", a component in one row gets its own row's
  // icon; one above both rows gets both, in the order of reading.
  for (Node* around = &from; around && found.empty(); around = around->RawParent()) {
    for (const Target& target : all->second) {
      if (target.node->IsWithin(around)) found.push_back(target);
    }
  }
  return found;
}

void Reader::Refuse(pugi::xml_node element, std::string_view reason) const {
  // Looks outward from the element, so the innermost `source` counts. Without any, the position in
  // the text is reported.
  for (pugi::xml_node outer = element; outer; outer = outer.parent()) {
    if (const pugi::xml_attribute source = outer.attribute("source")) Fail("{}: {}", source.value(), reason);
  }
  Fail("{}: {}", Location(element.offset_debug()), reason);
}

std::string Reader::Location(ptrdiff_t offset) const {
  return fmt::format("{}:{}", m_fileName,
                     1 + std::ranges::count(m_xml.substr(0, std::max<ptrdiff_t>(offset, 0)), '\n'));
}

}  // namespace

// Without a root, a new tree is built in the inert scene. A given root is filled in and returned,
// and must be counted as lost if this throws.
Ref<Node> ReadTemplate(std::string_view xml, const std::string& fileName, const Ref<Node>& root) {
  return Reader(xml, fileName, root).Read();
}

}  // namespace kelm

/*
 * Measures, arranges, builds and finally stacks a tree of elements. Wishes are gathered from the
 * children upwards, and Arrange then hands out places from the parent downwards, writing them into
 * the elements as numbers. Build relies on those numbers: it has Contents fill in the definition's
 * parts and arrange what lies inside, and then builds each node among them in turn. An included
 * template is measured by building it once, and its Footprint is kept by path in m_footprints.
 * Stack needs the finished nodes, so it comes last.
 */
#include "tools/pack/builders/templates/Expander.h"

#include <set>

#include "base/Text.h"
#include "engine/toolkit/Anchor.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/Theme.h"
#include "tools/pack/builders/templates/Formula.h"

namespace kelm {
namespace {

// Small enough for a window of a thousand nodes to stay clear of the next, and for a mark at -0.5 to cover a button.
constexpr float kDepthStep = 0.02f;
constexpr int kMaxNesting = 100;

// These are accepted on any element, and Build copies them to the finished node unless they are
// empty.
const std::set<std::string> kNodeAttributes = {"id",    "name", "at",   "rotate", "scale", "active",
                                               "layer", "with", "from", "defer",  "path",  "depth"};
// These are accepted on any element too, but are used up by the arranging and not copied to the
// node. One of them on a plain node is enough for UsesShortElements.
const std::set<std::string> kLayoutAttributes = {"size", "pivot",   "anchor", "layout",
                                                 "gap",  "columns", "align",  "padding"};

std::string PairText(Vec2 pair) { return NumberText(pair.x) + ' ' + NumberText(pair.y); }

// Keeps a z that is written.
void SetPosition(Markup& element, Vec2 position) {
  const std::vector<float> written = element.Numbers("at");
  element.attributes["at"] = PairText(position) + (written.size() > 2 ? ' ' + NumberText(written[2]) : "");
}

Vec2 PositionOf(const Markup& element) {
  const std::vector<float> written = element.Numbers("at");
  if (written.size() == 1 || written.size() > 3) element.Refuse("at: must be two or three numbers");
  return written.empty() ? Vec2(0) : Vec2(written[0], written[1]);
}

// One word stands for both axes.
std::string SizeWord(std::string_view size, int axis) {
  const std::vector<std::string> words = WordsOf(size);
  return words.empty() ? "auto" : axis == 0 ? words.front() : words.back();
}

// An estimate, since laying out must not wait for the fonts: a text in a row needs only about the right room.
float TextWidth(std::string_view text, float fontSize) {
  // "AB i" comes to 0.74 + 0.74 + 0.32 + 0.32 = 2.12 ems, which at a font size of 20 is 42.4,
  // rounded up to 43.
  float ems = 0;
  for (const char32_t letter : ToCodePoints(text)) {
    const bool narrow = std::u32string_view(U" .,:;!'|ijltfrI").find(letter) != std::u32string_view::npos;
    const bool broad = (letter >= 'A' && letter <= 'Z') || letter == 'm' || letter == 'w' || letter == '%';
    ems += letter >= 0x2e80 ? 1 : narrow ? 0.32f : broad ? 0.74f : 0.59f;
  }
  return std::ceil(ems * fontSize);
}

// Makes the element's measures available to the formulas in its definition's parts. Positions
// count from the pivot: a size of 200 by 100 with the pivot 0.5 0 gives left -100, right 100,
// bottom 0 and top 100.
void AddGeometry(Markup& scope, const Rect& box, Vec2 pivot, Vec2 content) {
  // The last two number the nine points of a 3 by 3 grid, one counting rows from the bottom and
  // the other from the top. The pivot 0 1, top left, gives spriteAnchor 6 and widgetPivot 0; the
  // centre gives 4 for both.
  const std::pair<const char*, float> measures[] = {{"w", box.width},
                                                    {"h", box.height},
                                                    {"x", box.Center().x},
                                                    {"y", box.Center().y},
                                                    {"left", box.x},
                                                    {"right", box.Max().x},
                                                    {"bottom", box.y},
                                                    {"top", box.Max().y},
                                                    {"contentW", content.x},
                                                    {"contentH", content.y},
                                                    {"spriteAnchor", 2 * pivot.x + 6 * pivot.y},
                                                    {"widgetPivot", 2 * pivot.x + 6 * (1 - pivot.y)}};
  for (const auto& [name, value] : measures) scope.attributes[name] = NumberText(value);
}

// A definition's parts for one use of it, which takes the blame for them. An attribute that comes out empty is dropped.
std::vector<Markup> FillParts(const std::vector<Markup>& parts, const Markup& scope) {
  std::vector<Markup> filled;
  for (Markup part : parts) {
    // Conditions are taken out before the attributes are filled, so they are judged as written and
    // do not end up on the part.
    if (part.Has("if") && !Formula::Holds(part.Take("if"), scope)) continue;
    if (part.Has("unless") && Formula::Holds(part.Take("unless"), scope)) continue;
    for (auto& [name, value] : part.attributes) value = Formula::Fill(value, scope);
    std::erase_if(part.attributes, [](const auto& attribute) { return attribute.second.empty(); });
    // Comes after the filling, so that the class may itself be a formula.
    if (part.tag == "component") part.tag = part.Take("class");
    part.text = Formula::Fill(part.text, scope);
    part.origin = scope.origin;
    part.children = FillParts(part.children, scope);
    filled.push_back(std::move(part));
  }
  return filled;
}

// The list that holds <children/>, if any does.
std::vector<Markup>* HolderOfSlot(std::vector<Markup>& parts) {
  for (Markup& part : parts) {
    if (part.tag == "children") return &parts;
    if (std::vector<Markup>* holder = HolderOfSlot(part.children)) return holder;
  }
  return nullptr;
}

// A component that is written again adds to the first of its class.
void AddOrMerge(std::vector<Markup>& elements, Markup component) {
  const auto first = std::ranges::find(elements, component.tag, &Markup::tag);
  if (first == elements.end()) return elements.push_back(std::move(component));
  // Only names that the new component lacks are taken over, so its own values win, while the
  // earlier children stay in front.
  component.attributes.merge(first->attributes);
  component.children.insert(component.children.begin(), first->children.begin(), first->children.end());
  *first = std::move(component);
}

void SpellOutColors(Markup& component) {
  for (auto& [name, value] : component.attributes) {
    // A value under such a name that does not parse as a colour is left as it is.
    if (!ToLower(name).ends_with("color")) continue;
    if (const auto color = Theme::ParseColor(value)) {
      value = fmt::format("{} {} {} {}", color->r, color->g, color->b, color->a);
    }
  }
}

}  // namespace

Expander::Expander(const ElementLibrary& library, SourceFinder findSource)
    : m_library(library), m_findSource(std::move(findSource)) {}

bool Expander::UsesShortElements(const Markup& element) const {
  if (m_library.Defines(element.tag)) return true;
  if (element.tag != "node" && element.tag != "edit") return false;
  return std::ranges::any_of(element.attributes, [](const auto& a) { return kLayoutAttributes.contains(a.first); }) ||
         std::ranges::any_of(element.children, [&](const Markup& child) { return UsesShortElements(child); });
}

Markup Expander::Expand(Markup root) {
  if (!IsNode(root)) root.Refuse("is neither a node nor a short element");
  // Asked now, because root is moved away below.
  const bool named = root.Has("name") || root.Has("id");
  const Vec2 screen(InterfaceCamera::kDesignWidth, InterfaceCamera::kDesignHeight);
  std::vector<Markup> roots = {std::move(root)};
  // The root goes through the same arranging as any child, as a list of one with the design screen
  // as its box.
  Arrange(roots, Layout(), AnchoredRect(screen, Anchor::MiddleCenter));

  Markup node = Build(std::move(roots.front()));
  // Build names a node after its short element. A root that wrote neither a name nor an id does
  // not keep such a name.
  if (!named) node.Take("name");
  node.attributes.try_emplace("layer", "UI");
  Stack(node);
  return node;
}

bool Expander::IsNode(const Markup& element) const { return element.tag == "node" || m_library.Defines(element.tag); }

// A plain node gets an empty definition, so callers need no case for it.
Markup Expander::DefinitionOf(const Markup& element) const {
  return m_library.Defines(element.tag) ? m_library.Definition(element.tag) : Markup();
}

// The element's parameters: what it writes, and the defaults of the rest, which may be formulas over the others.
Markup Expander::ScopeOf(const Markup& element) const {
  const Markup definition = DefinitionOf(element);
  for (const auto& [name, value] : element.attributes) {
    if (definition.Has(name) || kNodeAttributes.contains(name) || kLayoutAttributes.contains(name)) continue;
    element.Refuse(fmt::format("has no attribute \"{}\"", name));
  }
  Markup scope{.tag = element.tag, .attributes = element.attributes, .origin = element.origin};
  scope.attributes.insert(definition.attributes.begin(), definition.attributes.end());
  // Set before the defaults are filled, so that they can use it. It reads the text and the font as
  // they stand at this point.
  scope.attributes["textWidth"] = NumberText(TextWidth(scope.Get("text"), scope.Number("font", 0)));
  for (const auto& [name, value] : definition.attributes) {
    if (!element.Has(name)) scope.attributes[name] = Formula::Fill(value, scope);
  }
  // These add up where other attributes replace: a default of "a b" and a written "c" give "a b
  // c".
  if (element.Has("with")) scope.attributes["with"] = Trim(definition.Get("with") + ' ' + element.Get("with"));
  return scope;
}

Expander::Footprint Expander::FootprintOf(const Markup& element) {
  const std::string path = element.Get("from");
  if (path.empty()) return {};
  // An entry without a value marks a template that is still being measured further up the call
  // chain. Meeting it again means that the template includes itself.
  if (const auto known = m_footprints.find(path); known != m_footprints.end()) {
    if (!known->second) element.Refuse(fmt::format("\"{}\" includes itself", path));
    return *known->second;
  }
  m_footprints[path] = std::nullopt;
  Footprint footprint;
  if (std::optional<Markup> source = m_findSource(path); source && UsesShortElements(*source)) {
    const Wish wish = WishOf(*source);
    // Build needs a size in numbers, which Arrange writes for other elements. A negative wish
    // counts as 0 here.
    source->attributes["size"] = PairText(glm::max(wish.size, Vec2(0)));
    Markup node = Build(std::move(*source));
    footprint = {wish.size, wish.pivot, Stack(node)};
  }
  // Replaces the mark with the result. A template without short elements, or without a source, is
  // kept too, with no size and a centred pivot.
  return *(m_footprints[path] = footprint);
}

Wish Expander::WishOf(const Markup& element) {
  const Markup scope = ScopeOf(element);
  const Footprint included = FootprintOf(scope);
  Wish wish{.pivot = SideOf(scope, "pivot").value_or(included.pivot),
            .anchor = SideOf(scope, "anchor"),
            .offset = PositionOf(scope)};
  // Serves an axis that is written as auto: with a usual size of "120 40", a written "200 auto"
  // gives 200 by 40. A written "fit" passes this by and goes straight to the content.
  const std::string usualSize = Formula::Fill(DefinitionOf(element).Get("size"), scope);
  std::optional<Vec2> content;
  for (const int axis : {0, 1}) {
    std::string word = SizeWord(scope.Get("size"), axis);
    if (word == "auto") word = SizeWord(usualSize, axis);
    if (word == "fit" || word == "auto") {
      const Layout layout(scope);
      // Measuring visits the whole tree below, so it is done once for both axes, and only if one
      // of them needs it.
      if (!content) content = glm::max(layout.Extent(WishesOf(element.children)), included.size);
      wish.size[axis] = (*content)[axis];
      continue;
    }
    const std::optional<float> length = word == "*" ? 0 : ParseFloat(word);
    if (!length) element.Refuse(fmt::format("size: \"{}\" is not a number, *, fit or auto", word));
    wish.size[axis] = *length;
    // A * is a length of 0 that fills; a negative length fills as well, and keeps its number.
    wish.fills[axis] = word == "*" || *length < 0;
  }
  return wish;
}

std::vector<Wish> Expander::WishesOf(const std::vector<Markup>& elements) {
  std::vector<Wish> wishes;
  for (const Markup& element : elements) {
    if (IsNode(element)) wishes.push_back(WishOf(element));
  }
  return wishes;
}

// Writes each one's place into it as plain numbers, so that arranging it again changes nothing.
void Expander::Arrange(std::vector<Markup>& elements, const Layout& layout, const Rect& box) {
  const std::vector<Place> places = layout.Arrange(WishesOf(elements), box);
  // There is a place for each node only, since WishesOf passes over the rest. The iterator must
  // therefore move on for nodes alone.
  auto place = places.begin();
  for (Markup& element : elements) {
    // An edit gets no place, but Contents will read its size as numbers.
    if (element.tag == "edit") element.attributes.try_emplace("size", PairText(box.Size()));
    if (!IsNode(element)) continue;
    // A node that only groups others passes the room on to them.
    const bool groups = element.tag == "node" && layout.IsFree() && !element.Has("size") && !element.Has("layout") &&
                        !element.Has("anchor") && !element.Has("from");
    const Rect room = layout.Room(box);
    element.attributes["size"] = PairText(groups ? room.Size() : place->size);
    // Puts the pivot where the box has its zero point, so that children keep their positions: a
    // room from -50 to 150 is 200 wide and gives 0.25. The lower bound of 1 avoids dividing by
    // zero.
    if (groups) element.attributes.try_emplace("pivot", PairText(-room.Min() / glm::max(room.Size(), Vec2(1))));
    // The origin already accounts for the anchor, which must not count a second time.
    element.attributes["anchor"] = "";
    SetPosition(element, place++->origin);
  }
}

// Takes an element that has been arranged.
Markup Expander::Build(Markup element) {
  // Build and Contents call each other once per level, so a definition whose parts use its own tag
  // would never come to an end. The 101st level is refused.
  if (++m_nesting > kMaxNesting) element.Refuse("is nested too deeply, or defined through itself");
  if (!element.text.empty()) element.Refuse("has stray text");
  const Markup scope = ScopeOf(element);
  // Settled before element is moved away below.
  const bool isShort = m_library.Defines(element.tag);

  Markup node{.tag = isShort ? "node" : element.tag, .origin = element.origin};
  for (const std::string& name : kNodeAttributes) {
    if (!scope.Get(name).empty()) node.attributes[name] = scope.Get(name);
  }
  if (isShort && !node.Has("id") && !node.Has("from")) node.attributes.try_emplace("name", element.tag);

  for (Markup& child : Contents(std::move(element), scope)) {
    if (IsNode(child) || child.tag == "edit") {
      node.children.push_back(Build(std::move(child)));
      continue;
    }
    SpellOutColors(child);
    // Contents puts the definition's components before those written at the place of use, so a
    // written one merges into the definition's and its values win. A plain node keeps each
    // component as it is.
    if (isShort) {
      AddOrMerge(node.children, std::move(child));
    } else {
      node.children.push_back(std::move(child));
    }
  }
  --m_nesting;
  return node;
}

// The definition's parts with the element's own children among them, all arranged.
std::vector<Markup> Expander::Contents(Markup element, Markup scope) {
  const Layout layout(scope);
  // Arrange has written the size by now; a single number would serve both axes.
  const std::vector<float> numbers = scope.Numbers("size");
  const Vec2 size(numbers.front(), numbers.back());
  const Vec2 pivot = SideOf(scope, "pivot").value_or(FootprintOf(scope).pivot);
  const Rect box = Rect::FromMinMax(-size * pivot, size - size * pivot);
  AddGeometry(scope, box, pivot, layout.Extent(WishesOf(element.children)));

  std::vector<Markup> parts = FillParts(DefinitionOf(element).children, scope);
  // A definition that does not say where children go gets them after its own parts.
  if (!HolderOfSlot(parts)) parts.push_back({.tag = "children"});
  // Looked up again, since adding the slot may have moved the parts in memory.
  std::vector<Markup>& holder = *HolderOfSlot(parts);
  const auto slot = std::ranges::find(holder, "children", &Markup::tag);
  // Decides where the children's positions count from. For a size of 200 by 100, an origin of 0 0
  // gives them a box from 0 0 to 200 100, measured from the lower left corner.
  const Vec2 origin = SideOf(*slot, "origin").value_or(pivot);
  Arrange(element.children, layout, Rect::FromMinMax(-size * origin, size - size * origin));

  // Components belong on the element's own node, wherever its children go.
  const auto isComponent = [&](const Markup& child) { return !IsNode(child); };
  std::vector<Markup> components;
  std::ranges::copy_if(element.children, std::back_inserter(components), isComponent);
  std::erase_if(element.children, isComponent);
  // The children take the slot's place in the order. This must happen before parts grows on the
  // next line, which could leave holder pointing at old memory.
  holder.insert(holder.erase(slot), element.children.begin(), element.children.end());
  parts.insert(parts.end(), components.begin(), components.end());
  // Children whose slot was at the top level are arranged a second time here, which relies on the
  // plain numbers that the first time wrote. Those deeper down meet it when the part around them
  // is built.
  Arrange(parts, Layout(), box);
  return parts;
}

// Puts each node in front of all that come before it, unless its z is written. Gives the depth that the tree takes.
float Expander::Stack(Markup& node, float depth) {
  // A node can reserve depth, and an included template needs as much as was measured for it,
  // before any child is placed.
  depth += node.Number("depth", 0) + FootprintOf(node).depth;
  node.Take("depth");
  for (Markup& child : node.children) {
    // What an edit adds starts from a node that may itself lie anywhere within the depth so far.
    if (child.tag == "edit") depth += Stack(child, depth);
    if (child.tag != "node") continue;
    // Worked out from zero, because a child's z is relative to its parent. If the first of two
    // children holds one leaf, it lies at -0.02 and takes 0.04 in all, so the second lies at
    // -0.06.
    const float own = Stack(child);
    // A child with its own z neither moves nor adds to the depth of its siblings.
    if (child.Numbers("at").size() > 2) continue;
    // Arrange left two numbers in "at", so this becomes the third.
    child.attributes["at"] += ' ' + NumberText(-(depth + kDepthStep));
    depth += kDepthStep + own;
  }
  return depth;
}

}  // namespace kelm

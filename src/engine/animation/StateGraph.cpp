/*
 * Builds a graph from XML or from a bare list of clips, and answers lookups in it. While reading,
 * names are turned into indices into the graph's vectors, so a parameter, or a layer named by
 * `like`, has to stand before the element that uses it. States are found by the hash of their
 * name, parameters and layers by the name itself. A name that cannot be resolved is reported
 * through Fail of the element that holds it.
 */
#include "engine/animation/StateGraph.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/XmlElement.h"

namespace kelm {
namespace {

constexpr float kDefaultBlendSeconds = 0.1f;

// Gives an index rather than an iterator or pointer, because the vectors searched here still grow
// while the graph is read.
template <class Items, class Value, class Project = std::identity>
std::optional<size_t> PlaceOf(const Items& items, const Value& value, Project project = {}) {
  const auto found = std::ranges::find(items, value, project);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

size_t RequireParameter(const StateGraph& graph, const XmlElement& element, std::string_view name) {
  const auto parameter = graph.FindParameter(name);
  // The dereference below relies on Fail not returning; the same goes for the other checks of this
  // kind.
  if (!parameter) element.Fail("there is no parameter \"{}\"", name);
  return *parameter;
}

size_t RequireState(const StateGraph::Layer& layer, const XmlElement& element, std::string_view attribute) {
  const auto name = element.Get<std::string>(attribute);
  const auto state = layer.FindState(StateGraph::HashOf(name));
  if (!state) element.Fail("the layer has no state \"{}\"", name);
  return *state;
}

std::vector<StateGraph::Condition> ReadConditions(const StateGraph& graph, const XmlElement& element) {
  std::vector<StateGraph::Condition> conditions;
  // "ToState=1 Extend=2" yields two conditions. A missing attribute yields none, and an empty list
  // counts as fulfilled in Holds.
  for (const std::string& text : Split(element.Get("when", std::string()), ' ', EmptyPieces::Drop)) {
    const auto sides = Split(text, '=');
    // "Job", "Job=x" and "Job=1=2" all end up without a value and are refused.
    const auto value = sides.size() == 2 ? ParseInt(sides[1]) : std::nullopt;
    if (!value) element.Fail("\"{}\" is not of the form Name=number", text);
    conditions.emplace_back(RequireParameter(graph, element, sides[0]), *value);
  }
  return conditions;
}

StateGraph::State ReadState(StateGraph& graph, const XmlElement& element, float blendSeconds) {
  element.AllowOnly("name clip when then blend");
  const auto name = element.Get<std::string>("name");
  const auto clipName = element.Get("clip", name);
  // States that play the same clip share one entry, across layers too, so an index stays valid as
  // more names are appended.
  if (!PlaceOf(graph.clipNames, clipName)) graph.clipNames.push_back(clipName);
  return {name, StateGraph::HashOf(name), *PlaceOf(graph.clipNames, clipName), element.Get("blend", blendSeconds),
          ReadConditions(graph, element)};
}

StateGraph::Layer ReadLayer(StateGraph& graph, const XmlElement& element) {
  element.AllowOnly("name like start speed blend mask when weight");
  StateGraph::Layer layer;
  if (element.Has("like")) {
    const auto model = PlaceOf(graph.layers, element.Get<std::string>("like"), &StateGraph::Layer::name);
    if (!model) element.Fail("there is no such layer before this one");
    // The copy brings the states, start, speed parameter and mask along. Name, weight and
    // conditions are set anew below and are not inherited, even when the attribute is absent.
    layer = graph.layers[*model];
  }
  layer.name = element.Get("name", std::string());
  layer.maskBone = element.Get("mask", layer.maskBone);
  // The first layer has full weight whatever its attribute says; a later one that gives none gets
  // 0.
  layer.weight = graph.layers.empty() ? 1 : Clamp01(element.Get("weight", 0.0f));
  layer.conditions = ReadConditions(graph, element);
  if (element.Has("speed")) layer.speedParameter = RequireParameter(graph, element, element.Get<std::string>("speed"));

  const auto states = element.Children();
  for (const XmlElement& child : states) {
    auto state = ReadState(graph, child, element.Get("blend", kDefaultBlendSeconds));
    // Compares hashes, so two names that collide are refused as well, since FindState could not
    // tell them apart. States copied through `like` count too and cannot be declared again.
    if (layer.FindState(state.nameHash)) child.Fail("the layer has a state \"{}\" already", state.name);
    layer.states.push_back(std::move(state));
  }
  // A second pass, because `then` may name a state that is declared further down. New states were
  // appended behind copied ones, so the copied `next` indices still fit.
  for (const XmlElement& child : states) {
    if (child.Has("then")) layer.states[RequireState(layer, child, "name")].next = RequireState(layer, child, "then");
  }
  if (element.Has("start")) layer.start = RequireState(layer, element, "start");
  return layer;
}

}  // namespace

std::optional<size_t> StateGraph::Layer::FindState(int nameHash) const {
  return PlaceOf(states, nameHash, &State::nameHash);
}

// True if the layer's own conditions or those of any of its states mention the parameter. The
// lambda takes either owner, as both have a conditions member.
bool StateGraph::Layer::Tests(size_t parameter) const {
  const auto tests = [&](const auto& owner) {
    return PlaceOf(owner.conditions, parameter, &Condition::parameter).has_value();
  };
  return tests(*this) || std::ranges::any_of(states, tests);
}

StateGraph StateGraph::Read(const XmlElement& controller) {
  StateGraph graph;
  for (const XmlElement& element : controller.Children()) {
    if (element.Name() == "int" || element.Name() == "float") {
      // Both kinds are stored alike, as a double that starts at 0 unless a value is given.
      graph.parameters.emplace_back(element.Get<std::string>("name"), element.Get("value", 0.0f));
    } else if (element.Name() == "layer") {
      graph.layers.push_back(ReadLayer(graph, element));
    } else if (element.Name() != "clip") {
      element.Fail("<{}> does not belong in a controller", element.Name());
    }
  }
  return graph;
}

StateGraph StateGraph::OfClips(std::vector<std::string> clipNames) {
  Layer layer{.weight = 1};
  // The size before the insertion is the new state's index, so state 2 plays clip 2. An empty list
  // leaves a layer without states or start.
  for (const std::string& name : clipNames) layer.states.emplace_back(name, HashOf(name), layer.states.size());
  if (!clipNames.empty()) layer.start = 0;
  return {.layers = {std::move(layer)}, .clipNames = std::move(clipNames)};
}

// FNV-1a.
int StateGraph::HashOf(std::string_view stateName) {
  // Unsigned, so that the multiplication wraps instead of overflowing. The final cast may give a
  // negative number, which is a valid hash.
  uint32_t hash = 2166136261u;
  for (const unsigned char byte : stateName) hash = (hash ^ byte) * 16777619u;
  return static_cast<int>(hash);
}

// Expects the values in the order of the graph's parameters. The match is exact: a parameter at
// 1.5 fulfils neither Name=1 nor Name=2.
bool StateGraph::Holds(std::span<const Condition> conditions, std::span<const double> values) {
  return std::ranges::all_of(conditions, [&](Condition test) { return values[test.parameter] == test.value; });
}

std::optional<size_t> StateGraph::FindParameter(std::string_view name) const {
  return PlaceOf(parameters, name, &Parameter::name);
}

}  // namespace kelm

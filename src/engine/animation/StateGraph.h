// The parameters, layers and states of a controller, without the clips.
//
//   <int name="ToState"/> <float name="Speed" value="1"/>
//   <layer name="Base" start="idle" speed="Speed" blend="0.1">     speed: the parameter that scales its time
//     <state name="idle" when="ToState=1"/>                        plays the clip of its name, or of `clip`
//     <state name="yawn" when="ToState=1 Extend=2" then="idle"/>   then: what follows when the clip has ended
//   </layer>
//   <layer name="Arms" mask="Spine" when="Job=1" weight="1">       mask: moves only that bone and those below it
//   <layer name="Hands" like="Arms" when="Job=2"/>                 like: starts as a copy
//
// After a parameter is written, each layer that tests it blends to the state whose conditions hold, and of several to
// the one with the most. If none holds the layer goes on; if its own `when` fails it stops.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

class XmlElement;

struct StateGraph {
  struct Parameter {
    std::string name;
    double value = 0;
  };

  struct Condition {
    size_t parameter = 0;
    int value = 0;
  };

  struct State {
    std::string name;
    int nameHash = 0;
    size_t clip = 0;  // in clipNames
    float blendSeconds = 0;
    std::vector<Condition> conditions;
    std::optional<size_t> next;
  };

  struct Layer {
    std::string name;
    std::string maskBone;
    float weight = 0;
    std::optional<size_t> start;
    std::optional<size_t> speedParameter;
    std::vector<Condition> conditions;
    std::vector<State> states;

    std::optional<size_t> FindState(int nameHash) const;
    bool Tests(size_t parameter) const;
  };

  // Reads the parameters and layers among the element's children.
  static StateGraph Read(const XmlElement& controller);
  // One layer with a state for each clip, which starts in the first.
  static StateGraph OfClips(std::vector<std::string> clipNames);
  static int HashOf(std::string_view stateName);
  static bool Holds(std::span<const Condition> conditions, std::span<const double> values);

  std::optional<size_t> FindParameter(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<std::string> clipNames;  // each once, in the order of the states
};

}  // namespace kelm

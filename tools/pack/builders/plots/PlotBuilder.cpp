// Packs a ".plot" description as the step file of a plot. README.md in this folder describes the form.
#include "engine/scene/XmlElement.h"
#include "protocol/Plot.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

// StepType and Step read every name in this list, so a new attribute needs an entry here as well
// as a line in Step.
constexpr std::string_view kStepAttributes =
    "at type index row id path mount point euler action speed time text audio surface smoothStart smoothEnd";

// Tries the enum's values from 0 upwards and compares the whole name, so case and spelling must
// match what EnumName gives.
ProtoBuf::EPlotStepType TypeNamed(const XmlElement& step) {
  const std::string name(step.Get<std::string>("type"));
  for (int value = 0; value <= static_cast<int>(ProtoBuf::EPlotStepType::COUNT); ++value) {
    if (EnumName(static_cast<ProtoBuf::EPlotStepType>(value)) == name)
      return static_cast<ProtoBuf::EPlotStepType>(value);
  }
  // Nothing is returned after this, so Fail must not come back.
  step.Fail("there is no step type \"{}\"", name);
}

// Copies the axes as they stand, without swapping or scaling, for positions, Euler angles and way
// points alike.
ProtoBuf::Vector3DB Point(Vec3 from) {
  ProtoBuf::Vector3DB point;
  point.set_x(from.x);
  point.set_y(from.y);
  point.set_z(from.z);
  return point;
}

// A number stands for a type that a newer tool may write; such a step does nothing.
uint32_t StepType(const XmlElement& step) {
  const std::string type(step.Get<std::string>("type"));
  // Only the first character decides: "12" is read as a number and not looked up, while a name
  // goes to TypeNamed. The cast is needed because isdigit is undefined for negative char values.
  if (!type.empty() && std::isdigit(static_cast<unsigned char>(type[0]))) return step.Get<uint32_t>("type");
  return static_cast<uint32_t>(TypeNamed(step));
}

// Optional attributes are set only when the element has them, so the other fields of the message
// stay unset.
ProtoBuf::PlotStepDB Step(const XmlElement& element, uint32_t index) {
  element.AllowOnly(kStepAttributes);
  ProtoBuf::PlotStepDB step;
  step.set_Index(element.Get<uint32_t>("index", index));
  step.set_StepType(StepType(element));
  step.set_TimePoint(element.Get<float>("at"));
  // A camera path keeps its two smoothing flags in the figure fields.
  if (element.Has("row")) step.set_EntityConfigId(element.Get<uint32_t>("row"));
  // Comes after "row" and writes the same field, so the flag wins in a step that gives both: row 5
  // with a true smoothStart ends as 1. "id" and smoothEnd share a field in the same way.
  if (element.Has("smoothStart")) step.set_EntityConfigId(element.Get<bool>("smoothStart") ? 1 : 0);
  if (element.Has("id")) step.set_EntityInstId(element.Get<uint32_t>("id"));
  if (element.Has("smoothEnd")) step.set_EntityInstId(element.Get<bool>("smoothEnd") ? 1 : 0);
  if (element.Has("path")) step.set_EffectPath(element.Get<std::string>("path"));
  if (element.Has("mount")) step.set_EntityEffectMountPoint(element.Get<uint32_t>("mount"));
  if (element.Has("point")) step.mutable_InitPoint() = Point(element.Get<Vec3>("point"));
  if (element.Has("euler")) step.mutable_InitEuler() = Point(element.Get<Vec3>("euler"));
  if (element.Has("action")) step.set_EntityAction(element.Get<std::string>("action"));
  if (element.Has("speed")) step.set_MoveSpeed(element.Get<float>("speed"));
  if (element.Has("time")) step.set_EffectTime(element.Get<float>("time"));
  if (element.Has("text")) step.set_EntityMessage(element.Get<std::string>("text"));
  if (element.Has("audio")) step.set_AudioId(element.Get<int32_t>("audio"));
  if (element.Has("surface")) step.set_Surface(element.Get<bool>("surface"));
  for (const XmlElement& way : element.Children()) {
    if (way.Name() != "way") way.Fail("a step holds only <way at=\"x y z\"/> points");
    way.AllowOnly("at");
    step.MovePoints().Add(Point(way.Get<Vec3>("at")));
  }
  return step;
}

// Converts every step before it writes, so a refusal part of the way through writes nothing.
void BuildPlot(PackJob& job) {
  const XmlElement plot = XmlElement::Parse(job.Read(job.Source()), job.Source());
  if (plot.Name() != "plot") plot.Fail("a plot file holds one <plot>");
  plot.AllowOnly("index");
  ProtoBuf::PlotStepDBList list;
  list.set_GIndex(plot.Get<uint32_t>("index", 0));
  uint32_t index = 0;
  for (const XmlElement& step : plot.Children()) {
    if (step.Name() != "step") step.Fail("a plot holds only <step> elements");
    // The count rises for each step, even one that names its own index: with index="10" on the
    // second of three steps, they get 1, 10 and 3.
    list.Plist().Add(Step(step, ++index));
  }
  job.Write(job.SourceAs(".bytes"), list.Encode());
}

const ContentBuilder kPlots({.extension = ".plot", .build = &BuildPlot});

}  // namespace
}  // namespace kelm

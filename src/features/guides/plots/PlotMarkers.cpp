/*
 * Per-frame work of two authoring markers, which copy a node's placement into the protocol
 * messages they point at. One drops its node to the ground with PlotStep's ray; the other picks
 * what to write by the step's type. Both hold plain pointers, so the messages must outlive the
 * markers.
 */
#include "features/guides/plots/PlotMarkers.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/guides/plots/PlotStep.h"
#include "protocol/Plot.h"

namespace kelm {

COMPONENT(TrackSurface, Component, FIELDS(Surface));
COMPONENT(TrackTF, Component, FIELDS(Index));

namespace {

void Write(ProtoBuf::Vector3DB& to, Vec3 from) {
  to.set_x(from.x);
  to.set_y(from.y);
  to.set_z(from.z);
}

}  // namespace

void TrackSurface::Update() {
  Vec3 position = GetNode()->Position();
  PlotStep::CastPosition(position);
  GetNode()->SetPosition(position);
  if (!Data) return;
  Data->set_Surface(Surface);
  // Clearing Surface switches the marker off here, after the node has been grounded once more and
  // the step told.
  SetEnabled(Surface);
}

void TrackTF::Update() {
  if (!Data) return;
  const Vec3 position = GetNode()->Position();
  const auto label = [&](const std::string& text) {
    if (const Ref<TextMesh> mesh = GetNode()->GetComponentInChildren<TextMesh>(Inactive::Include)) mesh->SetText(text);
  };
  switch (static_cast<EPlotStepType>(Data->StepType())) {
    case EPlotStepType::ADDMONSTER:
    case EPlotStepType::ADDNPC:
    case EPlotStepType::ENTITYACTION:
    case EPlotStepType::ENTITYEFFECT:
    case EPlotStepType::SCENEEFFECT:
    case EPlotStepType::PLAYEREFFECT:
    case EPlotStepType::PLAYERACTION:
    case EPlotStepType::ENTITYMESSAGE:
      // The mutable accessors create a missing message, so after one update the step passes the
      // has_InitPoint and has_InitEuler checks that PlotStep makes.
      Write(Data->mutable_InitPoint(), position);
      Write(Data->mutable_InitEuler(), GetNode()->Euler());
      break;
    case EPlotStepType::ENTITYMOVE:
      if (V3DB) Write(*V3DB, position);
      label(Format("ID:{0}, waypoint {1}", Data->EntityInstId(), Index));
      break;
    case EPlotStepType::PLAYERMOVE:
      if (V3DB) Write(*V3DB, position);
      label(Format("Player's waypoint {0}", Index));
      break;
    default:
      break;
  }
}

}  // namespace kelm

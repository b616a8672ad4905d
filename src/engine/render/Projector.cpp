/*
 * Describes the projector's beam as a Viewpoint, built anew from the node and fields at each call,
 * and keeps the projector on its roster while shown.
 */
#include "engine/render/Projector.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Projector, Component,
          FIELDS(material, orthographic, orthographicSize, aspectRatio, fieldOfView, nearClip, farClip, ignoreLayers));

Viewpoint Projector::Beam() const {
  const Lens lens{orthographic, orthographicSize, fieldOfView, aspectRatio, nearClip, farClip};
  // Inverting ignoreLayers gives the mask of layers to hit: 0 becomes all of them.
  return {Viewpoint::ViewFrom(OwnNode().Position(), OwnNode().Rotation()), lens.Projection(), {}, ~ignoreLayers};
}

void Projector::OnShown() { m_listing.Join(this); }

void Projector::OnHidden() { m_listing.Leave(); }

}  // namespace kelm

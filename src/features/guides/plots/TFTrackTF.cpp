/*
 * Copies its node's position to Servant each frame and skips the frame when Servant is unset.
 */
#include "features/guides/plots/TFTrackTF.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TFTrackTF, Component);

void TFTrackTF::Update() {
  if (Servant) Servant->SetPosition(GetNode()->Position());
}

void TFTrackTF::OnDestroyed() { Servant = nullptr; }

}  // namespace kelm

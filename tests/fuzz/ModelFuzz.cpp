/*
 * Reads the input as a glTF model, animates an instance of it for one frame and destroys it; input
 * that is refused with an exception is fine.
 */
#include "engine/animation/Animator.h"
#include "engine/model/Gltf.h"
#include "engine/model/Model.h"
#include "engine/scene/FrameLoop.h"
#include "tests/fuzz/FuzzTarget.h"

namespace kelm {

FUZZ_TARGET(Model) {
  try {
    const Model model(Gltf::Read(input), "fuzz.glb");
    const Ref<Node> node = model.Instantiate();
    node->AddComponent<Animator>()->SetController(AnimatorController::OfClips(model.Clips()));
    FrameLoop::Step(0.1f);
    node->Destroy();
  } catch (const std::exception&) {
  }
  // A caught exception arrives here too, so a frame of no time follows either outcome.
  FrameLoop::Step(0);
}

}  // namespace kelm

#include "world/presentation/Stage.h"

#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "features/developer/gmkb.h"
#include "world/actors/ActorMgr.h"
#include "world/presentation/FPSlogic.h"

namespace kelm {

// Counts the frames, and takes the display tree down with the stage's node.
class StageDestroy : public Component {
  void Update() override { Stage::fps().frame(Clock::RealTime()); }
  void OnDestroyed() override { Stage::inst()->Destroy(); }
};

// Lets a scene call the stage's hook every frame.
class SategScript : public Component {
  void Update() override { Stage::inst()->Render(); }
};

COMPONENT(SategScript, Component);

Stage::Stage() : m_cache(New<SpriteL>()) {
  set_name(Format("stage_{0}", instanceID()));
  m_go->SetName("Stage");
  m_go->KeepAcrossScenes();
  m_go->AddComponent<StageDestroy>();
  m_go->AddComponent<gmkb>();

  m_cache->set_name(Format("stageCache_{0}", m_cache->instanceID()));
  m_cache->set_visible(false);
  AddChild(m_cache);
}

Ref<Stage> Stage::inst() {
  // Never destroyed, like the managers that use it.
  static Stage* const stage = new Stage;
  return stage;
}

FPSlogic& Stage::fps() {
  static FPSlogic* const counter = new FPSlogic;
  return *counter;
}

bool Stage::isInit() { return static_cast<bool>(ActorMgr::Inst().GetPlayerMain()); }

void Stage::Render() {}

}  // namespace kelm

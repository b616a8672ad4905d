#include "world/actors/Ride.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/presentation/Stage.h"
#include "world/presentation/model/ResAnchor.h"

namespace kelm {

constexpr float kSeatHeight = 0.8f;
constexpr int kShortestRest = 5;
constexpr int kLongestRest = 9;

// Lets a standing mount fidget now and then.
class RideLogic : public Component {
 public:
  void Update() override;

  Ref<FSMdisplay> fsm;

 private:
  void Rest();

  double nextTime = 0;  // The real time of the next fidget, or 0.
  bool _g = false;      // It is the second kind's turn.
};

COMPONENT(RideLogic, Component);

void RideLogic::Update() {
  if (!fsm || fsm->IsInTransition() || fsm->normalizedTime() < 1) return;
  const std::string& state = fsm->GetCurrentState();
  if (state.find("idle") != std::string::npos) {
    Rest();
  } else if (state.starts_with("leisure")) {
    fsm->ChangeState("idle");
    nextTime = 0;
  }
}

void RideLogic::Rest() {
  if (nextTime == 0) {
    nextTime = Clock::RealTime() + Random::Range(kShortestRest, kLongestRest + 1);
  } else if (Clock::RealTime() > nextTime) {
    fsm->ChangeState(_g ? "leisure01" : "leisure", "leisure");
    _g = !_g;
    nextTime = 0;
  }
}

Ride::Ride() {
  isGlobalScale = false;
  fsm->enabled = true;
}

void Ride::ReSet() {
  ClearLoadData();
  DisplayObject::ReSet();
}

Ref<Node> Ride::ride() const { return anchor ? anchor->GetAnchor(enumResAnchor::ride) : loadTransform(); }

float Ride::getHeight() const { return visible() && loadGameObject() ? kSeatHeight : 0; }

bool Ride::_unload(const std::string& path, Any& obj, bool iscall) {
  if (!DisplayObject::_unload(path, obj, iscall)) return false;
  // A model that came too late is not the one that the anchors belong to.
  if (!loadGameObject()) anchor = nullptr;
  return true;
}

bool Ride::OnLoadComplete(const Ref<Node>& model) {
  DisplayObject::OnLoadComplete(model);
  if (model) {
    anchor = model->GetComponent<ResAnchor>();
    Stage::getScript<RideLogic>(model)->fsm = fsm;
  }
  return true;
}

}  // namespace kelm

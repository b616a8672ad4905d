/*
 * Bends a model at the waist by rotating pooled pivot nodes placed above its spine and pelvis
 * bones. initAt finds or adds the script on a model and puts the pivots in; LookAt then sets the
 * spine pivot, and Update lets the pelvis pivot follow by a share each frame. Both pivots being
 * present is what isOpen means, and the look calls do nothing without them. Reset must run before
 * the model serves someone else, since it also undoes the mirroring.
 */
#include "world/presentation/model/AvataScript.h"

#include "ui/framework/pools/GOpool.h"

namespace kelm {
namespace {

constexpr std::string_view kUpBody = "Bip001/Bip001 Spine";
constexpr std::string_view kDownBody = "Bip001/Bip001 Pelvis";

bool FightsOnTheRun(uint32_t profession) { return profession == 2 || profession == 4 || profession == 5; }

// The pivot is reset before the bone moves under it, so it adds no offset and the bone keeps its
// pose.
Ref<Node> InsertPivot(const std::string& name, const Ref<Node>& bone) {
  const Ref<Node> pivot = GOpool::malloc(name, bone->Parent());
  pivot->ResetLocal();
  bone->SetParent(pivot);
  return pivot;
}

// The bone moves out first, or it would go to the pool with the pivot. The caller's reference is
// nulled, which closes isOpen.
void RemovePivot(Ref<Node>& pivot, const Ref<Node>& bone) {
  bone->SetParent(pivot->Parent());
  GOpool::free(std::exchange(pivot, nullptr));
}

}  // namespace

Ref<AvataScript> AvataScript::initAt(const Ref<Node>& model, uint32_t profession, const Ref<Node>& actor) {
  Ref<AvataScript> script = model->GetComponent<AvataScript>();
  // A reused model may still carry the script of an earlier wearer, so its pivots are taken out
  // and it is switched off.
  if (!FightsOnTheRun(profession)) {
    if (script) {
      script->Reset();
      script->SetEnabled(false);
    }
    return nullptr;
  }
  if (!script) {
    script = model->AddComponent<AvataScript>();
    script->bodyup = model->FindChild(kUpBody);
    script->bodydown = model->FindChild(kDownBody);
  }
  script->SetEnabled(true);
  script->_actor = actor;
  script->onInit();
  return script;
}

bool AvataScript::onInit() {
  if (!bodyup || !bodydown) return false;
  // A second call keeps the pivots that are in, so they never nest.
  if (!isOpen()) {
    _rotup = InsertPivot("_rotup_", bodyup);
    _rotdown = InsertPivot("_rotdown_", bodydown);
  }
  return true;
}

void AvataScript::Update() {
  if (!isOpen()) return;
  // Measured from no rotation each time, so it does not build up: with lerp at 0.2, a spine turn
  // of 50 degrees gives the pelvis 10.
  const Quat followed = Slerp(kNoRotation, _rotup->LocalRotation(), lerp);
  if (followed != _rotdown->LocalRotation()) _rotdown->SetLocalRotation(followed);
}

// The spine only ever twists one way: for a target on the other side the whole model is mirrored.
void AvataScript::LookAt(Vec3 target) {
  if (!isOpen()) return;
  const Vec3 direction = Normalized(Flat(target - _rotup->Position()));
  const float turn = SignedAngle(Flat(_actor->Forward()), direction, kUp);
  // A target straight ahead or straight behind gives 0 and counts as mirrored.
  const bool mirrored = Cross(direction, _actor->Forward()).y <= 0;
  SetMirrored(mirrored);

  // Rigs differ in which of the root bone's axes is upright.
  const Vec3 upright = Inverse(_rotup->Parent()->Rotation()) * GetNode()->Up();
  // Mirroring reverses the twist as seen, so the angle changes sign with it: a turn of 40 is set
  // as -40.
  _rotup->SetLocalRotation(AngleAxis(mirrored ? -turn : turn, upright));
}

void AvataScript::LookReset() {
  if (!isOpen()) return;
  _rotup->ResetLocal();
  _rotdown->ResetLocal();
  SetMirrored(false);
}

void AvataScript::Reset() {
  if (!isOpen()) return;
  LookReset();
  RemovePivot(_rotup, bodyup);
  RemovePivot(_rotdown, bodydown);
}

bool AvataScript::isOpen() const { return _rotup && _rotdown; }

Vec3 AvataScript::localEulerAngles() const { return _rotup ? _rotup->LocalEuler() : kZero; }

void AvataScript::SetMirrored(bool mirrored) {
  Vec3 scale = GetNode()->LocalScale();
  // Taking the absolute value first makes repeated calls harmless and keeps the size: 1.2 becomes
  // -1.2, and later 1.2 again.
  scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
  GetNode()->SetLocalScale(scale);
}

}  // namespace kelm

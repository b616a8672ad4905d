/*
 * Decides where each number starts and supplies the object that shows it. ShowDamage works out a
 * request with its final place and shows it at once if the template is there; otherwise the
 * request waits while the template loads. LoadCallBack keeps the first template that arrives and
 * shows what has waited. Show takes an idle number from the pool or copies the template, and
 * FreeObj brings the number back when it has faded.
 */
#include "combat/numbers/DamageNumMgr.h"

#include <algorithm>

#include "combat/numbers/DamageNum.h"
#include "core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "resources/ResMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

constexpr char kNumberTemplate[] = "UI/Prefab/DamageNum";
constexpr int kMostIdleNumbers = 100;
// A number leaps about a metre and a half. It starts so far down the body, at most, that it ends about the head's
// height and never in the name plate over it.
constexpr float kLeap = 1.5f;
constexpr float kLoweredShare = 0.75f;

bool DamageNumMgr::Init() {
  numObjParent = Node::Create("damagenum");
  numObjParent->SetLayer(LayerStatic::UI);
  numObjParent->KeepAcrossScenes();
  return true;
}

bool DamageNumMgr::UnInit() {
  m_damagePool.Clear();
  m_waiting.Clear();
  if (numObjParent) numObjParent->Destroy();
  return true;
}

void DamageNumMgr::ShowDamage(enumDamageType type, int num, const Ref<Actor>& target, bool isBuff) {
  // A negative number is a loss and plays the hit sound; heals and words, at zero or above, are
  // silent. This stands before the camera check, so the sound does not depend on a camera.
  if (num < 0) {
    AudioMgr::Inst().PlayEffectId(AudioMgr::Type9_damageNum, target->GetProperty()->audioAttacked(),
                                  target->GetTransform(), 1, target->audioRatio);
  }
  if (!SceneCameraMgr::Inst().camera()) return;

  // An immune target is shown as a miss, with the miss's word, motion and place.
  const enumDamageType shown = type == enumDamageType::immune ? enumDamageType::noHit : type;
  const Vec3 size = target->colliderSize;
  // The collider's x counts as a share of its height: a height of 2 and an x of 0.5 give a half
  // width of 0.5.
  const Vec3 place = GetRandomPos(shown, target->GetPosition(), size.y, size.y * size.x / 2, isBuff);
  // A body 1.6 high lowers the start by 0.75 * 1.6 = 1.2; one 3 high would give 2.25 and is held
  // to 1.5.
  const Request request{shown, isBuff, num, place - kUp * std::min(kLeap, kLoweredShare * size.y)};
  if (numObj) return Show(request);

  // The place is already fixed, so a number that waited appears where the target was when it was
  // hit.
  m_waiting.Add(request);
  ResMgr::Inst().Load(ABType::Prefab, kNumberTemplate, {this, &DamageNumMgr::LoadCallBack});
}

Vec3 DamageNumMgr::GetRandomPos(enumDamageType type, Vec3 pos, float fHeight, float fHalfWidth, bool isBuff) {
  using enum enumDamageType;
  const Vec3 top = pos + kUp * fHeight;
  // Damage from a buff starts at one fixed place, without the random shift of direct hits.
  if (isBuff && (type == damage || type == selfDamaged)) return top;
  switch (type) {
    case hure:
    case mp:
      return top;
    case noHit:
      return top + Vec3(0, -0.1f, 0);
    case selfDamaged:
      return top + Vec3(-fHalfWidth / 2, Random::Range(-0.3f, 0.0f), 0);
    case damage:
    case cirtDamage:
    case selfCirtDamaged:
    case rallhurt:
    case selfrallhurt:
      // The random drop of up to 0.4 keeps quick hits from lying exactly on each other.
      return top + Vec3(0, Random::Range(-0.4f, 0.0f), 0);
    case selfNoHited:
    case selfShief:
    case Shief:
    case selfImmune:
    case immune:
    case invincible:
    case block:
      return top + Vec3(fHalfWidth, -0.3f, 0);
  }
  return kZero;
}

void DamageNumMgr::LoadCallBack(const std::string& path, const Any& obj) {
  // The list is emptied before the checks, so a failed load drops these numbers, and the next
  // ShowDamage asks for the template again.
  const List<Request> waiting = std::exchange(m_waiting, {});
  const Ref<Node> loaded = As<Node>(obj);
  if (path.empty() || !loaded) return Log::Error("DamageNumMgr  LoadCallBack fail!");
  // Each number that came before the template has asked for it.
  if (numObj || !numObjParent) return loaded->Destroy();

  numObj = loaded;
  // The template stays hidden; Show switches on each copy, as it does each number from the pool.
  numObj->SetActive(false);
  numObj->SetParent(numObjParent);
  for (const Request& request : waiting) Show(request);
}

void DamageNumMgr::Show(const Request& request) {
  const Ref<DamageNum> number =
      m_damagePool.IsEmpty() ? numObj->Instantiate(numObjParent)->GetComponent<DamageNum>() : m_damagePool.RemoveLast();
  number->SetActive(true);
  number->SetData(request.type, request.isBuff, request.num, request.pos);
}

void DamageNumMgr::FreeObj(const Ref<DamageNum>& number) {
  // The limit counts idle numbers, not those in flight: with 100 in the pool, the next to return
  // is destroyed.
  if (m_damagePool.Count() >= kMostIdleNumbers) return number->GetNode()->Destroy();
  m_damagePool.Add(number);
}

}  // namespace kelm

/*
 * Leads ids from text, lists and buffs to execEffectConfig, which finds the script for the row's
 * type and runs it. A script object is shared by all runs of its type, so an effect that lasts
 * keeps its state in a TriggerScript on the node from gcreat(). The removal functions search that
 * node by the id and type which AddComponent noted.
 */
#include "world/scene/triggers/EffectTrigger.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Effect.h"
#include "config/tables/Skill.h"
#include "core/utility/Nodes.h"
#include "world/scene/triggers/BaseTrigger.h"
#include "world/scene/triggers/TriggerScript.h"

namespace kelm {
namespace {

// Only buff entries of this type hold effect ids in their Param; the others are passed over.
constexpr int kBuffRunsEffects = 500;

// "3,,x, 7" gives 3, 0 and 7: empty pieces are dropped, but a word counts as 0.
List<int> IdsOf(std::string_view text, char separator) {
  List<int> ids;
  for (const std::string& piece : Split(text, separator, EmptyPieces::Drop)) ids.Add(EffectTrigger::toInt(piece));
  return ids;
}

// Shared by the removal functions. With nothing running, gcreat() still supplies a holder, and the
// walk finds no scripts on it.
template <class Test>
void RemoveWhere(Test test) {
  for (const Ref<TriggerScript>& script : EffectTrigger::gcreat()->GetComponents<TriggerScript>()) {
    if (script && test(*script)) script->DestroyComponent();
  }
}

}  // namespace

void EffectTrigger::execTrigger(std::string_view ids, char separator) { execTrigger(IdsOf(ids, separator)); }

void EffectTrigger::execTrigger(const List<int>& ids) {
  // An id without a row does not stop the ones after it.
  for (const int id : ids) execTrigger(id);
}

bool EffectTrigger::execTrigger(int id, bool run) { return execEffectConfig(ConfigMgr::GetEffectEffectCfg(id), run); }

bool EffectTrigger::execEffectConfig(const Row<EffectEffectConfig>& effect, bool run) {
  if (!effect) return false;
  const Ptr<BaseTrigger> script = BaseTrigger::Scripts().GetOr(effect->effectType);
  // A faulty row must not keep a monster from dying or a quest from ending.
  if (script && run) Guarded("EffectTrigger", [&] { script->exec(*effect); });
  // True means that the row exists, even if its type has no script or the script failed.
  return true;
}

void EffectTrigger::execBuff(int buffId, bool run) {
  const Row<SkillBuffConfig> buff = ConfigMgr::GetSkillBuffCfg(buffId);
  if (!buff) return;
  for (const auto& effect : buff->effect) {
    if (effect.Type != kBuffRunsEffects) continue;
    for (const int id : IdsOf(effect.Param, ',')) execTrigger(id, run);
  }
}

// The made-up row is given no id, so whatever it leaves running is to be removed by type.
void EffectTrigger::execTest(int type, int p0, int p1, int p2, int p3) {
  const Ptr<EffectEffectConfig> effect = New<EffectEffectConfig>();
  effect->effectType = type;
  effect->eparam = {p0, p1, p2, p3};
  execEffectConfig(effect);
}

bool EffectTrigger::hasTrigger(int id) { return static_cast<bool>(ConfigMgr::GetEffectEffectCfg(id)); }
bool EffectTrigger::hasBuff(int buffId) { return static_cast<bool>(ConfigMgr::GetSkillBuffCfg(buffId)); }

void EffectTrigger::Remove(int id) { Remove(List<int>{id}); }

void EffectTrigger::Remove(const List<int>& ids) {
  RemoveWhere([&](const TriggerScript& script) { return ids.Contains(script.id); });
}

void EffectTrigger::Remove(std::string_view ids, char separator) { Remove(IdsOf(ids, separator)); }

void EffectTrigger::RemoveType(int type) {
  RemoveWhere([&](const TriggerScript& script) { return script.triggerType == type; });
}

void EffectTrigger::RemoveAll() {
  RemoveWhere([](const TriggerScript&) { return true; });
}

int EffectTrigger::toInt(std::string_view text) { return ParseInt(TrimView(text)).value_or(0); }

Ref<Node> EffectTrigger::gcreat() {
  // Tested at each call and not just the first, so the holder is fetched anew whenever the kept
  // reference is empty.
  static Ref<Node> root;
  if (!root) root = Utility::GetGameObject2("_effectTrigger");
  return root;
}

}  // namespace kelm

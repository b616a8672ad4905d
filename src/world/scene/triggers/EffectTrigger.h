// Runs the small scripted reactions of the effect table, which monsters, tips and quests name by id. The effects that
// live on are components of one holder, until they are removed or the map is left.
#pragma once

#include <string_view>

#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

struct EffectEffectConfig;

namespace EffectTrigger {

void execTrigger(std::string_view ids, char separator = ',');
void execTrigger(const List<int>& ids);
// These two tell whether there is such a row. Without `run` that is all they do.
bool execTrigger(int id, bool run = true);
bool execEffectConfig(const Row<EffectEffectConfig>& effect, bool run = true);
// The effects that a buff names.
void execBuff(int buffId, bool run = true);
// An effect without a row, for trying things out.
void execTest(int type, int p0, int p1, int p2, int p3);

bool hasTrigger(int id);
bool hasBuff(int buffId);

void Remove(int id);
void Remove(const List<int>& ids);
void Remove(std::string_view ids, char separator = ',');
void RemoveType(int type);
void RemoveAll();

// 0 for what is not a number.
int toInt(std::string_view text);
// The holder.
Ref<Node> gcreat();

// T is a TriggerScript.
template <class T>
Ref<T> AddComponent(int id, int type) {
  const Ref<T> script = gcreat()->AddComponent<T>();
  script->id = id;
  script->triggerType = type;
  return script;
}

}  // namespace EffectTrigger
}  // namespace kelm

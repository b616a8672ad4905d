/*
 * Writes its two values into the automatic task run on each Update, so a value set directly on the
 * run lasts only until the next one.
 */
#include "features/developer/GameDebug.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "features/tasks/TaskAutoLogic.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(GameDebug, Component, FIELDS(autoTask, autoTime));

Ref<GameDebug> GameDebug::Attach() {
  if (const List<Ref<GameDebug>> present = Scene::FindComponents<GameDebug>(); !present.IsEmpty()) return present[0];
  const Ref<Node> node = Node::Create("GameDebug");
  node->KeepAcrossScenes();
  return node->AddComponent<GameDebug>();
}

// Takes over the run's present values; otherwise the first Update would overwrite them with the
// defaults, true and 1.
void GameDebug::OnCreated() {
  const TaskAutoLogic& run = PlayerAction::state_task();
  autoTask = run.autoActive;
  autoTime = run.autoTime;
}

void GameDebug::Update() {
  TaskAutoLogic& run = PlayerAction::state_task();
  run.autoActive = autoTask;
  run.autoTime = autoTime;
}

}  // namespace kelm

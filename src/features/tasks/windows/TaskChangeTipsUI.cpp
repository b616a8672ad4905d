/*
 * Queues lines until the overlay's script can be reached, then hands them over in order; adding a
 * line switches the overlay on, and closing drops whatever still waits.
 */
#include "features/tasks/windows/TaskChangeTipsUI.h"

#include "features/tasks/windows/TaskChangeTips.h"
#include "ui/framework/overlays/UIprefab.h"

namespace kelm {

OVERLAY(TaskChangeTipsUI, UIprefab::taskchangetipsPath);

void TaskChangeTipsUI::addText(const std::string& text) { Inst()._addText(text); }

void TaskChangeTipsUI::TryClose() { Inst()._close(); }

void TaskChangeTipsUI::_addText(const std::string& text) {
  _texts.Add(text);
  SetActive(true);
  updateDataAndStatus();
}

void TaskChangeTipsUI::onUpdateData() {
  const auto tips = script();
  // Without the script the lines stay queued for a later update.
  if (!tips) return;
  for (const auto& text : std::exchange(_texts, {})) tips->AddText(text);
}

void TaskChangeTipsUI::_close() {
  _texts.Clear();
  SetActive(false);
}

}  // namespace kelm

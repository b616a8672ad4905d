/*
 * Queues texts and hands them to the overlay's script in the order they came.
 */
#include "features/camp/CampFightComboInst.h"

#include <utility>

#include "features/camp/war/CampFightComboUI.h"

namespace kelm {

OVERLAY(CampFightComboInst, UIprefab::campFightComboPath);

void CampFightComboInst::addText(const std::string& text) {
  CampFightComboInst& self = Inst();
  self._texts.Add(text);
  self.SetActive(true);
  self.updateDataAndStatus();
}

void CampFightComboInst::TryClose() {
  CampFightComboInst& self = Inst();
  self._texts.Clear();
  if (const auto combo = self.script()) combo->Clear();
  self.SetActive(false);
}

void CampFightComboInst::onUpdateData() {
  // The queue is emptied before the loop starts, so a text added meanwhile waits for the next
  // update and none is passed on twice.
  for (const std::string& text : std::exchange(_texts, {})) script()->AddText(text);
}

}  // namespace kelm

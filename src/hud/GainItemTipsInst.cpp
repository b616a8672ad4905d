#include "hud/GainItemTipsInst.h"

#include "hud/gaintips/GainItemTipsUI.h"

namespace kelm {

OVERLAY(GainItemTipsInst, UIprefab::gainitemtipsPath);

void GainItemTipsInst::addText(const std::string& text, int itemId) {
  GainItemTipsInst& self = Inst();
  const auto line = New<GainItemBaseInfo>();
  line->text = text;
  line->itemID = itemId;
  self._texts.Add(line);
  self.SetActive(true);
  self.updateDataAndStatus();
}

void GainItemTipsInst::TryClose() { Inst().close(); }

void GainItemTipsInst::onUpdateData() {
  for (const auto& line : std::exchange(_texts, {})) script()->AddText(line);
}

void GainItemTipsInst::close() {
  _texts.Clear();
  if (const auto lines = script()) lines->Clear();
  SetActive(false);
}

}  // namespace kelm

#include "hud/GainExpTipsInst.h"

#include "hud/gaintips/GainExpTipsUI.h"

namespace kelm {

OVERLAY(GainExpTipsInst, UIprefab::gainexptipsPath);

void GainExpTipsInst::addText(const std::string& text) {
  GainExpTipsInst& self = Inst();
  self._texts.Add(text);
  self.SetActive(true);
  self.updateDataAndStatus();
}

void GainExpTipsInst::TryClose() { Inst().close(); }

void GainExpTipsInst::onUpdateData() {
  for (const std::string& text : std::exchange(_texts, {})) script()->AddText(text);
}

void GainExpTipsInst::close() {
  _texts.Clear();
  if (const auto lines = script()) lines->Clear();
  SetActive(false);
}

}  // namespace kelm

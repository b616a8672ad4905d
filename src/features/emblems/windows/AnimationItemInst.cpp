/*
 * Holds flights in _texts until the overlay's script can take them. TryStart shows the overlay and
 * asks for an update, onUpdateData passes the queue on, and TryClose empties both the queue and
 * the script.
 */
#include "features/emblems/windows/AnimationItemInst.h"

#include <utility>

#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/AnimationItemUI.h"

namespace kelm {

OVERLAY(AnimationItemInst, UIprefab::emblemAnimationPath);

void AnimationItemInst::addText(const EmblemFusionAnimationData& data) { Inst()._texts.Add(data); }

void AnimationItemInst::TryStart() {
  AnimationItemInst& self = Inst();
  self.SetActive(true);
  EmblemMgr::Inst().Announce(EmblemMgr::EmblemRetnType::MeltingDataRefresh);
  self.updateDataAndStatus();
}

void AnimationItemInst::TryClose() {
  AnimationItemInst& self = Inst();
  self._texts.Clear();
  if (const auto flight = self.script()) flight->Clear();
  self.SetActive(false);
}

void AnimationItemInst::onUpdateData() {
  // The exchange empties _texts before the first AddText, so a later update cannot hand the same
  // flights over again.
  for (const EmblemFusionAnimationData& data : std::exchange(_texts, {})) script()->AddText(data);
}

}  // namespace kelm

/*
 * Runs the flights frame by frame. Slot _list[i] drives _sprites[i], so OnCreated makes one slot
 * per sprite and the two lists must stay equally long.
 */
#include "features/emblems/windows/AnimationItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/AnimationItemInst.h"

namespace kelm {

COMPONENT(AnimationItemUI, UIPrefabScript, FIELDS(_sprites));

void AnimationItemUI::OnCreated() {
  _list.Clear();
  for (int i = 0; i < _sprites.Count(); ++i) _list.Add(emblemItem());
}

void AnimationItemUI::AddText(const EmblemFusionAnimationData& data) { _datalist.Add(data); }

void AnimationItemUI::Clear() {
  _datalist.Clear();
  for (int i = 0; i < _list.Count(); ++i) _list[i].ResetItem(_sprites[i]);
}

void AnimationItemUI::Update() {
  for (int i = 0; i < _list.Count(); ++i) {
    // Idle slots take the oldest waiting flight first. With 3 sprites and 5 flights, two flights
    // wait until a slot falls idle.
    if (!_list[i].isStart && !_datalist.IsEmpty()) _list[i].startExec(_sprites[i], _datalist.RemoveAt(0));
  }
  bool flying = !_datalist.IsEmpty();
  for (int i = 0; i < _list.Count(); ++i) {
    if (!_list[i].isStart) continue;
    _list[i].updateExec(_sprites[i]);
    // isStart is read again because updateExec may have just ended this flight.
    flying = flying || _list[i].isStart;
  }
  // The effect waits for the last icon, also when more icons wait than there are sprites.
  AnimationItemInst& overlay = AnimationItemInst::Inst();
  // The test of visible keeps the effect from being announced again on later frames, once the
  // overlay is hidden.
  if (!flying && overlay.visible) {
    EmblemMgr::Inst().Announce(EmblemMgr::EmblemRetnType::MeltingEffect);
    overlay.SetActive(false);
  }
}

}  // namespace kelm

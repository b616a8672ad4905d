/*
 * Keeps the running activities as bits of one integer and sends an event for each one added or
 * removed. Adding clears the old ones first, so listeners hear the removals before the addition.
 */
#include "ui/framework/effects/UIAutoEffectMgr.h"

#include <bit>
#include "core/events/GameEvent.h"

namespace kelm {

namespace {

constexpr int kMove = static_cast<int>(UIAutoEffectMgr::AutoType::Move);
constexpr int kEnd = static_cast<int>(UIAutoEffectMgr::AutoType::End);

void Announce(UIAutoEffectMgr::AutoUpdate update, int type) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Auto_Event, UIAutoEffectMgr::AutoEffectRetnObj{update, type});
}

}  // namespace

void UIAutoEffectMgr::Add(AutoType type) { Add(static_cast<int>(type)); }

void UIAutoEffectMgr::Add(int type) {
  // Move (1) is dropped while Fight (2) is set, but Fight replaces Move.
  if (Contain(type) || (type == kMove && mType != 0)) return;
  RemoveAll();
  mType = type;
  Announce(AutoUpdate::Add, type);
}

void UIAutoEffectMgr::Remove(AutoType type) { Remove(static_cast<int>(type)); }

void UIAutoEffectMgr::Remove(int type) {
  if (!Contain(type)) return;
  // Cleared before the event goes out, so a listener that asks sees the new state.
  mType &= ~type;
  Announce(AutoUpdate::Remove, type);
}

void UIAutoEffectMgr::RemoveAll() {
  // The end is 257, so 256 is the last bit visited.
  for (int bit = 1; bit < kEnd; bit <<= 1) Remove(bit);
  mType = 0;
}

bool UIAutoEffectMgr::Contain(AutoType type) const { return Contain(static_cast<int>(type)); }

// Every bit asked for must be set. 0 always counts as contained, so adding None does nothing.
bool UIAutoEffectMgr::Contain(int type) const { return (mType & type) == type; }

UIAutoEffectMgr::AutoType UIAutoEffectMgr::autoType() const {
  // 130 (128 + 2) gives 128, Follow; 0 stays 0, None.
  return static_cast<AutoType>(std::bit_floor(static_cast<unsigned>(mType)));
}

}  // namespace kelm

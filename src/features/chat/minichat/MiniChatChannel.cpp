/*
 * Slides the channel node up or down when the main screen's scroll event arrives.
 */
#include "features/chat/minichat/MiniChatChannel.h"

#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(MiniChatChannel, Component, FIELDS(MoveDistance, MoveDuation));

void MiniChatChannel::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Main_Scroll_Event, {this, &MiniChatChannel::Move});
}

void MiniChatChannel::Move(const Any& shown) {
  const auto up = As<bool>(shown);
  // A payload that is not a bool is ignored.
  if (!up) return;
  // The targets are fixed places, so a repeated event does not add up: false with a MoveDistance
  // of 200 means y -200 each time.
  const Vec3 target = *up ? Vec3(0, 0, 0) : Vec3(0, -static_cast<float>(MoveDistance), 0);
  Tween::MoveTo(GetNode(), target, {.time = MoveDuation, .local = true});
}

}  // namespace kelm

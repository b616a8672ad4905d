// How an actor is being moved.
#pragma once

namespace kelm {

enum class enumMoveType { None, MoveByMap, MoveBySkill, MoveByRocker };

// What the joystick asks for.
enum class enumMoveRockerState { Init, Forward, Back, Stop, Block, UpRoll, DownRoll, MoveByMap };

}  // namespace kelm

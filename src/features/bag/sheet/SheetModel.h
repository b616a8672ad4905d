// What the character sheet's panels share to show a player's figure: a display actor dressed like the record, its
// model slot, and the platform that the player turns by dragging.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/framework/models/ModelPosInfo.h"

namespace kelm {

class PlayerProperty;
class RemotePlayer;
class RotateActor;

namespace SheetModel {

// A figure for the interface, dressed as the record is now.
Ref<RemotePlayer> CreateFigure(const Ptr<PlayerProperty>& property);
void RemoveFigure(const Ref<RemotePlayer>& figure);

int Show(const Ref<RemotePlayer>& figure, const ModelPlacement& placement);
// Each time the slot's platform has loaded.
void OnPlatformLoaded(int slot, Delegate<void()> loaded);
// Makes the platform's turning node ("xuanzhuan") the one that `rotate` turns, once the slot has a platform.
void TurnPlatform(int slot, const Ref<RotateActor>& rotate);
// Gives a slot back; -1 gives nothing back.
void Free(int slot);

}  // namespace SheetModel

}  // namespace kelm

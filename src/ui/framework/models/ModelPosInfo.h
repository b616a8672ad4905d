// Where in a window a model is to stand, and what a slot of UIModelToTextureMgr holds.
#pragma once

#include <optional>
#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class GameSprite;
class Node;
class UIModelItemUI;

struct ModelPlacement {
  Ref<Node> parent;       // The model's feet follow this node.
  float modelScale = 1;   // At 1, a metre is 120 units of the interface.
  float rotationy = 180;  // 180 faces the viewer.
  // What is outside these world corners is cut off. Give both or neither.
  std::optional<Vec3> topRightVector;
  std::optional<Vec3> bottomLeftVector;
  // Or the nodes that mark those corners, read each time the model is drawn: a list places its cells only after
  // binding them, so a corner read at binding time would lie at the list's origin.
  Ref<Node> topRightMark;
  Ref<Node> bottomLeftMark;
  bool isShowPlatform = false;
};

struct ModelPosInfo {
  Ref<UIModelItemUI> go;
  int index = 0;
  Ref<GameSprite> actor;  // Only one that the manager made.
  bool isOutActor = false;
  Ref<Node> modelUIPos;
  float scale = 1;
  bool isShowPlatform = false;
  std::optional<Vec3> vTopRight;
  std::optional<Vec3> vBottomLeft;
  Ref<Node> topRightMark;
  Ref<Node> bottomLeftMark;
};

}  // namespace kelm

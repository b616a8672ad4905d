// A barrier: a row of gates that open and close together.
#pragma once

#include "world/actors/SceneSprite.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/blocks/BlockAnimationCtrl.h"

namespace kelm {

class Block : public SceneSprite {
 public:
  // Takes the pose at once.
  void SetBornState(bool open);
  // Moves to it, unless it is there.
  void ToState(bool open);
  bool IsOpen() const { return mIsOpen; }
  void SetBlockNum(int gates);
  void SetBlockPath(const std::string& path);
  void ShowTopInfo(bool shown);
  void UpdateBlockAnimation(enumBlockState state);
  const List<Ref<Node>>& Gates() const { return blockList; }

  bool OnLoadComplete(const Ref<Node>& model) override;
  void ReSet() override;

  int configID = 0;

 private:
  void LineUp(const Ref<Node>& gate);
  void ClearGates();

  Ref<Node> blockObj;  // Holds the gates, and stands for the model.
  List<Ref<Node>> blockList;
  int mBlockNum = 1;
  bool mIsOpen = false;
};

class BlockPoolMgr : public GameSpritePoolMgr<Block> {};

}  // namespace kelm

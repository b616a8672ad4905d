// Widgets that take one of several looks by an index.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class SelIndex : public Component {
 public:
  virtual void SetSelIndex(int index);
};

// Shows one of its nodes, or none for an index outside them.
class GameObjectSel : public SelIndex {
 public:
  void SetSelIndex(int index) override;

  List<Ref<Node>> objs;
};

// Changes the picture of the sprite on its node.
class SpriteSel : public SelIndex {
 public:
  void SetSelIndex(int index) override;
  Ref<Sprite> baseSprite() const;

  List<std::string> spriteNames;

 private:
  void OnCreated() override;
};

}  // namespace kelm

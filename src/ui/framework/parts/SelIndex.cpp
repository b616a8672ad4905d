/*
 * Turns an index into a look: the base class ignores it, one subclass toggles nodes, and the other
 * swaps a sprite's picture by name.
 */
#include "ui/framework/parts/SelIndex.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

COMPONENT(SelIndex, Component);

void SelIndex::SetSelIndex(int) {}

COMPONENT(GameObjectSel, SelIndex, FIELDS(objs));

void GameObjectSel::SetSelIndex(int index) {
  // With three nodes, index 1 leaves the second active, while -1 or 3 turns them all off.
  for (int i = 0; i < objs.Count(); ++i) objs[i]->SetActive(i == index);
}

COMPONENT(SpriteSel, SelIndex, FIELDS(spriteNames));

void SpriteSel::OnCreated() {
  if (spriteNames.IsEmpty()) Log::Error("SpriteSel spriteNames is null");
}

Ref<Sprite> SpriteSel::baseSprite() const { return GetComponent<Sprite>(); }

void SpriteSel::SetSelIndex(int index) {
  // A bad index is logged and the current picture stays, unlike in GameObjectSel, where it hides
  // every node.
  if (!spriteNames.HasIndex(index)) {
    Log::Error("SpriteSel SetIndex error index={0}", index);
  } else if (const Ref<Sprite> sprite = baseSprite()) {
    sprite->SetSprite(spriteNames[index]);
  } else {
    Log::Error("SpriteSel on {0} has no Sprite", GetNode()->Path());
  }
}

}  // namespace kelm

/*
 * Spells a text with sprites from left to right: "52" shows numHead + '5' and numHead + '2'.
 */
#include "features/bag/windows/operate/ShowNumUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {

COMPONENT(ShowNumUI, Component, FIELDS(sprites, grid));

void ShowNumUI::SetNum(std::string_view text) {
  // Hidden first, so that a shorter number leaves no digits of a longer one behind.
  HideSprites();
  for (int i = 0; i < sprites.Count() && i < static_cast<int>(text.size()); ++i) {
    sprites[i]->SetActive(true);
    sprites[i]->SetSprite(numHead + text[i]);
  }
  grid->Reposition();
}

void ShowNumUI::HideSprites() {
  for (const Ref<Sprite>& sprite : sprites) sprite->SetActive(false);
}

}  // namespace kelm

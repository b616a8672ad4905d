// The game's own mouse cursor. Its node follows the pointer, so whatever is hung on it does too.
#pragma once

#include "engine/scene/Component.h"
#include "resources/loaders/CommonLoader.h"

namespace kelm {

class Texture;

class MouseIcon : public Component {
 public:
  static void show();
  static void hide();
  // Made on first use, and kept across scenes.
  static Ref<MouseIcon> inst();

  void setVisible(bool visible);
  void load(const std::string& path);

  std::string iconpath = "UI/Texture/MouseCursor";
  Vec2 hotSpot{0, 0};

 private:
  void OnCreated() override;
  void FixedStep() override;
  void OnDestroyed() override;
  void onLoadComplete(const std::string& path, const Any& resource);
  void onSetCursorTexture(const Ptr<Texture>& texture);
  static Ptr<Texture> ReadLocalPicture();

  static inline Ref<MouseIcon> _inst;

  CommonLoader loader;
  Ptr<Texture> cursorTexture;
};

}  // namespace kelm

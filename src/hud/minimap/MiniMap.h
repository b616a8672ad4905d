// The live map in the top right corner of the main screen: "UI/Prefab/MiniMap". An orthographic camera over the main
// player films the minimap layer, on which lie the map's picture, the actors' marks and the route's dots; its viewport
// is the frame's rectangle, less an inset. A click on the frame opens the map window.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class Camera;
class DepthMask;
class TextureSprite;
struct hres;

class MiniMap : public Component {
 public:
  void SetCameraRect();
  void LoadTexture();
  void LoadCallback(const Any& argument);
  void onTexRes(const std::string& path, const Any& resource);
  void UpdateCamera();
  void bgItem_OnClick();

  const Ref<Node>& Picture() const { return obj; }

  bool m_IsFromMain = false;  // the map info panel sets it; nothing here depends on it
  int ViewOffsetPixel = 5;
  float viewScale = 1;
  float centerOffset = 88;
  float growWidth = 2;
  Vec3 CameraHeightOffset{0, 10, 0};

 private:
  void OnStarted() override;
  void OnShown() override;
  void LateUpdate() override;

  Ref<Button> bgItem;
  Ref<Node> root;
  Ref<Node> bg;
  List<Ref<DepthMask>> masks;
  Ref<Camera> miniCamera;
  float initialSize = 0;
  int lastScene = 0;
  Ref<Node> obj;
  int mapwidth = 0;
  int mapheight = 0;
  Ref<TextureSprite> spriteTex;
};

}  // namespace kelm

// The dark mask of a forced guide step: a frame whose inner hole starts beyond the screen's edges and closes onto the
// target, with a skip button in the upper right corner that skips the whole guide.
#pragma once

#include <array>

#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class Mesh;
class ScreenAnchor;

class RectHoleAnimation : public Component {
 public:
  void Init(Vec3 center, float w, float h, int layer, Delegate<void()> skipAction);
  // Starts the closing; each mask closes once.
  void Play();
  void SkipEvent();
  void UpdateAnchorOffset();

  float Speed = 8000;
  static constexpr float Default = -10000;
  // The mesh before the closing starts, which draws nothing.
  static constexpr std::array<Vec3, 8> DefaultVertices{
      Vec3(Default, Default, Default), Vec3(Default, Default, Default), Vec3(Default, Default, Default),
      Vec3(Default, Default, Default), Vec3(Default, Default, Default), Vec3(Default, Default, Default),
      Vec3(Default, Default, Default), Vec3(Default, Default, Default)};
  bool IsPlay = false;
  float TotalAdd = 0;
  float TotalDistance = 0;
  bool Once = false;
  std::array<Vec3, 8> FixVertices{};
  std::array<Vec3, 4> FixDirection{};
  std::array<Vec3, 8> RealVertices{};
  Ref<ScreenAnchor> cameraAnchor;

  const Ptr<Mesh>& GetMesh() const { return m_mesh; }

 private:
  void Update() override;
  void OnDestroyed() override;
  void TakeVertices(const std::array<Vec3, 8>& vertices);
  void OnSkipClicked(const Ref<Button>& button);

  Delegate<void()> SkipAction;
  Ptr<Mesh> m_mesh;
};

}  // namespace kelm

// Ticks the sprite pools that have registered with it.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class GameSpritePool;

class GameSpriteModule : public ISingleton<GameSpriteModule>, public IModule {
 public:
  // The keys of a pool's `state`.
  static constexpr uint32_t UPDATE = 1;
  static constexpr uint32_t CAMERA_UPDATE = 2;

  bool Add(const Ref<GameSpritePool>& pool);
  bool Remove(const Ref<GameSpritePool>& pool);

  void Update() override;
  bool UnInit() override;
  // After the scene camera has been placed.
  void CameraUpdate();
  void cameraUpdateInterface();

 private:
  List<Ref<GameSpritePool>> m_list;
};

}  // namespace kelm

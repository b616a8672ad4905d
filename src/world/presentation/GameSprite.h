// A sprite that a pool hands out: for the scene under an id, or for a window without one.
#pragma once

#include <cstdint>

#include "world/presentation/SpriteL.h"

namespace kelm {

class GameSprite : public SpriteL {
 public:
  GameSprite();

  uint64_t id() const { return m_id; }
  void set_id(uint64_t id) { m_id = id; }
  bool isui() const { return _isui; }
  void set_isui(bool isui) { _isui = isui; }

  virtual void SetLayer(int layer);
  // Every frame, in place of Update, for a sprite without an id.
  virtual void updateUI();
  // Every frame, after the scene camera has moved.
  virtual bool cameraUpdate();
  void ReSet() override;

 protected:
  bool OnLoadComplete(const Ref<Node>& model) override;

  uint64_t m_id = 0;
  bool _isui = false;
};

}  // namespace kelm

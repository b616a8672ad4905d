// A lit glade with a camera, where actors and effects can be put and looked at, without the rest of the client.
#pragma once

#include "tests/support/EngineTest.h"
#include "world/actors/RemotePlayer.h"
#include "world/presentation/GameSpritePool.h"

namespace kelm {

// Another player, or with `isMain` a stand-in for the main one.
struct TestFigure : RemotePlayer {
  bool IsMain() const override { return isMain; }
  // Gives it a record of its own, with nothing in it but the profession.
  Property& Become(uint32_t profession);

  bool isMain = false;
};

class FigureTest : public EngineTest {
 protected:
  FigureTest();

  // Makes the ground, the sun and a camera that looks at the origin from the south.
  static void BuildGlade(Vec3 eye);
  // `kind` names a model of "Model/player/". It faces the camera, and is still to be shown.
  Ref<TestFigure> Dress(const std::string& kind, uint32_t profession, const std::string& weapon, Vec3 place = kZero);
  // Applies the figure's appearance, and waits for all that it loads.
  static void Show(const Ref<Actor>& figure);

  GameSpritePoolMgr<TestFigure> figures;

 private:
  uint64_t m_lastId = 1000;
};

}  // namespace kelm

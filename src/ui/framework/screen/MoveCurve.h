// Throws a node in an arc that passes through a point after a given time. It flies on until Dispose.
//
// The arguments: "position" (a point or a node), "time", "delay", "g" and "id".
#pragma once

#include <optional>
#include <string>

#include "base/Dict.h"
#include "engine/scene/Component.h"

namespace kelm {

class MoveCurve : public Component {
 public:
  using Arguments = Dict<std::string, Any>;

  struct Defaults {
    static constexpr float time = 1;
    static constexpr float delay = 0;
    static constexpr float g = -10;
  };

  static Ref<MoveCurve> MoveTo(const Ref<Node>& target, Vec3 position, float time, float g);
  static Ref<MoveCurve> MoveTo(const Ref<Node>& target, const Arguments& args);
  // Takes the arguments as they are.
  static Ref<MoveCurve> Launch(const Ref<Node>& target, Arguments args);

  // From keys and values in turn. An odd count is logged, and gives nothing.
  static std::optional<Arguments> Hash(const List<Any>& items);
  // With keys in lower case, and every number as a float.
  static Arguments CleanArgs(const Arguments& args);
  static std::string GenerateID();

  void Dispose();

  std::string id;

 private:
  void OnStarted() override;
  void FixedStep() override;
  void MoveStart();
  void MoveUpdate();

  float time = Defaults::time;
  float delay = Defaults::delay;
  float m_g = Defaults::g;
  Vec3 end = kZero;
  Vec3 speed = kZero;
  float accumulate = 0;
  bool isRunning = false;
};

}  // namespace kelm

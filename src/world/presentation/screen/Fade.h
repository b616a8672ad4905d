// The strength of a screen effect as it comes and goes.
#pragma once

namespace kelm {

class Fade {
 public:
  // In starts from nothing, and Out from full strength, wherever the fade was.
  void In(float seconds);
  void Out(float seconds);
  // False once it has faded out.
  bool Advance(float seconds);
  float Strength() const;

 private:
  float curlife = 0;
  float life = 0;
  float adddir = 1;
};

}  // namespace kelm

#include "features/settings/windows/BreathingControl.h"

#include <cmath>

#include "core/time/GameTimer.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

class Breathing : public EngineTest {};

// The alphas of the sprite over that many timer ticks.
std::vector<float> Alphas(const PlainSprite& picture, int ticks) {
  std::vector<float> alphas;
  for (int tick = 0; tick < ticks; ++tick) {
    GameTimer::Inst().Advance(0.02f);
    alphas.push_back(picture.GetColor().a);
  }
  return alphas;
}

TEST_F(Breathing, FadesInAndOutInTenthsOfItsTime) {
  const Ref<Node> node = Node::Create("Pulse");
  node->SetActive(false);
  const Ref<PlainSprite> picture = node->AddComponent<PlainSprite>();
  const Ref<BreathingControl> breath = node->AddComponent<BreathingControl>();
  breath->m_picture = picture;
  breath->set_m_breathTime(0.2f);
  EXPECT_EQ(breath->m_breathTime(), 0.5f);

  node->SetActive(true);
  EXPECT_EQ(picture->GetColor().a, 0);
  // A breath of 0.5 s is five steps up, the top held once as it turns, five down and the bottom held once. The
  // steps fall due every 0.01 s after the first 0.1 s, and the timer's ticks of 0.02 s take one each after the first.
  std::vector<float> steps;
  for (const float alpha : Alphas(*picture, 20)) steps.push_back(std::round(alpha * 10) / 10);
  EXPECT_EQ(steps, (std::vector<float>{0,    0,    0,    0, 0.4f, 0.6f, 0.8f, 1,    1,    0.8f,
                                       0.6f, 0.4f, 0.2f, 0, 0,    0.2f, 0.4f, 0.6f, 0.8f, 1}));

  const std::vector<float> rising = Alphas(*picture, 30);
  const auto top = std::ranges::find(rising, 1.0f);
  ASSERT_NE(top, rising.end());
  EXPECT_LT(*std::ranges::max_element(top, rising.end(), std::greater<>()), 1);  // and down again

  // Deactivated while fading out, it starts again from nothing, still fading out, and turns at once.
  for (int tick = 0; tick < 30 && picture->GetColor().a != 0.8f; ++tick) GameTimer::Inst().Advance(0.02f);
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(picture->GetColor().a, 0);
  const std::vector<float> again = Alphas(*picture, 12);
  const auto lit = std::ranges::find_if(again, [](float alpha) { return alpha > 0; });
  ASSERT_NE(lit, again.end());
  EXPECT_GE(lit - again.begin(), 4);  // The first step waits 0.1 s.
  EXPECT_LE(*lit, 0.4f);
}

}  // namespace
}  // namespace kelm

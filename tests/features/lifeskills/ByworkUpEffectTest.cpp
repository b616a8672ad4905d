// The level-up picture: the skill's picture by kind and type, a fade of about a second that closes the window, a
// second level-up that starts the fade again, and a close that ends the fade at once.
#include <gmock/gmock.h>

#include <vector>

#include "engine/toolkit/sprites/Sprite.h"
#include "features/lifeskills/windows/ByworkUpEffectUIMgr.h"
#include "tests/support/InterfaceTest.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

class LevelUpPicture : public InterfaceTest {
 protected:
  Ref<ByworkUpEffectUIMgr> Open(int classification, int type) {
    const auto param = New<BywokParam>();
    param->m_classification = classification;
    param->m_ByWorkType = type;
    player.Open(WinID::ByworkUpEffect, param);
    return player.Window<ByworkUpEffectUIMgr>(WinID::ByworkUpEffect);
  }
};

TEST_F(LevelUpPicture, EachSkillHasItsPictureAndAnyOtherNone) {
  struct Case {
    int classification;
    int type;
    const char* picture;
  };
  for (const Case& test : {Case{1, 1, "texiao_caiy"}, Case{1, 4, "texiao_shoul"}, Case{1, 5, ""}, Case{1, 0, ""},
                           Case{2, 1, "texiao_zhuz"}, Case{2, 3, "texiao_yej"}, Case{2, 5, "texiao_zhiy"},
                           Case{2, 0, ""}, Case{2, 6, ""}, Case{3, 1, ""}}) {
    EXPECT_EQ(ByworkUpEffectUIMgr::getEffectSpr(test.classification, test.type), test.picture)
        << test.classification << " " << test.type;
  }
  const auto window = Open(2, 3);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_ByworkEffect->SpriteName(), "texiao_yej");
  player.Shot("lifeskill-level-up-picture");
}

TEST_F(LevelUpPicture, ItFadesOutAndClosesItselfAndASecondLevelUpStartsAgain) {
  const auto window = Open(1, 1);
  EXPECT_FLOAT_EQ(window->m_UpEffect->Alpha(), 1);
  RunSeconds(0.65f);
  const float faded = window->m_UpEffect->Alpha();
  EXPECT_LT(faded, 0.8f);
  EXPECT_GT(faded, 0.3f);
  EXPECT_FLOAT_EQ(window->m_Bg->Alpha(), faded);
  EXPECT_FLOAT_EQ(window->m_ByworkEffect->Alpha(), faded);

  Open(2, 2);
  EXPECT_FLOAT_EQ(window->m_UpEffect->Alpha(), 1);
  EXPECT_EQ(window->m_ByworkEffect->SpriteName(), "texiao_fengr");
  // The new fade has its own ten steps, easing out, and its eleventh closes the window.
  std::vector<float> steps{window->m_UpEffect->Alpha()};
  for (int frame = 0; frame < 200 && player.Shows(WinID::ByworkUpEffect); ++frame) {
    RunFrames();
    if (window->m_UpEffect->Alpha() != steps.back()) steps.push_back(window->m_UpEffect->Alpha());
  }
  EXPECT_FALSE(player.Shows(WinID::ByworkUpEffect));
  EXPECT_THAT(steps,
              testing::Pointwise(testing::FloatNear(0.001f),
                                 std::vector<float>{1, 0.99f, 0.96f, 0.91f, 0.84f, 0.75f, 0.64f, 0.51f, 0.36f, 0.19f}));
}

TEST_F(LevelUpPicture, AClosedPictureFadesNoFurther) {
  const auto window = Open(1, 2);
  RunSeconds(0.35f);
  player.Close(WinID::ByworkUpEffect);
  const float left = window->m_UpEffect->Alpha();
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(window->m_UpEffect->Alpha(), left);
  EXPECT_FALSE(player.Shows(WinID::ByworkUpEffect));
}

}  // namespace
}  // namespace kelm

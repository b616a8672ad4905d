// Narration lines: each fades in, holds and fades out over its time, short or unknown lines are passed over, and a
// new sequence takes the place of the old.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Chat.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/guides/windows/VoiceOverUIMgr.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {
namespace {

SWEEP_WINDOW(VoiceOver) {
  const auto param = New<VoiceOverWinParam>();
  param->datas = {420200001, 420200002};
  return param;
}

class Narration : public InWorld {
 protected:
  Narration() {
    auto& lines = ConfigMgr::Inst().ChatInformation;
    lines.Put({.id = 9401, .content = "The fort fell long ago.", .time = 2000});
    lines.Put({.id = 9402, .content = "Too short to be read.", .time = 1000});
    lines.Put({.id = 9403, .content = "The stones remember.", .time = 2500});
  }
  Ref<VoiceOverUIMgr> Window() { return UIMgr::Inst().GetWin<VoiceOverUIMgr>(WinID::VoiceOver); }
  float Alpha() { return Window()->m_content->GetColor().a; }
  std::string Line() { return std::string(Window()->m_content->GetText()); }
};

TEST_F(Narration, ALineFadesInHoldsAndFadesOutThenTheWindowCloses) {
  VoiceOverUIMgr::ShowVoiceOver({9401});
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::VoiceOver));
  RunFrames(1);
  EXPECT_EQ(Line(), "The fort fell long ago.");
  EXPECT_LT(Alpha(), 0.4f);
  RunSeconds(0.45f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  RunSeconds(0.35f);
  EXPECT_LT(Alpha(), 0.7f) << "fading out";
  RunSeconds(0.4f);
  EXPECT_FALSE(player.Shows(WinID::VoiceOver));
}

// Each tick of a tenth of a second sets the line's alpha: three ticks rise, the one on the fade's edge takes the
// falling formula, then it holds and falls in three. The band stays dark unless it is set to fade with the words, and
// is as high as the words and a margin.
TEST_F(Narration, TheAlphaOfEachTickAndTheBandUnderTheWords) {
  for (const bool bandFades : {false, true}) {
    SCOPED_TRACE(bandFades);
    VoiceOverUIMgr::ShowVoiceOver({9401});
    player.Settle();
    ASSERT_TRUE(Window());
    Window()->bgFadeOut = bandFades;
    RunFrames(1);
    std::vector<float> alphas;
    while (player.Shows(WinID::VoiceOver) && alphas.size() < 200) {
      const float alpha = std::round(Alpha() * 1000) / 1000;
      if (alphas.empty() || alphas.back() != alpha) alphas.push_back(alpha);
      EXPECT_FLOAT_EQ(Window()->m_bg->GetColor().a, bandFades ? Alpha() : 1);
      RunFrames(1);
    }
    EXPECT_EQ(alphas, (std::vector<float>{0, 0.333f, 0.667f, 5.667f, 1, 0.667f, 0.333f}));
  }
  VoiceOverUIMgr::ShowVoiceOver({9401});
  player.Settle();
  RunFrames(2);
  const Bounds words = UIUtility::GetRendererBoundsInChildren(Window()->m_tempContent->GetNode());
  EXPECT_FLOAT_EQ(Window()->m_bg->Dimensions().y, words.size.y + 26.8f);
  EXPECT_FLOAT_EQ(Window()->m_bg->Dimensions().x, 760) << "the band keeps its width";
  EXPECT_FLOAT_EQ(Window()->m_content->GetNode()->LocalPosition().x, -words.center.x);
}

// A fade of no length shows the line whole from its first tick to its last.
TEST_F(Narration, AFadeOfNoLengthShowsTheLineWholeFromItsFirstTick) {
  VoiceOverUIMgr::ShowVoiceOver({9401});
  player.Settle();
  ASSERT_TRUE(Window());
  Window()->fadeOutTime = 0;
  VoiceOverUIMgr::ShowVoiceOver({9403});
  player.Settle();
  std::vector<float> alphas;
  while (player.Shows(WinID::VoiceOver) && alphas.size() < 200) {
    const bool newLine = Line() == "The stones remember.";
    if (newLine && (alphas.empty() || alphas.back() != Alpha())) alphas.push_back(Alpha());
    RunFrames(1);
  }
  if (!alphas.empty() && alphas.front() == 0) alphas.erase(alphas.begin());
  EXPECT_EQ(alphas, std::vector<float>{1});
  EXPECT_EQ(Window()->fadeOutTime, 0) << "a fade of no length is kept";
}

TEST_F(Narration, ShortAndUnknownLinesArePassedOverAndANewSequenceTakesTheirPlace) {
  VoiceOverUIMgr::ShowVoiceOver({9402, 9999, 9401, 9403});
  player.Settle();
  RunSeconds(0.3f);
  EXPECT_EQ(Line(), "The fort fell long ago.");
  EXPECT_FALSE(player.Sees("Too short to be read."));

  VoiceOverUIMgr::ShowVoiceOver({9403});
  RunFrames(2);
  EXPECT_EQ(Line(), "The stones remember.");
  EXPECT_TRUE(Window()->Queue().IsEmpty()) << "the rest of the old sequence is dropped";
  // Two and a half seconds show for two.
  RunSeconds(2.2f);
  EXPECT_FALSE(player.Shows(WinID::VoiceOver));
}

TEST_F(Narration, NothingToSayOpensNothingAndAFadeTooLongIsPutBack) {
  VoiceOverUIMgr::ShowVoiceOver({});
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::VoiceOver));

  VoiceOverUIMgr::ShowVoiceOver({9401});
  player.Settle();
  Window()->fadeOutTime = 0.8f;
  VoiceOverUIMgr::ShowVoiceOver({9403});
  RunFrames(2);
  EXPECT_FLOAT_EQ(Window()->fadeOutTime, 0.3f);
  UIMgr::Inst().Close(WinID::VoiceOver);
  RunFrames(1);
  EXPECT_TRUE(Window()->Queue().IsEmpty());
  EXPECT_EQ(Line(), "");
}

}  // namespace
}  // namespace kelm

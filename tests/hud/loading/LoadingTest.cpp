#include <set>

#include "app/Game.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/loading/LoadingMgr.h"
#include "hud/loading/LoadingPointUIMgr.h"
#include "login/LoginMgr.h"
#include "resources/LoadParams.h"
#include "resources/ResMgr.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Pictures.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::Contains;

class LoadingScreen : public ClientTest {
 protected:
  // Stops short of the login scene, whose own load would take the screen over.
  LoadingScreen() {
    Launch();
    EXPECT_TRUE(RunUntilReally([] { return Game::Instance->isInited; }, 120));
    Game::Instance->CancelAllCalls();
  }

  void BeginSceneLoad() {
    loading.SetProgressParams();
    loading.SetGameObjectActive(true);
    RunFrames();
  }

  void EndSceneLoad() {
    loading.SceneLoadFinish();
    loading.SetGameObjectActive(false);
    RunSeconds(1);
  }

  LoadingMgr& loading = LoadingMgr::Inst();
};

TEST_F(LoadingScreen, LaterLoadsHaveATipAndAnotherPicture) {
  BeginSceneLoad();
  EXPECT_TRUE(player.Sees("Opening the gates"));
  EXPECT_TRUE(player.Find("m_Bg1"));
  EXPECT_TRUE(player.Find("mediaObj"));
  EXPECT_TRUE(player.Find("bg")) << "the film's backing";
  for (const auto& [value, text] : {std::pair{-1.0f, "0%"}, {0.567f, "56%"}, {3.0f, "100%"}}) {
    loading.SetProgress(value);
    RunFrames();
    EXPECT_THAT(player.Texts(), Contains(text));
  }
  EndSceneLoad();

  BeginSceneLoad();
  EXPECT_THAT(player.Texts(), Contains("0%"));
  EXPECT_FALSE(player.Sees("Opening the gates"));
  EXPECT_TRUE(player.Find("m_Bg2"));
  EXPECT_FALSE(player.Find("m_Bg1")) << "the fixed picture gives way to the drawn one";
  EXPECT_FALSE(player.Find("mediaObj"));
  loading.SetProgress(0.6f);
  RunFrames();
  player.Shot("startup/scene-load");
  for (const glm::ivec2& size : {glm::ivec2(854, 480), {1280, 960}, {2520, 1080}}) {
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    player.Shot(fmt::format("startup/scene-load-{}x{}", size.x, size.y));
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    ExpectToCoverTheScreen(*player.Find("m_Bg2"));
  }
}

// A load given a time of its own fills its bar over that time, and ends when it is full.
TEST_F(LoadingScreen, ATimedLoadFillsItsBarOverItsTimeAndThenEnds) {
  int ended = 0;
  loading.SetProgressParams([&] { ++ended; }, LoadingMgr::UseBg::Bg1, LoadingMgr::DurType::SetTime, 2);
  loading.SetGameObjectActive(true);
  const auto shown = [&] { return player.Find("m_ProgressValue")->GetComponent<sp2dUILabel>()->GetText(); };
  RunSeconds(1);
  EXPECT_THAT(shown(), testing::AnyOf("49%", "50%", "51%"));
  RunSeconds(0.9f);
  EXPECT_EQ(ended, 0);
  EXPECT_THAT(shown(), testing::AnyOf("94%", "95%", "96%"));
  RunSeconds(0.2f);
  EXPECT_GT(ended, 0);
  EXPECT_EQ(shown(), "100%");
}

// Between loads only the picture of the next one is kept, however many have been shown.
TEST_F(LoadingScreen, KeepsOnePictureBetweenLoads) {
  std::set<std::string> shown;
  for (int load = 0; load < 6; ++load) {
    BeginSceneLoad();
    EndSceneLoad();
    int kept = 0;
    for (int picture = 1; picture <= 4; ++picture) {
      const std::string path = fmt::format("UI/Texture/denglu/denglu_bg{}", picture);
      const Ptr<LoadParams> request = ResMgr::Inst().getLoadData(path);
      if (!request || request->state != LoadParams::EXECEND) continue;
      ++kept;
      shown.insert(path);
    }
    EXPECT_EQ(kept, 1) << "after load " << load;
  }
  EXPECT_GT(shown.size(), 1u);
}

// A floating message spoke of the place being left, and goes when a scene's load begins; one that comes during the
// load is read over it. The busy indicator, which comes with every slow reply, leaves a message be.
TEST_F(LoadingScreen, AMessageOfThePlaceLeftGoesWhenASceneLoadBegins) {
  AlertMgr::Inst().Show(AlertType::MSG, "Too soon: wait a moment.");
  RunFrames();
  ASSERT_TRUE(player.Sees("Too soon: wait a moment."));
  loading.SetChrysanthemum();
  RunSeconds(0.6f);
  EXPECT_TRUE(player.Sees("Too soon: wait a moment.")) << "the busy indicator";
  loading.CloseChrysanthenum();
  RunFrames();

  BeginSceneLoad();
  EXPECT_FALSE(player.Sees("Too soon: wait a moment."));
  AlertMgr::Inst().Show(AlertType::MSG, "The road is closed.");
  RunFrames();
  EXPECT_TRUE(player.Sees("The road is closed."));
  EndSceneLoad();
}

TEST_F(LoadingScreen, TheBusyIndicatorShowsOnlyForSlowReplies) {
  BeginSceneLoad();
  EndSceneLoad();
  loading.SetChrysanthemum();
  RunSeconds(0.4f);
  EXPECT_TRUE(player.Find("m_ChrysanthemumObj"));
  EXPECT_FALSE(player.Find("m_ChrysanthemumObj/iconObj"));
  EXPECT_FALSE(player.Find("m_NormalObj"));
  loading.CloseChrysanthenum();
  RunSeconds(0.4f);
  EXPECT_FALSE(player.Find("m_ChrysanthemumObj"));

  loading.SetReconnnect();
  RunSeconds(0.4f);
  EXPECT_FALSE(player.Find("m_ChrysanthemumObj/iconObj"));
  const Quat upright = player.Find("m_ChrysanthemumObj")->LocalRotation();
  RunSeconds(0.5f);
  EXPECT_TRUE(player.Sees("Reconnecting"));
  // The words stand still; only the dots go round.
  EXPECT_EQ(player.Find("m_ChrysanthemumObj")->LocalRotation(), upright);
  player.Shot("startup/reconnecting");

  const Ref<Node> icon = player.Find("m_ChrysanthemumObj/iconObj");
  std::string lit;
  for (int step = 0; step < 10; ++step) {
    icon->GetComponent<LoadingPointUIMgr>()->Tick();
    const auto isLit = [](const Ref<Sprite>& sprite) { return sprite->Dimensions().x == 14; };
    const int dot = icon->GetComponentsInChildren<Sprite>().FindIndex(isLit);
    lit += dot < 0 ? "-" : std::to_string(dot);
  }
  EXPECT_THAT(lit, testing::HasSubstr("1234-1"));

  loading.CloseChrysanthenum();
  LoginMgr::Inst().isLoginOut = true;
  loading.SetChrysanthemum();
  EXPECT_FALSE(player.Find("m_ChrysanthemumObj"));
}

// The start-up's download has a view of its own, with its bar, its percentage, what it does and how much is left; a
// scene's load that follows puts it away for good.
TEST_F(LoadingScreen, TheDownloadHasItsOwnBarWordsAndSizes) {
  loading.SetLoadFileProgressParams();
  loading.SetGameObjectActive(true);
  RunFrames();
  ASSERT_TRUE(player.Find("m_LoadingFileObj"));
  EXPECT_FALSE(player.Find("m_NormalObj"));
  EXPECT_TRUE(player.Find("mediaObj"));
  const auto text = [&](std::string_view name) {
    return Scene::FindNode("Loading")->FindInTree(name)->GetComponent<sp2dUILabel>()->GetText();
  };
  loading.SetProgress(0.427f);
  loading.SetDesc("Fetching the maps");
  loading.SetFileSizeDesc("12 MB of 40 MB");
  RunFrames();
  EXPECT_EQ(text("m_ProgressValue2"), "42%");
  EXPECT_FLOAT_EQ(player.Find("m_LoadProgressBar2")->GetComponent<ProgressBar>()->Value(), 0.427f);
  EXPECT_EQ(text("m_TxtLoadTip2"), "Fetching the maps");
  EXPECT_EQ(text("dlFileSize"), "12 MB of 40 MB");
  RunSeconds(0.5f);
  EXPECT_EQ(text("m_ProgressValue2"), "42%") << "the download's bar moves only when told";

  BeginSceneLoad();
  EXPECT_FALSE(player.Find("m_LoadingFileObj"));
  ASSERT_TRUE(player.Find("m_NormalObj"));
  loading.SetProgress(0.25f);
  loading.SetDesc("Raising the walls");
  RunFrames();
  EXPECT_EQ(text("m_ProgressValue"), "25%");
  EXPECT_EQ(text("m_TxtLoadTip"), "Raising the walls");
  EXPECT_EQ(text("m_TxtLoadTip2"), "Fetching the maps");
  // Asked for again, the download shows no scene's view, and not its own either.
  loading.SetLoadFileProgressParams();
  RunFrames();
  EXPECT_FALSE(player.Find("m_NormalObj"));
  EXPECT_FALSE(player.Find("m_LoadingFileObj"));
  EndSceneLoad();
  loading.SetLoadFileProgressParams();
  loading.SetGameObjectActive(true);
  RunFrames();
  EXPECT_FALSE(player.Find("m_LoadingFileObj"));
  EXPECT_FALSE(player.Find("m_NormalObj"));
}

}  // namespace
}  // namespace kelm

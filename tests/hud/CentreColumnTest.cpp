// The centre column of the screen, from the top: the events' banner, an instance's win panel, the place of the notices
// (a level gained, an achievement completed) and the narration's band. At every screen size they stand apart.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Chat.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "features/guides/windows/VoiceOverUIMgr.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/framework/effects/UIEffectMgr.h"

namespace kelm {
namespace {

constexpr int kBarrow = 7200201;
constexpr int kLine = 9411;

TEST_F(InWorld, TheCentreColumnKeepsItsBannerWinPanelNoticesAndNarrationApart) {
  ConfigMgr::Inst().ChatInformation.Put({.id = kLine, .content = "The fort fell long ago.", .time = 60000});
  Duplicate_ResultRsp result;
  result.set_result(0);
  result.set_duplicate_id(kBarrow);
  InstanceMgr::Inst().InstanceResultRetn(result);
  VoiceOverUIMgr::ShowVoiceOver({kLine});
  RunSeconds(1);
  struct Notice {
    const char* path;
    const char* root;
  };
  for (const Notice& notice : {Notice{"UI/Prefab/Tips/LevelTip", "LevelTip"},
                               Notice{"UI/Prefab/Achievement/AchievementTip", "AchievementTip"}}) {
    UIEffectMgr::Inst().RemoveAllFloat();
    UIEffectMgr::Inst().AddFloatTip(notice.path, "Apprentice", true);
    RunFrames(3);
    const std::pair<std::string, Ref<Node>> parts[] = {
        {"the banner", Scene::FindNode("ActivityBanner")},
        {"the win panel", Scene::FindNode("InstanceResult")->FindInTree("Win")},
        {notice.root, Scene::FindNode(notice.root)},
        {"the narration", Scene::FindNode("UIVoiceOver")->FindInTree("Band")}};
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}, {1024, 600}}) {
      Screen::Resize(width, height);
      RunFrames(2);
      const std::string size = Format("{0}x{1}", width, height);
      player.Shot(Format("centre-column-{0}-{1}", notice.root, size));
      for (const auto& [name, node] : parts) ASSERT_TRUE(node && node->IsActiveInHierarchy()) << name << " at " << size;
      for (size_t i = 0; i < std::size(parts); ++i) {
        for (size_t j = i + 1; j < std::size(parts); ++j) {
          const Rect one = Drawn(*parts[i].second);
          const Rect other = Drawn(*parts[j].second);
          const Rect both = one.Intersection(other);
          EXPECT_FALSE(both.width > 0 && both.height > 0)
              << parts[i].first << " (" << one.y << " to " << one.y + one.height << ") lies over " << parts[j].first
              << " (" << other.y << " to " << other.y + other.height << ") at " << size;
        }
      }
    }
    Screen::Resize(1280, 720);
  }
}

}  // namespace
}  // namespace kelm

// The login greeting and the single offers' windows: which posters a day brings and in what order, the news of events
// about to begin, when the greeting runs, the first top-up's two steps, and the legend sale's window. The tests'
// clock starts on Wednesday 2024-05-15 at noon.
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "base/Color.h"
#include "base/Format.h"
#include "base/Json.h"
#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "config/tables/Map.h"
#include "config/tables/Poster.h"
#include "config/tables/Posters.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/welfare/LoginSysNotify.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/EntryNotifications.h"
#include "features/welfare/notices/UIPoster.h"
#include "features/welfare/offers/UIFirstRecharge.h"
#include "features/welfare/offers/UITodayLimit.h"
#include "features/welfare/windows/UIWelfare.h"
#include "hud/tracker/PathMove.h"
#include "login/payment/ChargeMgr.h"
#include "login/sdk/ServiceSettings.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/HttpServer.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/welfare/WelfarePageIds.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;

constexpr int kWelcome = 700200001;
constexpr int kLantern = 700200002;
constexpr int kWeekend = 700200003;
constexpr int kLanternNews = 700210002;
constexpr int kHarvestNews = 700210003;
constexpr int kTopUpsNews = 700210004;

ProtoBuf::WelfareItemInfo Gift(uint32_t id, bool finish, bool received) {
  ProtoBuf::WelfareItemInfo item;
  item.set_item_id(id);
  item.set_is_finish(finish);
  item.set_is_receive_reward(received);
  return item;
}

}  // namespace

SWEEP_WINDOW(Poster) {
  UIPoster::CurrentId = kLantern;
  return nullptr;
}

SWEEP_WINDOW(AdvanceNotice) {
  LoginSysNotify::Inst().AddNotice();
  return nullptr;
}

SWEEP_WINDOW(LegendEquip) {
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 10);
  ProtoBuf::WelfareItemInfo package;
  package.set_item_id(690201001);
  WelfareData::Instance().CurLegendItemInfo = New<ProtoBuf::WelfareItemInfo>(package);
  return nullptr;
}

// Today's offer keeps itself hidden when it opens; the sweep shows it by hand, as a caller would. Opened again, the
// window manager says that it stays hidden, as it does.
SWEEP_WINDOW(TodayLimit) {
  const bool again = static_cast<bool>(UIMgr::Inst().GetWin<UITodayLimit>(WinID::TodayLimit));
  UIMgr::Inst().Open(WinID::TodayLimit);
  if (again) EXPECT_TRUE(Logged("the object is inactive"));
  const Ref<UITodayLimit> offer = player.Window<UITodayLimit>(WinID::TodayLimit);
  offer->SetActive(true);
  offer->InitView();
  server.Settle();
  return nullptr;
}

namespace {

class Offers : public InWorld {
 protected:
  Offers() { server.ForgetRequests(); }

  // The stack from its top: the order in which the greeting opens it.
  std::vector<int> Stack() {
    std::vector<int> codes;
    for (auto copy = greeting.mSysStack; !copy.empty(); copy.pop()) codes.push_back(copy.top());
    return codes;
  }

  void Clear() {
    while (!greeting.mSysStack.empty()) greeting.mSysStack.pop();
  }

  void At(const DateTime& when) {
    Clock::Simulate(when);
    RunSeconds(1);
  }

  // The game's clock on this very second, with no frame run after it: an edge of a period to the second.
  void AtExactly(const DateTime& when) {
    At(when);
    Clock::Simulate(Clock::UtcNow() + (when - GameData::Inst().CurDateTime()));
    ASSERT_EQ(GameData::Inst().CurDateTime(), when);
  }

  bool ShownNode(std::string_view path) {
    const Ref<Node> node = player.Find(path);
    return node && node->IsActiveInHierarchy();
  }

  // The first top-up's chain: three gifts, so many of them taken, the next one earned or not.
  ProtoBuf::PlayerGetFirstRechargeGiftInfoRep Chain(int taken, bool nextEarned, uint32_t toppedUp) {
    ProtoBuf::PlayerGetFirstRechargeGiftInfoRep reply;
    reply.mutable_act_info().mutable_act_info().set_act_id(690101014);
    reply.mutable_act_info().set_accumulation_recharge(toppedUp);
    const uint32_t ids[] = {690215001, 690215002, 690215003};
    for (int i = 0; i < 3; ++i) {
      reply.mutable_act_info().item_info().Add(Gift(ids[i], i < taken || (i == taken && nextEarned), i < taken));
    }
    return reply;
  }

  LoginSysNotify& greeting = LoginSysNotify::Inst();
  WelfareData& welfare = WelfareData::Instance();
};

TEST_F(Offers, TheDaysPostersComeByWeekdayPeriodAndLevelTheLargestPriorityFirstOnceADayAndTheWelcomeOnce) {
  const std::string key = "Poster_" + std::to_string(GameData::playerProperty()->id);
  const auto poster = [](int id) { return LoginSysNotify::kPosterBase + id; };
  const struct {
    DateTime day;
    std::vector<int> opened;
  } days[] = {
      {DateTime(2024, 5, 15, 12), {poster(kLantern), poster(kWelcome)}},  // Wednesday, in the Lantern's days
      {DateTime(2024, 5, 18, 12), {poster(kWeekend), poster(kWelcome)}},  // Saturday, after them
      {DateTime(2024, 5, 19, 12), {poster(kWeekend), poster(kWelcome)}},  // Sunday counts as 7
      {DateTime(2024, 5, 20, 12), {poster(kWelcome)}},                    // Monday
      {DateTime(2024, 4, 30, 23, 59, 59), {poster(kWelcome)}},            // a second before the Lantern's days
      {DateTime(2024, 5, 1), {poster(kLantern), poster(kWelcome)}},       // their first second
      {DateTime(2024, 5, 16), {poster(kLantern), poster(kWelcome)}},      // their last
      {DateTime(2024, 5, 16, 0, 0, 1), {poster(kWelcome)}},
  };
  const std::string welcomed = key + "_" + std::to_string(kWelcome);
  for (const auto& [day, opened] : days) {
    SCOPED_TRACE(day.ToString());
    Clear();
    Preferences::Delete(key);
    Preferences::Delete(welcomed);
    AtExactly(day);
    greeting.AddPoster();
    EXPECT_THAT(Stack(), ElementsAreArray(opened));
    EXPECT_EQ(Preferences::GetInt(key, -1), day.DayOfYear());
    greeting.AddPoster();
    EXPECT_EQ(Stack().size(), opened.size()) << "once a day";
  }

  // The welcome, of every day and no period, speaks of the hero's first bag: it greets a role once, and a later day
  // brings only that day's posters.
  Clear();
  Preferences::Delete(key);
  AtExactly(DateTime(2024, 5, 21, 12));
  greeting.AddPoster();
  EXPECT_TRUE(Stack().empty()) << "a Tuesday out of the Lantern's days, after the welcome of Monday";
  Clear();
  Preferences::Delete(key);
  AtExactly(DateTime(2024, 5, 25, 12));
  greeting.AddPoster();
  EXPECT_THAT(Stack(), ElementsAre(poster(kWeekend)));

  // A day on which no poster suits the hero stores nothing, so a later try that day finds them.
  Clear();
  Preferences::Delete(key);
  Preferences::Delete(welcomed);
  AtExactly(DateTime(2024, 5, 20, 12));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 0);
  greeting.AddPoster();
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(Preferences::Has(key));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 1);
  greeting.AddPoster();
  EXPECT_THAT(Stack(), ElementsAre(poster(kWelcome)));

  // Shown a second before midnight, the day's posters come again with the next day.
  Clear();
  Preferences::Delete(welcomed);
  AtExactly(DateTime(2024, 5, 24, 23, 59, 59));
  greeting.AddPoster();
  greeting.AddPoster();
  EXPECT_THAT(Stack(), ElementsAre(poster(kWelcome)));
  AtExactly(DateTime(2024, 5, 25));
  greeting.AddPoster();
  EXPECT_THAT(Stack(), ElementsAre(poster(kWeekend), poster(kWelcome)));
}

TEST_F(Offers, AFestivalsNewsShowsFromADayBeforeItBeginsToItsEnd) {
  const auto news = [&] {
    List<int> ids;
    for (const auto& row : greeting.m_noticeDatas) ids.Add(row->id);
    return ids;
  };
  // The Harvest Moon begins on the 15th at 13:00; the Lantern Fair ends on the 16th at midnight.
  const struct {
    DateTime when;
    bool harvest;
    bool lantern;
  } times[] = {
      {DateTime(2024, 4, 29, 23, 59, 59), false, false},
      {DateTime(2024, 4, 30), false, true},
      {DateTime(2024, 5, 14, 12, 59, 59), false, true},
      {DateTime(2024, 5, 14, 13), true, true},
      {DateTime(2024, 5, 16), true, true},
      {DateTime(2024, 5, 16, 0, 0, 1), true, false},
  };
  // News of a festival or an event page that the tables lack, or of a kind with no rule, never shows.
  auto& table = ConfigMgr::Inst().PostersPosters;
  table.Put({.id = 700210091, .huoDongId = 700100099, .huoDongType = 2});
  table.Put({.id = 700210092, .huoDongId = 690101099, .huoDongType = 1});
  table.Put({.id = 700210093, .huoDongId = 690101008, .huoDongType = 3});
  for (const auto& [when, harvest, lantern] : times) {
    SCOPED_TRACE(when.ToString());
    Clear();
    AtExactly(when);
    greeting.AddNotice();
    EXPECT_EQ(news().Contains(kHarvestNews), harvest);
    EXPECT_EQ(news().Contains(kLanternNews), lantern);
    EXPECT_TRUE(news().Contains(kTopUpsNews)) << "the event page runs";
    for (const int unknown : {700210091, 700210092, 700210093}) EXPECT_FALSE(news().Contains(unknown)) << unknown;
    EXPECT_THAT(Stack(), ElementsAre(LoginSysNotify::kAdvanceNotice)) << "the welcome's news always shows";
  }
  // A festival's "year/month/day/hour" reads as a date and time; a text of another shape stays as it is.
  for (const auto& [text, read] : {std::pair{"2019/03/05/10", "2019-03-05 10:00"},
                                   {"2019-03-05 10:00", "2019-03-05 10:00"},
                                   {"2019/3/5", "2019/3/5"},
                                   {"2019/x/5/10", "2019/x/5/10"},
                                   {"2019/3/y/10", "2019/3/y/10"}}) {
    EXPECT_EQ(LoginSysNotify::ParseToDefault(text), read) << text;
  }
  EXPECT_EQ(LoginSysNotify::ParseTime("2019/03/05/08"), "2019/03/05 08:00");
}

// The poster: its text and each reward where its row places them, the reward's name below it in its colour; a poster
// of fewer rewards hides the other slots, and a place that is not two numbers, or none, is the middle.
TEST_F(Offers, APosterPlacesItsTextAndRewardsWhereItsRowSays) {
  PosterPosterConfig row{
      .posterId = 700200091, .intervalTime = "welcome", .time = "Three gifts.", .timePosition = "10,-20"};
  row.reward = {{.ID = 180101001}, {.ID = 190201001}, {.ID = 180101002}};
  row.coordinate = {{.Re = "-100,40"}, {.Re = "here"}};
  ConfigMgr::Inst().PosterPoster.Put(row);
  UIPoster::CurrentId = 700200091;
  player.Open(WinID::Poster);
  RunSeconds(1);  // the picture comes
  const Ref<Node> window = player.Window<UIPoster>(WinID::Poster)->GetNode();
  const Ref<Node> text = window->FindChild("Text");
  EXPECT_EQ(text->GetComponent<sp2dUILabel>()->GetText(), "Three gifts.");
  EXPECT_EQ(text->LocalPosition(), Vec3(10, -20, -2));
  const List<Ref<BaseItemUi>> slots = window->GetComponentsInChildren<BaseItemUi>(Inactive::Include);
  ASSERT_EQ(slots.Count(), 4);
  const Vec3 places[] = {{-100, 40, -2}, {0, 0, -2}, {0, 0, -2}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Ref<Node> name = window->FindChild(Format("Name{0}", i + 1));
    EXPECT_EQ(slots[i]->GetNode()->IsActiveSelf(), i < 3);
    EXPECT_EQ(name->IsActiveSelf(), i < 3);
    if (i >= 3) continue;
    EXPECT_EQ(slots[i]->GetNode()->LocalPosition(), places[i]);
    ASSERT_TRUE(slots[i]->mItem);
    const auto reward = BagMgr::Inst().NewBagItemFromId(row.reward[i].ID, 0, ItemBindType::OutBind);
    EXPECT_EQ(slots[i]->mItem->ID, row.reward[i].ID);
    EXPECT_EQ(name->LocalPosition(), places[i] - Vec3(0, 58, 0));
    EXPECT_EQ(name->GetComponent<sp2dUILabel>()->GetText(),
              UIUtility::HandlerQuilityTxt(reward->Quality(), reward->name()))
        << "the name in its quality's colour";
  }
  player.Tap("UIPoster/Close");
  EXPECT_FALSE(player.Shows(WinID::Poster));
}

// Each of the sandbox's posters: its text and its rewards with their names lie on the plain ground of its picture, not
// over the figure drawn in it. The ground is a gradient from top to bottom, so a row of it has one colour.
TEST_F(Offers, APostersTextAndRewardsStandClearOfItsPicturesFigure) {
  for (const int poster : {700200001, 700200002, 700200003}) {
    SCOPED_TRACE(poster);
    UIPoster::CurrentId = poster;
    player.Open(WinID::Poster);
    RunSeconds(1);  // the picture comes
    const Ref<Node> window = player.Window<UIPoster>(WinID::Poster)->GetNode();
    const Ref<Node> picture = window->FindChild("Picture");
    const auto texture = picture->GetComponent<PicLoadUI>()->sprPortrail()->GetTexture();
    ASSERT_TRUE(texture);
    const Rect drawn = Drawn(*picture);
    const Vec2 scale{texture->Width() / drawn.width, texture->Height() / drawn.height};
    constexpr int kGround = 30;  // a column of plain ground, inside the rounded corners
    const auto figureUnder = [&](const Node& part) {
      const Rect rect = Drawn(part).Intersection(drawn);
      for (int y = int((rect.y - drawn.y) * scale.y); y < int((rect.Max().y - drawn.y) * scale.y); ++y) {
        const Color ground = texture->GetPixel(kGround, y);
        for (int x = int((rect.x - drawn.x) * scale.x); x < int((rect.Max().x - drawn.x) * scale.x); ++x) {
          const Color seen = texture->GetPixel(x, y);
          if (std::max({std::abs(seen.r - ground.r), std::abs(seen.g - ground.g), std::abs(seen.b - ground.b)}) > 0.02f)
            return true;
        }
      }
      return false;
    };
    std::vector<Ref<Node>> parts = {window->FindChild("Text")};
    for (const Ref<BaseItemUi>& slot : window->GetComponentsInChildren<BaseItemUi>()) parts.push_back(slot->GetNode());
    for (int i = 1; i <= 4; ++i) parts.push_back(window->FindChild(Format("Name{0}", i)));
    for (const Ref<Node>& part : parts) {
      if (part->IsActiveInHierarchy()) EXPECT_FALSE(figureUnder(*part)) << part->Path() << " lies over the figure";
    }
    player.Shot(Format("poster-{0}", poster));
    player.Close(WinID::Poster);
  }
}

// The news window: a banner for each current notice, the first chosen; a chosen notice shows its picture, and with a
// text its title, its time (a festival's days, an event page's running time, none for a notice of no event) and text.
// Each choice and the close are page views of the analytics service.
TEST_F(Offers, EachNoticeOfTheNewsShowsItsPictureTimeAndText) {
  ConfigMgr::Inst().PostersPosters.Put({.id = 700210094,
                                        .pictureId = "welcome",
                                        .titleIdA = "notice_topups_title",
                                        .titleIdB = "notice_welcome_banner",
                                        .miaoSu = "Maintenance tonight."});
  ServiceSettings::pageAnalytics = true;
  ServiceSettings::analyticsHost = http.Url().substr(std::string_view("http://").size());
  http.Route("/tracker", [](const HttpRequest&) { return HttpReply{"{}"}; });
  const auto pageViews = [&] {
    RunSeconds(0.5f);
    std::vector<std::string> pages;
    for (const HttpRequest& request : http.TakeRequests()) {
      const auto page = Json::TryParse(request.body).Find("page").Loosely();
      if (!page.empty()) pages.push_back(page);
    }
    return pages;
  };
  greeting.AddNotice();
  player.Open(WinID::AdvanceNotice);
  const auto label = [&](std::string_view name) {
    return player.Find(Format("UIAdvanceNotice/Shown/Title/{0}", name))->GetComponent<sp2dUILabel>()->GetText();
  };
  const auto picture = [&] {
    return player.Find("UIAdvanceNotice/Shown/Picture")->GetComponent<PicLoadUI>()->loadPath;
  };
  EXPECT_EQ(picture(), "UI/Texture/Poster/news_welcome");
  EXPECT_FALSE(ShownNode("UIAdvanceNotice/Shown/Title")) << "the welcome has no text";
  EXPECT_THAT(pageViews(), Not(Contains(testing::HasSubstr("EventNews")))) << "a picture alone is no page";
  const struct {
    const char* banner;
    const char* bannerSprite;
    const char* picture;
    const char* title;
    std::string time;
    const char* text;
  } notices[] = {
      {"notice1", "notice_lantern_banner", "lantern", "notice_lantern_title", "1 May 2024, 00:00 to 16 May 2024, 00:00",
       "Lanterns in every street"},
      {"notice2", "notice_harvest_banner", "harvest", "notice_harvest_title",
       "15 May 2024, 13:00 to 1 January 2031, 00:00", "The harvest is in."},
      {"notice3", "notice_topups_banner", "topups", "notice_topups_title", welfare.GetOperateTimeDes(690101008),
       "Rewards for all that you top up"},
      {"notice4", "notice_welcome_banner", "welcome", "notice_topups_title", "", "Maintenance tonight."},
  };
  ASSERT_FALSE(notices[2].time.empty());
  for (int n = 0; n < 4; ++n) {
    const auto& [banner, bannerSprite, name, titleSprite, time, text] = notices[n];
    SCOPED_TRACE(banner);
    const Ref<Sprite> bannerImage = player.Find(Format("{0}/Banner", banner))->GetComponent<Sprite>();
    EXPECT_EQ(bannerImage->SpriteName(), bannerSprite);
    EXPECT_FALSE(bannerImage->IsGrey());
    player.Tap(banner);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ShownNode(Format("notice{0}/Chosen", i)), Format("notice{0}", i) == banner) << "only its mark, " << i;
    }
    EXPECT_EQ(picture(), Format("UI/Texture/Poster/{0}", name));
    ASSERT_TRUE(ShownNode("UIAdvanceNotice/Shown/Title"));
    EXPECT_EQ(label("Time"), time);
    const Ref<Sprite> title = player.Find("UIAdvanceNotice/Shown/Title/TitleImage")->GetComponent<Sprite>();
    EXPECT_EQ(title->SpriteName(), titleSprite);
    EXPECT_FALSE(title->IsGrey());
    EXPECT_THAT(label("Description"), testing::HasSubstr(text));
    EXPECT_THAT(pageViews(), ElementsAre(Format("page/Announcement/EventNews{0}", n + 2)));
  }
  player.Tap("notice0");
  EXPECT_FALSE(ShownNode("UIAdvanceNotice/Shown/Title"));
  pageViews();
  player.Tap("UIAdvanceNotice/Close");
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice));
  EXPECT_THAT(pageViews(), ElementsAre("page/Announcement/CloseButton"));
}

// A notice with no text shows its picture alone, so the welcome's words are in its picture.
TEST_F(Offers, TheWelcomesNewsHasItsWordsInItsPicture) {
  greeting.AddNotice();
  player.Open(WinID::AdvanceNotice);
  RunSeconds(1);  // the picture comes
  ASSERT_FALSE(ShownNode("UIAdvanceNotice/Shown/Title"));
  const Ref<Node> shown = player.Find("UIAdvanceNotice/Shown/Picture");
  const auto texture = shown->GetComponent<PicLoadUI>()->sprPortrail()->GetTexture();
  ASSERT_TRUE(texture);
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  EXPECT_GT(CountPixels(*texture, whole, kWhite), 500) << "white words on the picture";
}

// A login is greeted once the server has answered its sign-state request and the main screen is free: the news on
// top, the day's posters under it. A world without greetings shows nothing.
TEST_F(Offers, ALoginIsGreetedWithTheNewsAndTheDaysPostersOnceTheMainScreenIsFree) {
  RunSeconds(4);
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice));
  EXPECT_FALSE(player.Shows(WinID::Poster));

  server.State<Accounts>().loginsAreGreeted = true;
  Preferences::Delete("Poster_" + std::to_string(GameData::playerProperty()->id));
  EnterAgainAs(Role());
  NewGuideManager::Instance().IsRun = true;
  RunSeconds(4);
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice)) << "not while a guide runs";
  NewGuideManager::Instance().IsRun = false;
  RunSeconds(3.5f);
  EXPECT_TRUE(player.Shows(WinID::AdvanceNotice));
  EXPECT_TRUE(greeting.mSysStack.empty());
  player.Close(WinID::AdvanceNotice).Settle();
  EXPECT_TRUE(player.Shows(WinID::Poster));
  EXPECT_EQ(UIPoster::CurrentId, kWelcome) << "the Lantern's poster first, the welcome over it";
  player.Close(WinID::Poster);

  // An answer that comes after the map has loaded greets as well.
  server.Mute<ProtoBuf::PlayerGetHasSignReq>();
  EnterAgainAs(Role());
  RunSeconds(4);
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice));
  server.Push(ProtoBuf::PlayerGetHasSignRep());
  RunSeconds(3.5f);
  EXPECT_TRUE(player.Shows(WinID::AdvanceNotice));
}

// The login's answer alone greets nobody: the greeting gathers once the map has loaded after it, and a later map of
// the same login gathers nothing more.
TEST_F(Offers, TheGreetingGathersOnceTheMapHasLoadedAndOncePerLogin) {
  server.State<Accounts>().loginsAreGreeted = true;
  greeting.SysNotifyReq();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(greeting.mSysStack.empty()) << "no map loaded since the request";
  greeting.LoadSceneFinished();
  EXPECT_THAT(Stack(), ElementsAre(LoginSysNotify::kPosterBase + kLantern, LoginSysNotify::kPosterBase + kWelcome,
                                   LoginSysNotify::kAdvanceNotice));
  Clear();
  greeting.LoadSceneFinished();
  EXPECT_TRUE(greeting.mSysStack.empty()) << "greeted once";
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice));

  // Two logins' greetings gathered while a guide runs: once it ends, the news comes.
  NewGuideManager::Instance().IsRun = true;
  for (int login = 0; login < 2; ++login) {
    greeting.SysNotifyReq();
    server.Settle();
    player.Settle();
    greeting.LoadSceneFinished();
    RunSeconds(1);
  }
  NewGuideManager::Instance().IsRun = false;
  RunSeconds(3.5f);
  EXPECT_TRUE(player.Shows(WinID::AdvanceNotice));
}

// A run starts only on a free main screen: ready, the main screen shown, no guide, no plot, not in an instance;
// otherwise the entries wait for a later try. A guide that starts during the two seconds' wait holds them until it
// ends, and a second try during the wait starts the wait again.
TEST_F(Offers, TheGreetingWaitsForAFreeMainScreenAndTheGoalsWaitForTheSignInPage) {
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  const auto instance = ConfigMgr::Inst().MapMap.Put({.mapId = 949801, .mapInitScript = "DuplicateScene"});
  const struct {
    const char* why;
    std::function<void(bool)> set;
  } busy[] = {
      {"not ready", [&](bool on) { greeting.IsReady = !on; }},
      {"the main screen closed",
       [&](bool on) {
         if (on) player.Close(WinID::Main);
         if (!on) player.Open(WinID::Main);
         EXPECT_EQ(player.Shows(WinID::Main), !on);
       }},
      {"a guide", [](bool on) { NewGuideManager::Instance().IsRun = on; }},
      {"a plot", [](bool on) { PlotTimeLine::IsRun = on; }},
      {"an instance", [&](bool on) { scene.mapConfig = on ? instance : town; }},
  };
  for (const auto& [why, set] : busy) {
    SCOPED_TRACE(why);
    Clear();
    greeting.mSysStack.push(LoginSysNotify::kSevenDays);
    set(true);
    greeting.Notify();
    RunSeconds(3);
    EXPECT_FALSE(player.Shows(WinID::SevenDays));
    EXPECT_EQ(Stack().size(), 1u);
    set(false);
    player.Close(WinID::SevenDays);
  }

  greeting.Notify();
  RunSeconds(1);
  NewGuideManager::Instance().IsRun = true;
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::SevenDays)) << "a guide began during the wait";
  NewGuideManager::Instance().IsRun = false;
  RunSeconds(1.1f);
  EXPECT_TRUE(player.Shows(WinID::SevenDays));
  player.Close(WinID::SevenDays);

  greeting.mSysStack.push(LoginSysNotify::kSevenDays);
  greeting.Notify();
  RunSeconds(1.5f);
  greeting.Notify();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::SevenDays)) << "the wait began again";
  RunSeconds(1.1f);
  EXPECT_TRUE(player.Shows(WinID::SevenDays));
  player.Close(WinID::SevenDays);

  // The goals alone open at once, with no welfare window.
  server.Mute(ClientToServerCmd::CLIENT_TO_LOGIC_GET_OPERATE_ACT_IDS);
  welfare.OpenWelfareAction = nullptr;
  greeting.mSysStack.push(LoginSysNotify::kSevenDays);
  greeting.ImmediateNotify();
  EXPECT_TRUE(player.Shows(WinID::SevenDays));
  player.Close(WinID::SevenDays);

  // Under a sign-in page they wait until the welfare window has put up its pages; here the server does not answer
  // for the welfare window, so only a page opener put up by hand lets them through.
  greeting.mSysStack.push(LoginSysNotify::kSevenDays);
  greeting.mSysStack.push(LoginSysNotify::kDailySignIn);
  greeting.ImmediateNotify();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::SevenDays));
  EXPECT_TRUE(greeting.mSysStack.empty());
  const auto page = New<Object>();
  welfare.OpenWelfareAction = {page.Get(), [](int) {}};
  RunSeconds(0.1f);
  EXPECT_TRUE(player.Shows(WinID::SevenDays));
  welfare.OpenWelfareAction = nullptr;
}

// The sign-in entries open the welfare window on their own page, the first top-up's entry its window; a code with no
// window is dropped.
TEST_F(Offers, TheGreetingOpensEachSignInOnItsPageAndTheFirstTopUp) {
  OpenFunction(640134001);
  player.Settle();
  for (const auto& [code, page] : {std::pair{LoginSysNotify::kSevenDaySignIn, WelfarePageIds::kSevenDay},
                                   {LoginSysNotify::kDailySignIn, WelfarePageIds::kDaily}}) {
    SCOPED_TRACE(code);
    greeting.mSysStack.push(code);
    greeting.ImmediateNotify();
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Welfare));
    EXPECT_EQ(player.Window<UIWelfare>(WinID::Welfare)->CurrentId(), page);
    player.Close(WinID::Welfare);
  }
  greeting.mSysStack.push(LoginSysNotify::kFirstRecharge);
  greeting.mSysStack.push(5);
  greeting.ImmediateNotify();
  EXPECT_TRUE(greeting.mSysStack.empty());
  EXPECT_TRUE(player.Shows(WinID::FirstRecharge));
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
}

TEST_F(Offers, TheFirstTopUpShowsEachGiftOnItsStepAndTheWholeChainTaken) {
  server.Mute<ProtoBuf::PlayerGetFirstRechargeGiftInfoReq>();
  server.Mute<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  welfare.FirstRechargeNotify = true;
  ASSERT_TRUE(welfare.FirstRechargeNotification);
  welfare.FirstRechargeNotification->Notify();
  const Ref<Node> glint = player.Find("FirstRecharge")->GetComponentInChildren<PathMove>(Inactive::Include)->GetNode();
  ASSERT_TRUE(glint->IsActiveSelf());
  player.Open(WinID::FirstRecharge);
  EXPECT_FALSE(welfare.FirstRechargeNotify) << "the opening puts the glint out before the answer";
  EXPECT_FALSE(glint->IsActiveSelf());
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetFirstRechargeGiftInfoReq>(), 1);
  EXPECT_FALSE(ShownNode("UIFirstRecharge/Step1"));

  // The first gift earned: step one takes it, with one handler after two openings. Opened again, the window shows
  // no step until the answer.
  server.Push(Chain(0, true, 600));
  player.Close(WinID::FirstRecharge).Open(WinID::FirstRecharge);
  EXPECT_FALSE(ShownNode("UIFirstRecharge/Step1"));
  server.Push(Chain(0, true, 600));
  player.Settle();
  ASSERT_TRUE(ShownNode("UIFirstRecharge/Step1"));
  player.Tap("UIFirstRecharge/Step1/Get");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), 690101014u);
  EXPECT_EQ(claim.item_id(), 690215001u);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0);

  // A later gift on step two, with its box's rewards and their counts; topped up beyond it, nothing is missing.
  server.Push(Chain(1, false, 5000));
  player.Settle();
  EXPECT_FALSE(ShownNode("UIFirstRecharge/Step1"));
  ASSERT_TRUE(ShownNode("UIFirstRecharge/Step2"));
  EXPECT_FALSE(ShownNode("UIFirstRecharge/Step2/Get/Taken"));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), Contains("0.00 more to go"));
  const auto rewards = [&] {
    std::vector<std::pair<int, int>> shown;
    for (const Ref<BaseItemUi>& slot :
         player.Find("UIFirstRecharge/Step2/Rewards")->GetComponentsInChildren<BaseItemUi>(Inactive::Include)) {
      if (slot->GetNode()->IsActiveSelf()) shown.emplace_back(slot->mItem->ID, slot->mItem->num);
    }
    return shown;
  };
  EXPECT_THAT(rewards(), ElementsAre(std::pair{180101003, 5}, std::pair{180101001, 20}, std::pair{180101002, 20},
                                     std::pair{180109001, 10}, std::pair{180102002, 2}));
  // A box of fewer rewards than the step has slots hides the rest.
  BoxSonConfig smaller{.id = 650208002};
  smaller.item = {{.minNum = "3", .id = "180101003"}, {.minNum = "4", .id = "180101001"}};
  ConfigMgr::Inst().BoxSon.Put(smaller);
  server.Push(Chain(1, false, 5000));
  EXPECT_THAT(rewards(), ElementsAre(std::pair{180101003, 3}, std::pair{180101001, 4}));
  // Opened again, the window shows no step until the answer.
  player.Close(WinID::FirstRecharge).Open(WinID::FirstRecharge);
  EXPECT_FALSE(ShownNode("UIFirstRecharge/Step2"));
  server.Push(Chain(1, false, 1000));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), Contains("20.00 more to go"));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), testing::IsSupersetOf({"30.00", "10.00"})) << "needed, topped up";
  player.Tap("UIFirstRecharge/Step2/Get");
  EXPECT_TRUE(player.Shows(WinID::Purchase)) << "not earned yet, the button buys";
  player.Close(WinID::Purchase);
  server.Push(Chain(1, true, 3000));
  player.Tap("UIFirstRecharge/Step2/Get");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690215002u);
  EXPECT_FALSE(player.Shows(WinID::Purchase));
  server.Push(Chain(1, false, 1000));

  // The badge's own answer changes nothing in the window.
  welfare.FirstRechargeReq(true);
  server.Push(Chain(2, true, 7000));
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), Contains("20.00 more to go"));

  // The whole chain taken, from a gift to buy or one to take: step two says so, and its button takes no press.
  welfare.FirstRechargeReq(false);
  for (const bool earned : {false, true}) {
    SCOPED_TRACE(earned);
    server.Push(Chain(2, earned, 7000));
    EXPECT_THAT(player.Texts(WinID::FirstRecharge), Contains(earned ? "Claim" : "Top up now"));
    EXPECT_FALSE(ShownNode("UIFirstRecharge/Step2/Get/Taken"));
    EXPECT_TRUE(ShownNode("UIFirstRecharge/Step2/Missing"));
    server.Push(Chain(3, false, 7000));
    player.Settle();
    EXPECT_EQ(welfare.FRIndex, -1);
    EXPECT_TRUE(ShownNode("UIFirstRecharge/Step2/Get/Taken"));
    EXPECT_FALSE(ShownNode("UIFirstRecharge/Step2/Missing"));
    EXPECT_THAT(player.Texts(WinID::FirstRecharge), Not(Contains("Top up now")));
    EXPECT_THAT(player.Texts(WinID::FirstRecharge), Not(Contains("Claim")));
    EXPECT_FALSE(player.Find("UIFirstRecharge/Step2/Get")->GetComponent<Button>()->IsClickable());
  }
  player.Window<UIFirstRecharge>(WinID::FirstRecharge)->OpenFirstRecharge();
  EXPECT_FALSE(player.Shows(WinID::FirstRecharge)) << "with nothing to show the window goes";
}

TEST_F(Offers, TheLegendWindowShowsItsPackageTakenAndTheTickOfAnEarlierDay) {
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 10);
  welfare.CurLegendItemInfo = New<ProtoBuf::WelfareItemInfo>(Gift(690201001, false, false));
  Preferences::SetInt(welfare.GetLegendTipKey(), 3);  // a tick of an earlier day still shows
  player.Open(WinID::LegendEquip).Close(WinID::LegendEquip).Open(WinID::LegendEquip);
  EXPECT_TRUE(ShownNode("UILegendEquip/RemindLater/Ticked"));
  EXPECT_TRUE(ShownNode("UILegendEquip/Rewards"));
  player.Tap("UILegendEquip/Get");
  server.Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.legend.low");
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "one handler after two openings";
  player.Tap("UILegendEquip/RemindLater");
  EXPECT_EQ(welfare.GetLegendTip(), -1);
  EXPECT_FALSE(ShownNode("UILegendEquip/RemindLater/Ticked"));

  // The band's eight pieces for the warrior, his own weapon and jewels and no other calling's, shown as the tables
  // make them, with the counts that the package holds.
  std::vector<std::pair<int, int>> pieces;
  for (const Ref<BaseItemUi>& slot : player.Find("UILegendEquip/Rewards")->GetComponentsInChildren<BaseItemUi>()) {
    ASSERT_TRUE(slot->mItem);
    pieces.emplace_back(slot->mItem->ID, slot->mItem->num);
  }
  EXPECT_THAT(pieces, ElementsAre(std::pair{190201001, 1}, std::pair{193401001, 1}, std::pair{193401002, 1},
                                  std::pair{180101001, 20}, std::pair{180101002, 20}, std::pair{180101003, 5},
                                  std::pair{180102003, 2}, std::pair{180109001, 1}));
  EXPECT_THAT(player.Texts(WinID::LegendEquip), testing::IsSupersetOf({"Legend package", "20"}));

  // Taken, after a package to buy or one to take, the window keeps its taken caption on a grey button that takes no
  // press; paid for and not yet taken, the button takes.
  const auto show = [&](uint32_t id, bool paid, bool taken) {
    welfare.CurLegendItemInfo = id ? New<ProtoBuf::WelfareItemInfo>(Gift(id, paid, taken)) : nullptr;
    player.Close(WinID::LegendEquip).Open(WinID::LegendEquip);
  };
  for (const bool paid : {false, true}) {
    SCOPED_TRACE(paid);
    show(690201001, paid, false);
    EXPECT_TRUE(ShownNode(paid ? "UILegendEquip/Get/Take" : "UILegendEquip/Get/Buy"));
    EXPECT_FALSE(ShownNode(paid ? "UILegendEquip/Get/Buy" : "UILegendEquip/Get/Take"));
    EXPECT_FALSE(ShownNode("UILegendEquip/Get/Taken"));
    EXPECT_TRUE(player.CanTap("UILegendEquip/Get"));
    show(690201001, true, true);
    EXPECT_THAT(player.Texts(WinID::LegendEquip), Contains("Claimed"));
    EXPECT_THAT(player.Texts(WinID::LegendEquip), Not(Contains("Claim")));
    EXPECT_THAT(player.Texts(WinID::LegendEquip), Not(Contains("Buy for $30.00")));
    EXPECT_FALSE(player.CanTap("UILegendEquip/Get"));
  }
  player.Shot("legend-taken");

  // The higher band's package shows its band and price.
  show(690201002, false, false);
  EXPECT_EQ(player.Find("UILegendEquip/Band")->GetComponent<Sprite>()->SpriteName(), "xszj_30");
  EXPECT_FALSE(player.Find("UILegendEquip/Band")->GetComponent<Sprite>()->IsGrey());
  EXPECT_THAT(player.Texts(WinID::LegendEquip), Contains("Buy for $68.00"));

  // With no package on sale, or one that the tables lack, it offers nothing at all, whatever it showed before.
  for (const auto& [id, paid, taken] :
       {std::tuple{690201002u, false, false}, {690201001u, true, false}, {690201001u, true, true}}) {
    for (const uint32_t unsold : {0u, 690201099u}) {
      SCOPED_TRACE(testing::Message() << id << paid << taken << " then " << unsold);
      show(id, paid, taken);
      show(unsold, true, false);
      for (const char* caption : {"UILegendEquip/Get/Buy", "UILegendEquip/Get/Take", "UILegendEquip/Get/Taken"}) {
        EXPECT_FALSE(ShownNode(caption)) << caption;
      }
      EXPECT_FALSE(player.CanTap("UILegendEquip/Get"));
    }
  }
}

// Today's offer asks for its page at each showing and after a reconnection while shown, and puts its badge's glint
// out; the gift shows the picture and name of its box's first reward.
TEST_F(Offers, TodaysOfferAsksForItsPageWhenShownAndAfterAReconnection) {
  const Ref<Node> badge = Node::Create("TodaysOffer");
  const Ref<Node> glint = Node::Create("Glint", badge);
  glint->AddComponent<PathMove>();
  badge->AddComponent<UITodayLimitNotification>();
  UIMgr::Inst().Open(WinID::TodayLimit);
  const Ref<UITodayLimit> offer = player.Window<UITodayLimit>(WinID::TodayLimit);
  ASSERT_TRUE(offer);
  server.Settle();
  server.ForgetRequests();
  welfare.TodayLimitNotify = true;
  welfare.TodayLimitNotification->Notify();
  ASSERT_TRUE(glint->IsActiveSelf());
  offer->SetActive(true);
  offer->InitView();
  EXPECT_FALSE(welfare.TodayLimitNotify);
  EXPECT_FALSE(glint->IsActiveSelf());
  server.Expect<ProtoBuf::PlayerGetTodayLimitGiftInfoReq>();
  server.Settle();
  player.Settle();
  const uint32_t today = welfare.TodayLimitData->act_info().cur_item_id();
  const int first = today == 690216001 ? 180109001 : 190201001;
  EXPECT_EQ(player.Find("UITodayLimit/Picture")->GetComponent<Sprite>()->SpriteName(),
            BagMgr::Inst().NewBagItemFromId(first, 0, ItemBindType::OutBind)->icon());
  GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect, nullptr);
  server.Expect<ProtoBuf::PlayerGetTodayLimitGiftInfoReq>();
  server.Settle();
  player.Close(WinID::TodayLimit);
  server.ForgetRequests();
  GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect, nullptr);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetTodayLimitGiftInfoReq>(), 0) << "closed, it does not ask";
}

// The server gives a single offer's reward only once it is paid for, and only once: the first top-up's gifts by the
// total topped up, today's offer for today's gift alone, a legend package for the package bought.
TEST_F(Offers, TheServerGivesEachOfferOnlyWhenPaidForAndOnlyOnce) {
  constexpr int kFirst = 690101014;
  constexpr int kToday = 690101015;
  constexpr int kLegend = 690101020;
  constexpr int kMarker = 180109001;  // each reward box of these offers holds some
  constexpr char kNotReady[] = "That is not ready yet.";
  constexpr char kTaken[] = "That box is already open.";
  welfare.TodayLimitReq();
  server.Settle();
  ASSERT_TRUE(welfare.TodayLimitData);
  const uint32_t today = welfare.TodayLimitData->act_info().cur_item_id();
  const uint32_t notToday = today == 690216001 ? 690216002 : 690216001;
  const auto claim = [&](int page, uint32_t item, const std::string& alert, int gained) {
    SCOPED_TRACE(testing::Message() << page << " " << item);
    player.Close(WinID::Msg);
    const int before = BagMgr::Inst().GetBagItemCount(kMarker);
    welfare.GetOperateWelfareGiftReq(static_cast<uint32_t>(page), static_cast<int>(item));
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), alert);
    EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kMarker) - before, gained);
  };
  const auto pay = [&](int product) {
    ChargeMgr::Inst().ReqChargeOrder(product);
    server.Settle();
    player.Settle();
  };

  claim(kFirst, 690215001, kNotReady, 0);
  claim(kToday, today, kNotReady, 0);
  claim(kLegend, 690201001, kNotReady, 0);
  for (const int page : {kFirst, kToday, kLegend}) claim(page, 690215099, kNotReady, 0);  // no such reward

  pay(690301001);  // a plain top-up, 6.00, buys neither offer
  EXPECT_FALSE(welfare.TodayLimitNotify);
  claim(kToday, today, kNotReady, 0);
  claim(kLegend, 690201001, kNotReady, 0);

  pay(690301030);  // today's offer, 6.00: it lights the offer's glint
  EXPECT_TRUE(welfare.TodayLimitNotify);
  claim(kFirst, 690215001, "Claimed: First top-up.", 5);
  claim(kFirst, 690215001, kTaken, 0);
  claim(kFirst, 690215002, kNotReady, 0);
  claim(kToday, notToday, kNotReady, 0);
  claim(kToday, today, "Claimed: Today's offer.", today == 690216001 ? 30 : 5);
  claim(kToday, today, kTaken, 0);
  claim(kLegend, 690201001, kNotReady, 0);

  pay(690301031);  // the low legend package, 30.00: 42.00 topped up in all
  claim(kLegend, 690201002, kNotReady, 0);
  claim(kLegend, 690201001, "Claimed: Legend package.", 1);
  claim(kLegend, 690201001, kTaken, 0);
  claim(kFirst, 690215002, "Claimed: First top-up.", 10);
  claim(kFirst, 690215003, kNotReady, 0);

  // Today's offer is one a day: taken until midnight, and the next day's gift is to be bought again.
  Clock::Simulate(DateTime(2024, 5, 15, 23, 59, 59));
  claim(kToday, today, kTaken, 0);
  Clock::Simulate(DateTime(2024, 5, 16, 0, 0, 1));
  welfare.TodayLimitReq();
  server.Settle();
  const uint32_t tomorrow = welfare.TodayLimitData->act_info().cur_item_id();
  EXPECT_EQ(tomorrow, notToday);
  EXPECT_FALSE(welfare.TodayLimitData->act_info().item_info()[welfare.TLIndex].is_finish());
  claim(kToday, tomorrow, kNotReady, 0);
}

// The sandbox starts the legend sale when the hero asks from within a band that he has levelled into since his last
// ask, and only where sales start: not above or below the bands, not from within the band already, not where sales do
// not start. A sale started shows its icon once the hero asks from within a band.
TEST_F(Offers, TheLegendSaleStartsOnlyWhenTheHeroLevelsIntoABand) {
  auto& sales = server.State<Accounts>().legendSalesStart;
  const auto askAt = [&](uint32_t level, bool salesStart) {
    sales = salesStart;
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, level);
    server.Settle();
    player.Settle();
    welfare.RequestLegendInfo(false);
    server.Settle();
    player.Settle();
  };
  const struct {
    uint32_t level;
    bool salesStart;
    bool started;
  } asks[] = {
      {61, true, false},   // above the bands
      {10, true, false},   // down into a band: not levelled up into it
      {5, true, false},    // below the bands
      {10, false, false},  // into a band where sales do not start
      {11, true, false},   // within the band already
      {60, true, true},    // into the next band, at its top
  };
  for (const auto& [level, salesStart, started] : asks) {
    SCOPED_TRACE(level);
    askAt(level, salesStart);
    EXPECT_EQ(static_cast<bool>(welfare.LegendIcon), started);
    RunSeconds(3);  // a started sale announces itself once the hero has stood free a moment
    EXPECT_EQ(player.Shows(WinID::LegendEquip), started);
  }
}

// The store tells the growth funds' page of a fund paid for: it shows as bought and pays out at each level reached.
TEST_F(Offers, AGrowthFundPaidForShowsAsBoughtAndPaysItsLevelsOnce) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "level", {"10"}), 0u);
  server.Settle();
  player.Settle();
  player.Close(WinID::LegendEquip);
  const auto bought = [&] {
    return welfare.GrowthFundData && welfare.GrowthFundData->act_info().item_info()[0].item_info().is_finish();
  };
  welfare.GrowthFundInfoReq();
  server.Settle();
  EXPECT_FALSE(bought());
  ChargeMgr::Inst().ReqCharge(690301004);
  server.Settle();
  EXPECT_TRUE(bought());

  const uint64_t before = GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND);
  server.ForgetRequests();
  welfare.GetOperateWelfareGiftReq(static_cast<uint32_t>(welfare.GrowthFundId), 690209001);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND), before + 100);
  const auto& payouts = welfare.GrowthFundData->act_info().item_info()[0].level_item();
  EXPECT_TRUE(payouts[0].is_receive_reward()) << "the page came anew";
  EXPECT_FALSE(payouts[1].level_finish());
  welfare.GetOperateWelfareGiftReq(static_cast<uint32_t>(welfare.GrowthFundId), 690209001);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND), before + 100) << "level 20 not reached";
  EXPECT_THAT(player.Alert(), testing::Not(testing::IsEmpty()));
  welfare.GetOperateWelfareGiftReq(static_cast<uint32_t>(welfare.GrowthFundId), 690209002);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND), before + 100) << "not bought";
}

}  // namespace

// The first top-up's first gift holds a weapon only for a calling that can wield it: an assassin is shown and given
// the gift without the warrior's sword.
class FirstTopUpOfAnAssassin : public LoggingIn {
 protected:
  FirstTopUpOfAnAssassin() {
    Role().SetAttribute(PlayerAttr::P_PROF, 3);
    EnterWorld();
  }
};

TEST_F(FirstTopUpOfAnAssassin, TheFirstGiftHoldsNoWeaponOfAnotherCalling) {
  constexpr int kIronSword = 190201001, kHerb = 180101001;
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  player.Settle();
  player.Open(WinID::FirstRecharge);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), Not(Contains("Iron Sword")));
  const int herbs = BagMgr::Inst().GetBagItemCount(kHerb, ItemBindType::All);
  player.Tap("UIFirstRecharge/Step1/Get");
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHerb, ItemBindType::All), herbs + 10) << "the gift was taken";
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kIronSword, ItemBindType::All), 0);
}

}  // namespace kelm

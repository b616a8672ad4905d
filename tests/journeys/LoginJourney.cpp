// A newcomer's first minutes, by taps and typing alone.
#include "engine/toolkit/controls/TextInput.h"
#include "login/LoginMgr.h"
#include "login/windows/roles/CameraCtrolCreateActor.h"
#include "protocol/Login.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// Plays a newcomer's login from the news to the world, out again, and through deleting the hero
// and keeping it after all. TestBody runs five steps, and each begins on the screen where the one
// before ended, so their order is fixed. The name that CreateARole returns ties them together: it
// finds the hero in the list and in the prompts about deleting. Where a scene or an answer takes
// its time, the steps wait with Await before they go on.
class LoginJourney : public LoggingIn {
 public:
  void TestBody() override;

 private:
  void TapWhenReady(std::string_view what) {
    // Waits for the control to take a tap, which seeing its text would not prove.
    Await(what, [&] { return player.CanTap(what); });
    player.Tap(what);
  }

  void ReadTheNews();
  void LogInAndChooseAServer();
  std::string CreateARole();
  void LogOutAndComeBack(const std::string& name);
  void DeleteTheRole(const std::string& name);
};

void LoginJourney::ReadTheNews() {
  Await("the news", [&] { return player.Sees("Its gates are open"); });
  player.Settle().Shot("login-1-news");
  player.Tap("Things to try");
  EXPECT_TRUE(player.Sees("to wait for a place"));
  EXPECT_FALSE(player.Sees("Its gates are open"));
  player.Tap("Close");
}

void LoginJourney::LogInAndChooseAServer() {
  player.Type("Account", kAccount).Shot("login-2-account");
  // The hint under the field keeps to the field's width, as the rest of the panel does.
  const Rect field = Drawn(*player.Find("Account"));
  const Rect hint = Drawn(*player.Find("PasswordHint"));
  EXPECT_GE(hint.Min().x, field.Min().x);
  EXPECT_LE(hint.Max().x, field.Max().x);
  player.Tap("Log in");
  Await("a server", [&] { return player.Sees("Kelmford"); });
  TapWhenReady("m_selSrvBtn");
  player.Tap("Frontier").Shot("login-3-servers");
  // Kelmford was offered at the start, so another server is picked first to see the shown name
  // change. Kelmford is then chosen by hand, and the check of CurSrvName below rests on that tap.
  player.Tap("Heartland").Tap("Boarwood").Shot("login-4-play");
  EXPECT_FALSE(player.Sees("Kelmford"));
  player.Tap("m_selSrvBtn").Tap("Kelmford");
  player.Tap("Play");
  Await("role creation", [&] { return player.Sees("Choose your calling"); });
  EXPECT_EQ(LoginMgr::Inst().CurSrvName(), "Kelmford");
}

std::string LoginJourney::CreateARole() {
  player.Tap("Archer").Tap("Woman");
  // A button that can be tapped is not enough here: the camera may still hold the step back, so
  // both must agree before the tap.
  Await("the next button", [&] { return player.CanTap("Next") && !CameraCtrolCreateActor::HoldsNextBack(); });
  player.Shot("login-5-calling");
  player.Tap("Next").Tap("Dice");
  LetTimePass(5);
  player.Shot("login-6-name");
  // The dice choose the name, so it is read from the field, and before the tap that leaves this
  // screen.
  const std::string name = player.Find("Name")->GetComponent<TextInput>()->GetText();
  player.Tap("Begin the journey");
  Await("the world", IsInWorld);
  EXPECT_FALSE(player.Shows(WinID::UILogin));

  const CharacterDBSimpleInfo role = Role().Summary();
  EXPECT_EQ(role.name(), name);
  EXPECT_EQ(role.prof(), static_cast<uint32_t>(RoleVocation::Shooter));
  EXPECT_EQ(role.sex(), 2u);
  return name;
}

void LoginJourney::LogOutAndComeBack(const std::string& name) {
  TapWhenReady("Portrait");
  player.Tap("Settings").Shot("login-7-settings");
  player.Tap("Log out").Tap("OK");
  Await("the login scene", IsAtLoginScene);

  // The news stay closed, and the account and the server are remembered.
  TapWhenReady("Log in");
  Await("the last server", [&] { return player.Sees("Kelmford"); });
  TapWhenReady("m_selSrvBtn");
  player.Shot("login-7-my-servers");
  player.Tap("Close").Tap("Play");
  TapWhenReady(name);
  player.Shot("login-7-heroes");
}

void LoginJourney::DeleteTheRole(const std::string& name) {
  player.Tap("Delete");
  EXPECT_TRUE(player.Sees("Delete " + name + ", level 1?"));
  player.Type("inputObj", "DELETE").Tap("Delete hero");
  Await("the countdown", [&] { return player.Sees("will be gone in"); });
  EXPECT_THAT(player.Alert(), HasSubstr(name + " will be deleted"));
  // A deleted hero is marked with a time and not removed at once, which is what lets it be kept
  // below.
  EXPECT_NE(Role().deletedAt, 0u);
  EXPECT_FALSE(player.CanTap("Delete"));
  player.Shot("login-8-deleted");

  player.Tap("Keep this hero");
  // The Delete button could not be tapped during the countdown, so its return shows that the
  // deletion is called off.
  Await("the role's return", [&] { return player.CanTap("Delete"); });
  player.Tap("Enter the world");
  Await("the world again", IsInWorld);
}

void LoginJourney::TestBody() {
  ReadTheNews();
  LogInAndChooseAServer();
  const std::string name = CreateARole();
  LogOutAndComeBack(name);
  DeleteTheRole(name);
}

// TestBody is called directly on a temporary, so what surrounds the steps is the work of
// constructors and destructors.
TEST(Journey, Login) { LoginJourney().TestBody(); }

}  // namespace
}  // namespace kelm

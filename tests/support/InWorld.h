// The fixture of most tests: the real client, logged in to the sandbox, with a warrior of level 1 standing in the town.
//
//   TEST_F(InWorld, SortingAsksTheServer) {
//     player.Open(WinID::Package).Tap("Sort");
//     server.Expect<PackageSortReq>();
//   }
//
// For another role, derive from LoggingIn, change Role() and call EnterWorld().
#pragma once

#include "sandbox/server/Accounts.h"
#include "tests/support/ClientTest.h"

namespace kelm {

// The client has started up. The steps go through LoginMgr, not the windows, and throw if they get stuck.
class LoggingIn : public ClientTest {
 protected:
  static constexpr char kAccount[] = "tester";
  static constexpr char kRoleName[] = "Aldric";

  // Loading the login scene and its windows is a large part of a test's time, and an entry can do without them.
  enum class LoginScene { Shown, Skipped };

  explicit LoggingIn(LoginScene scene = LoginScene::Shown);

  // The sandbox's side of the account, and of its first role, which is made on first use.
  SandboxAccount& Account();
  SandboxRole& Role();

  // Each takes the steps before it as well: up to the server list, up to the role list, and up to the world.
  void LogIn();
  void ChooseServer();
  void EnterWorld();
  // From the world, back to the login scene, and into the world again as that role of the account.
  void EnterAgainAs(const SandboxRole& role);
  // The server's word that a locked function of the main screen is now open to the role.
  void OpenFunction(int functionId);

  // The map is loaded, and all the data of the entry has arrived.
  static bool IsInWorld();
  static bool IsAtLoginScene();
  // The busy indicator takes all presses.
  static bool IsBusy();
  // In long frames, for a test that sits out a time-out.
  static void LetTimePass(float seconds);
  // Lets time pass until just after a second of the server's clock begins, so that counts in whole seconds read alike
  // however long the world took to load.
  static void BeginOnAFreshSecond();
  void Await(std::string_view what, const std::function<bool()>& done);
  // As the map's list of people sends the player: he walks up to the NPC and speaks to it. Returns once the NPC
  // window shows with all its panels, which the first opening loads.
  void TalkTo(int npcId);
};

// The requests of the entry count as expected.
class InWorld : public LoggingIn {
 protected:
  InWorld();
};

}  // namespace kelm

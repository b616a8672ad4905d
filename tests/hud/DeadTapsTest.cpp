// Every entry that a new player finds either does what it says or says why it cannot.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The character menu's entries of functions that are not built yet say so, as Team, Friends and Mail do.
TEST_F(InWorld, TheCharacterMenuSaysWhichFunctionsAreNotOpen) {
  for (const char* entry : {"Looks", "Emblems", "Guild", "Glory", "Camp"}) {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap(entry);
    EXPECT_EQ(player.Alert(), "This is not open yet.") << entry;
    RunSeconds(4);
  }
}

// A page of a function that is not built yet says so, rather than standing empty.
TEST_F(InWorld, TheGodshipPageSaysThatItIsNotOpen) {
  player.Tap("Portrait").Tap("Attributes").Tap("Godship");
  EXPECT_TRUE(player.Sees("The godship is not open yet."));
  player.Shot("character-sheet-godship");
}

// The account centre and sharing belong to the phone app's kit; on a desktop the photo is saved beside the
// client's files, and the player is told where.
TEST_F(InWorld, WhatOnlyThePhoneCanDoSaysSoAndThePhotoIsSavedHere) {
  player.Tap("Portrait").Tap("Settings").Tap("Account");
  EXPECT_EQ(player.Alert(), "Only the phone app can do this.");
  player.Tap("UISystemsetting/Close");
  RunSeconds(4);

  player.Open(WinID::Share);
  RunSeconds(1);
  player.Tap("Take picture");
  RunFrames(3);
  player.Tap("Share");
  EXPECT_EQ(player.Alert(), "Only the phone app can do this.");
  RunSeconds(4);
  player.Tap("Save");
  EXPECT_THAT(player.Alert(), HasSubstr("The picture is saved as "));
  const auto pictures = std::filesystem::path(Application::DataFolder()) / "Pictures";
  ASSERT_TRUE(std::filesystem::exists(pictures));
  EXPECT_FALSE(std::filesystem::is_empty(pictures));
}

}  // namespace
}  // namespace kelm

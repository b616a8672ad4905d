#include <gmock/gmock.h>

#include "engine/platform/Cursor.h"
#include "hud/MouseIcon.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

TEST_F(InWorld, TheGamesCursorReplacesThePointerUntilItIsHidden) {
  ASSERT_TRUE(RunUntil([] { return Cursor::HasPicture(); }, 2));
  const Ref<MouseIcon> cursor = MouseIcon::inst();
  EXPECT_TRUE(cursor->IsShown());

  Cursor::SetVisible(false);
  MouseIcon::hide();
  EXPECT_FALSE(cursor->IsShown());
  EXPECT_TRUE(Cursor::IsVisible());

  MouseIcon::show();
  RunFrames(2);
  EXPECT_TRUE(cursor->IsShown());
  EXPECT_TRUE(Cursor::HasPicture());
  EXPECT_TRUE(Cursor::IsVisible());
}

// Without a picture of its own, whether it failed to load or none was found, the system's pointer stays.
TEST_F(InWorld, WithoutAPictureTheSystemsPointerStays) {
  MouseIcon::inst()->GetNode()->Destroy();
  RunFrames();
  const Ref<MouseIcon> cursor = MouseIcon::inst();
  cursor->iconpath = "UI/Texture/NoSuchCursor";
  MouseIcon::show();
  RunFrames(3);
  TakeErrors();
  EXPECT_TRUE(Cursor::IsVisible());
}

}  // namespace
}  // namespace kelm

/*
 * Saves a small picture into a folder that does not exist yet, then decodes the file and compares
 * its size and pixels.
 */
#include "base/Files.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

// A fresh checkout has no folders for its pictures yet.
TEST(Photographs, AreSavedIntoAFolderMadeForThemAndReadBackWhole) {
  const auto folder = SourceFolder() / "build/shots/made-by-a-test";
  std::filesystem::remove_all(folder);
  Texture picture(3, 2);
  picture.SetPixel(2, 1, Color{1, 0, 0, 1});
  picture.SetPixel(0, 1, Color{0, 0.5f, 1, 0.5f});
  SavePicture(picture, "made-by-a-test/corner");
  const Ptr<Texture> saved = Texture::TryDecode(Files::Read(folder / "corner.png"));
  // Removed before the assertions, since a failed ASSERT_TRUE returns at once and would leave the
  // folder behind.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Width(), 3);
  EXPECT_EQ(saved->Height(), 2);
  EXPECT_THAT(saved->GetPixel(2, 1), IsColor(Color{1, 0, 0, 1}));
  // Half has no exact eight-bit value: 128 / 255 is about 0.502, within the 0.01 allowed.
  EXPECT_THAT(saved->GetPixel(0, 1), IsColor(Color{0, 0.5f, 1, 0.5f}, 0.01f));
  EXPECT_THAT(saved->GetPixel(0, 0), IsColor(Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace kelm

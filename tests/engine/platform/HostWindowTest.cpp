#include "engine/platform/HostWindow.h"

#include <GLES3/gl3.h>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::HasSubstr;

TEST(HostWindow, OffScreenReallyDrawsAlsoAfterGrowing) {
  HostWindow window({.mode = DisplayMode::OffScreen, .size = {64, 32}});
  ASSERT_TRUE(Screen::HasGraphics());
  EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), HasSubstr("OpenGL ES 3"));
  glClearColor(1, 0, 1, 1);

  Screen::Resize(200, 100);
  EXPECT_EQ(Screen::Size(), glm::ivec2(200, 100));
  glClear(GL_COLOR_BUFFER_BIT);
  std::array<uint8_t, 4> corner{};
  glReadPixels(199, 99, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_THAT(corner, testing::ElementsAre(255, 0, 255, 255));
}

TEST(HostWindow, WithNoDisplayTheErrorNamesTheWayOut) {
  EXPECT_THAT([] { HostWindow window({}); }, testing::ThrowsMessage<std::runtime_error>(
                                                 testing::AllOf(HasSubstr("no display"), HasSubstr("--headless"))));

  const HostWindow headless({.mode = DisplayMode::Headless, .size = {800, 600}});
  EXPECT_FALSE(Screen::HasGraphics());
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Device::GraphicsName(), "None");
}

}  // namespace
}  // namespace kelm

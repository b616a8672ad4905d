// For tests that look at what is drawn.
//
//   OffScreen screen;                              // a real context that needs no display
//   const Ptr<Texture> shot = Photograph("bag");   // also saved as build/shots/bag.png
//   EXPECT_THAT(shot->GetPixel(640, 360), IsColor(kRed));
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string_view>

#include "engine/platform/HostWindow.h"
#include "engine/render/Texture.h"

namespace kelm {

class Node;

class OffScreen : public HostWindow {
 public:
  explicit OffScreen(int width = 1280, int height = 720);
};

// Draws a frame and saves it. Pixel (0, 0) is the lower left corner.
Ptr<Texture> Photograph(std::string_view name);
void SavePicture(const Texture& picture, std::string_view name);

// How many pixels of `area` are within `tolerance` of `color` in each of red, green and blue.
int CountPixels(const Texture& picture, const Rect& area, Color color, float tolerance = 0.05f);
// How many pixels of `area` differ visibly between two pictures.
int CountChanges(const Texture& before, const Texture& after, const Rect& area);

// Whether a picture's node keeps the picture's shape and reaches every edge of the screen.
void ExpectToCoverTheScreen(const Node& picture);

testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.03f);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace kelm

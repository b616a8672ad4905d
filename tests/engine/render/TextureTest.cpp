#include <GLES3/gl3.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/mman.h>

#include <climits>
#include <fstream>

#include "engine/render/ImageCodec.h"

#include "tests/engine/render/Props.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

TEST(Texture, SurvivesPngWithItsRowsInOrder) {
  Texture picture(2, 2);
  picture.SetPixel(0, 0, kRed);
  picture.SetPixel(1, 1, kBlue.WithAlpha(0.2f));
  const Ptr<Texture> read = Texture::TryDecode(picture.EncodePng());
  EXPECT_EQ(read->GetPixel(0, 0), kRed);
  EXPECT_EQ(read->GetPixel(1, 1), kBlue.WithAlpha(0.2f));
  EXPECT_EQ(read->GetPixel(0, 1), kClear);
}

// A file holds its top row first, and a picture its bottom row: read and written, the rows turn over. Besides PNG only
// JPEG is read, though the library would read more.
TEST(Texture, AFileRunsFromItsTopRowAndOnlyPngAndJpegAreRead) {
  constexpr int kWidth = 8;
  constexpr int kHeight = 8;
  const auto pixelsWhereTheTopIs = [&](uint8_t top, uint8_t bottom) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) pixels.insert(pixels.end(), {y < kHeight / 2 ? top : bottom, 0, 0, 255});
    }
    return pixels;
  };
  std::vector<uint8_t> file;
  const auto append = [](void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  const std::vector<uint8_t> topFirst = pixelsWhereTheTopIs(250, 10);

  stbi_write_png_to_func(append, &file, kWidth, kHeight, 4, topFirst.data(), 0);
  const auto read = ImageCodec::Decode(file, 64);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pixels, pixelsWhereTheTopIs(10, 250)) << "bottom row first";

  const std::vector<uint8_t> written = ImageCodec::EncodePng(*read);
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> reread(
      stbi_load_from_memory(written.data(), static_cast<int>(written.size()), &width, &height, &channels, 4),
      stbi_image_free);
  ASSERT_TRUE(reread);
  EXPECT_EQ(std::vector<uint8_t>(reread.get(), reread.get() + topFirst.size()), topFirst) << "top row first";

  file.clear();
  stbi_write_jpg_to_func(append, &file, kWidth, kHeight, 4, topFirst.data(), 100);
  const auto photo = ImageCodec::Decode(file, 64);
  ASSERT_TRUE(photo);
  EXPECT_NEAR(photo->pixels.front(), 10, 8) << "the bottom row";
  EXPECT_NEAR(photo->pixels[photo->pixels.size() - 4], 250, 8) << "the top row";

  for (const auto write : {stbi_write_bmp_to_func, stbi_write_tga_to_func}) {
    file.clear();
    write(append, &file, kWidth, kHeight, 4, topFirst.data());
    EXPECT_FALSE(ImageCodec::Measure(file));
    EXPECT_FALSE(ImageCodec::Decode(file, 64));
  }
}

TEST(Texture, ABrokenFileIsNamedAndGivesAPlaceholder) {
  std::vector<uint8_t> file = Texture(8, 8).EncodePng();
  file.resize(40);
  EXPECT_FALSE(Texture::TryDecode(file));
  EXPECT_FALSE(Texture::TryDecode({}));
  std::ofstream(ScratchFolder() / "cut.png") << std::string(file.begin(), file.end());
  Assets::Mount(New<FolderSource>(ScratchFolder()));
  const OffScreen screen;  // with a screen to draw on, pictures are decoded as they load
  EXPECT_TRUE(Assets::Load<Texture>("cut"));
  EXPECT_TRUE(Logged("cut.png"));
}

// With no screen, a picture is decoded only once something reads it: then it is whole, or its name is logged.
TEST(Texture, WithNoScreenAPictureIsDecodedWhenFirstRead) {
  Texture picture(3, 2);
  picture.SetPixel(2, 1, kRed);
  const std::vector<uint8_t> whole = picture.EncodePng();
  std::vector<uint8_t> cut = whole;
  cut.resize(40);
  std::ofstream(ScratchFolder() / "whole.png") << std::string(whole.begin(), whole.end());
  std::ofstream(ScratchFolder() / "cut.png") << std::string(cut.begin(), cut.end());
  Assets::Mount(New<FolderSource>(ScratchFolder()));

  const Ptr<Texture> read = Assets::Load<Texture>("whole");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Width(), 3);
  EXPECT_EQ(read->Height(), 2);
  EXPECT_EQ(read->GetPixel(2, 1), kRed);
  EXPECT_EQ(read->GetPixel(0, 0), kClear);
  read->SetPixel(0, 0, kBlue);
  EXPECT_EQ(read->GetPixel(0, 0), kBlue) << "the pixels are kept once made";

  const Ptr<Texture> broken = Assets::Load<Texture>("cut");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->Width(), 3) << "the header is read at once";
  EXPECT_EQ(broken->GetPixel(0, 0), kClear);
  EXPECT_TRUE(Logged("cut.png"));
}

// A picture's header is checked against the same sizes as its pixels: from one pixel to the largest a side.
TEST(Texture, WithAScreenOrWithoutAPictureTakesTheSameSizes) {
  constexpr int kMost = Texture::kMaxSize;
  const std::tuple<int, int, bool> sizes[] = {
      {1, 1, true}, {kMost, 1, true}, {1, kMost, true}, {kMost + 1, 1, false}, {1, kMost + 1, false},
  };
  for (const auto& [width, height, fits] : sizes) {
    SCOPED_TRACE(testing::Message() << width << " by " << height);
    const std::vector<uint8_t> file = ImageCodec::EncodePng(
        {.width = width, .height = height, .pixels = std::vector<uint8_t>(4 * size_t(width) * height, 255)});
    EXPECT_EQ(Texture::TryDecode(file) != nullptr, fits);
    const Ptr<Texture> later = Texture::DecodeWhenFirstNeeded(file, "edge.png");
    ASSERT_EQ(later != nullptr, fits);
    if (!later) continue;
    EXPECT_EQ(later->Width(), width);
    EXPECT_EQ(later->Height(), height);
    EXPECT_EQ(later->GetPixel(width - 1, height - 1), kWhite);
  }
}

// The decoder counts a file's bytes in an int: a file as long as that allows is read, a longer one refused whole,
// not read as the part that its length cut short to an int would leave.
TEST(Texture, AFileIsMeasuredUpToTheLengthTheDecoderCounts) {
  const std::vector<uint8_t> picture =
      ImageCodec::EncodePng({.width = 3, .height = 2, .pixels = std::vector<uint8_t>(4 * 3 * 2, 255)});
  const size_t longest = INT_MAX;
  const size_t cutShort = (size_t{1} << 32) + picture.size();
  void* const memory =
      mmap(nullptr, cutShort, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  const std::shared_ptr<void> unmap(memory, [=](void* pages) { munmap(pages, cutShort); });
  const auto* const file = static_cast<uint8_t*>(memory);
  std::ranges::copy(picture, static_cast<uint8_t*>(memory));

  const auto measured = ImageCodec::Measure({file, longest});
  ASSERT_TRUE(measured);
  EXPECT_EQ(std::pair(measured->width, measured->height), std::pair(3, 2));
  EXPECT_FALSE(ImageCodec::Measure({file, longest + 1}));
  EXPECT_FALSE(ImageCodec::Measure({file, cutShort}));
}

TEST(Texture, SamplesBetweenPixelsAndAcrossTheEdge) {
  Texture picture(2, 1, TextureFormat::Rgb);
  picture.SetPixel(1, 0, kWhite);
  EXPECT_THAT(picture.GetPixelBilinear(0.5f, 0.5f), IsColor(kGrey));
  EXPECT_THAT(picture.GetPixelBilinear(0, 0.5f), IsColor(kBlack));
  picture.SetWrap(TextureWrap::Repeat);
  EXPECT_THAT(picture.GetPixelBilinear(0, 0.5f), IsColor(kGrey));
  EXPECT_NO_THROW(picture.GetPixelBilinear(NAN, kInfinity));

  Texture column(1, 2, TextureFormat::Rgb);
  column.SetPixel(0, 1, kWhite);
  EXPECT_THAT(column.GetPixelBilinear(0.5f, 0.5f), IsColor(kGrey));
  EXPECT_THAT(column.GetPixelBilinear(0.5f, 1), IsColor(kWhite));

  // Halfway between four pixels of four colours, each of them counts once.
  Texture square(2, 2, TextureFormat::Rgb);
  square.SetPixel(1, 0, Color{0, 0, 1, 1});
  square.SetPixel(0, 1, Color{1, 0, 0, 1});
  square.SetPixel(1, 1, Color{0, 1, 0, 1});
  EXPECT_THAT(square.GetPixelBilinear(0.5f, 0.5f), IsColor(Color{0.25f, 0.25f, 0.25f, 1}));
}

// Drawn, a picture of colour alone is opaque and one of alpha alone is white; a smaller copy of a mipmapped picture
// follows its changes.
TEST_F(FlatStage, PicturesDrawAsTheirFormatAndChangesSays) {
  camera->backgroundColor = kGreen;
  props::Square(Material::Create(StandardShader::kSprite, New<Texture>(2, 2, TextureFormat::Rgb)), {20, 50, 0}, 10);
  const Ptr<Texture> mask = New<Texture>(2, 2, TextureFormat::Alpha);
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) mask->SetPixel(x, y, kWhite.WithAlpha(0.5f));
  }
  props::Square(Material::Create(StandardShader::kSprite, mask), {50, 50, 0}, 10);
  const Ptr<Texture> tile = New<Texture>(64, 64);
  const auto paint = [&](Color color) {
    for (int x = 0; x < 64; ++x) {
      for (int y = 0; y < 64; ++y) tile->SetPixel(x, y, color);
    }
  };
  paint(kRed);
  tile->SetMipmaps(true);
  props::Square(Material::Create(StandardShader::kSprite, tile), {80, 50, 0}, 4);
  EXPECT_THAT(At(20, 50), IsColor(kBlack));
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 1, 0.5f}, 0.02f));
  EXPECT_THAT(At(80, 50), IsColor(kRed));
  paint(kBlue);
  EXPECT_THAT(At(80, 50), IsColor(kBlue));
}

// Drawn beyond its edge, a picture repeats or stretches its edge pixels, as its wrap says; filtered by points, each
// pixel shows whole.
TEST_F(FlatStage, APictureRepeatsOrClampsAsItsWrapSays) {
  const Ptr<Texture> halves = New<Texture>(2, 1);
  halves->SetPixel(0, 0, kRed);
  halves->SetPixel(1, 0, kGreen);
  halves->SetFilter(TextureFilter::Point);
  const Ptr<Material> material = Material::Create(StandardShader::kSprite, halves);
  material->SetTextureScale({2, 1});
  props::Square(material, {50, 50, 0}, 40);
  EXPECT_THAT(At(35, 50), IsColor(kRed));
  EXPECT_THAT(At(45, 50), IsColor(kGreen));
  EXPECT_THAT(At(55, 50), IsColor(kGreen));
  halves->SetWrap(TextureWrap::Repeat);
  EXPECT_THAT(At(55, 50), IsColor(kRed));
  halves->SetFilter(TextureFilter::Bilinear);
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 0.5f, 0}, 0.05f));
}

// A picture gives its texture back to the device when it goes.
TEST(Texture, LeavesNoTextureBehind) {
  OffScreen screen{16, 16};
  auto picture = std::make_unique<Texture>(4, 4);
  picture->Gpu();
  GLint handle = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &handle);
  ASSERT_TRUE(glIsTexture(handle));
  picture = nullptr;
  EXPECT_FALSE(glIsTexture(handle));
}

TEST(Texture, RefusesBlocksAndSizesThatDoNotFit) {
  Texture picture(4, 4, TextureFormat::Alpha);
  const std::vector<uint8_t> four(4, 255);
  EXPECT_THROW(picture.SetBlock(3, 0, 2, 2, four), Fault);
  EXPECT_THROW(picture.SetBlock(0, 0, 3, 2, four), Fault);
  EXPECT_THROW(picture.Resize(0, 4), Fault);
  picture.SetBlock(2, 2, 2, 2, four);
  picture.Resize(8, 3);
  EXPECT_EQ(picture.GetPixel(3, 2).a, 1);
  EXPECT_EQ(picture.GetPixel(4, 2).a, 0);
  // What a picture gains by growing is clear.
  Texture strip(2, 1);
  strip.Fill(kRed);
  strip.Resize(2, 3);
  EXPECT_EQ(strip.GetPixel(1, 0), kRed);
  EXPECT_EQ(strip.GetPixel(0, 1), kClear);
  EXPECT_EQ(strip.GetPixel(1, 1), kClear);
}

TEST(Texture, AnAtlasShrinksPicturesUntilAllFit) {
  const std::vector<Color> colors{kRed, kGreen, kBlue};
  std::vector<Ptr<Texture>> pictures;
  for (const Color color : colors) pictures.push_back(Texture::Solid(color)->Resampled(32, 32));
  Texture atlas(32, 32);
  const std::vector<Rect> areas = atlas.PackAtlas(pictures, 0);
  ASSERT_EQ(areas.size(), colors.size());
  for (size_t i = 0; i < colors.size(); ++i) {
    EXPECT_EQ(areas[i].Size(), Vec2(0.5f));
    EXPECT_THAT(atlas.GetPixelBilinear(areas[i].Center().x, areas[i].Center().y), IsColor(colors[i]));
  }
  // Pictures of the largest size shrink as far as a pixel each, if that is what it takes.
  std::vector<Ptr<Texture>> strips;
  for (int i = 0; i < 4; ++i) strips.push_back(New<Texture>(Texture::kMaxSize, 1));
  Texture tiny(2, 2);
  EXPECT_EQ(tiny.PackAtlas(strips, 0).size(), strips.size());
}

TEST_F(FlatStage, TexturesShowUprightAndFollowLaterWrites) {
  const auto picture = New<Texture>(1, 2);
  picture->SetFilter(TextureFilter::Point);
  picture->SetPixel(0, 0, kRed);
  props::Square(Material::Create(StandardShader::kSprite, picture), {50, 50, 0}, 100);
  EXPECT_THAT(At(50, 10), IsColor(kRed));
  EXPECT_THAT(At(50, 90), IsColor(kBlack));
  picture->SetPixel(0, 1, kGreen);
  EXPECT_THAT(At(50, 90), IsColor(kGreen));
  picture->Fill(kBlue);
  EXPECT_THAT(At(50, 90), IsColor(kBlue)) << "a fill reaches every row";
}

TEST_F(FlatStage, ABlockMadeWhenNeededShowsAtTheNextDraw) {
  const auto picture = New<Texture>(1, 2);
  picture->SetFilter(TextureFilter::Point);
  props::Square(Material::Create(StandardShader::kSprite, picture), {50, 50, 0}, 100);
  EXPECT_THAT(At(50, 90), IsColor(kBlack));
  picture->SetBlockWhenNeeded(0, 1, 1, 1, [] { return std::vector<uint8_t>{0, 255, 0, 255}; });
  EXPECT_THAT(At(50, 90), IsColor(Color::FromBytes(0, 255, 0, 255)));
}

// A block made when needed is made once, when the pixels are first read or written, and in its turn among writes; a
// fill covers it and a resize that cuts it leaves it out, so neither makes it.
TEST(Texture, BlocksMadeWhenNeededComeInTheirTurn) {
  const std::vector<uint8_t> red{255, 0, 0, 255};
  const Color green = Color::FromBytes(0, 255, 0, 255);
  struct Case {
    const char* what;
    std::function<void(Texture&)> use;
    Color at00;
    Color at11;
    int made;
  };
  const Case cases[] = {
      {"read", [](Texture&) {}, green, kClear, 1},
      {"written over", [&](Texture& t) { t.SetBlock(0, 0, 1, 1, red); }, kRed, kClear, 1},
      {"written beside", [](Texture& t) { t.SetPixel(1, 1, kBlue); }, green, kBlue, 1},
      {"filled", [](Texture& t) { t.Fill(kBlue); }, kBlue, kBlue, 0},
      {"grown", [](Texture& t) { t.Resize(3, 3); }, green, kClear, 1},
      {"grown upwards, as an atlas grows", [](Texture& t) { t.Resize(2, 4); }, green, kClear, 1},
      {"grown sideways", [](Texture& t) { t.Resize(4, 2); }, green, kClear, 1},
      {"cut", [](Texture& t) { t.Resize(2, 1); }, kClear, kClear, 0},
  };
  for (const Case& each : cases) {
    int made = 0;
    Texture picture(2, 2);
    picture.SetBlockWhenNeeded(0, 0, 2, 2, [&] {
      ++made;
      return std::vector<uint8_t>{0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0};
    });
    EXPECT_EQ(made, 0) << each.what;
    each.use(picture);
    EXPECT_EQ(picture.GetPixel(0, 0), each.at00) << each.what;
    EXPECT_EQ(picture.GetPixel(1, 1), each.at11) << each.what;
    EXPECT_EQ(made, each.made) << each.what;
  }
  Texture picture(2, 2);
  // A block of no width or no height writes nothing, and is not made.
  int made = 0;
  for (const auto [width, height] : {std::pair{0, 1}, std::pair{1, 0}}) {
    picture.SetBlockWhenNeeded(0, 0, width, height, [&] {
      ++made;
      return std::vector<uint8_t>(4, 255);
    });
  }
  EXPECT_EQ(picture.GetPixel(0, 0), kClear);
  EXPECT_EQ(made, 0);
  EXPECT_THROW(picture.SetBlockWhenNeeded(1, 1, 2, 1, [] { return std::vector<uint8_t>(8); }), Fault);
  // On a picture whose own pixels are still to be made, the block lies over them.
  Texture later(2, 1, TextureFormat::Rgba, [] { return std::vector<uint8_t>{0, 0, 255, 255, 0, 0, 255, 255}; });
  later.SetBlockWhenNeeded(1, 0, 1, 1, [] { return std::vector<uint8_t>{255, 0, 0, 255}; });
  EXPECT_EQ(later.GetPixel(0, 0), kBlue);
  EXPECT_EQ(later.GetPixel(1, 0), kRed);
  picture.SetBlockWhenNeeded(0, 0, 1, 1, [] { return std::vector<uint8_t>(2); });
  EXPECT_THROW(picture.Pixels(), Fault) << "made too small";
}

// A picture kept on the graphics card only lets its pixels go once they are there, and a later window's context,
// which has no copy of its own, is given them again.
TEST(Texture, KeptOnTheCardOnlyItLetsItsPixelsGoAndAnotherWindowGetsThemAgain) {
  const auto picture = New<Texture>(1, 1);
  picture->SetPixel(0, 0, kRed);
  int remade = 0;
  picture->KeepOnTheCardOnly([&] {
    ++remade;
    return std::vector<uint8_t>{0, 255, 0, 255};
  });
  EXPECT_THAT(picture->GetPixel(0, 0), IsColor(kRed));
  for (const Color expected : {kRed, kGreen}) {
    OffScreen screen{100, 100};
    const Ref<Camera> camera = props::Place<Camera>({50, 50, -100});
    camera->orthographic = true;
    camera->orthographicSize = 50;
    props::Square(Material::Create(StandardShader::kSprite, picture), {50, 50, 0}, 100);
    EXPECT_THAT(Graphics::Screenshot()->GetPixel(50, 50), IsColor(expected));
    EXPECT_TRUE(picture->Pixels().empty());
    EXPECT_THAT(picture->GetPixel(0, 0), IsColor(kClear));
  }
  EXPECT_EQ(remade, 1);
}

// A picture whose pixels are made when they are first needed makes them before the first read or write, once: a
// write keeps the made pixels around what it changes, and whatever reads them sees them.
TEST(Texture, PixelsMadeWhenFirstNeededComeBeforeTheFirstReadOrWrite) {
  const Color green = Color::FromBytes(0, 255, 0, 255);
  const std::vector<uint8_t> red{255, 0, 0, 255};
  struct Case {
    const char* what;
    std::function<void(Texture&)> use;
    Color first;  // at 0, 0 afterwards
    Color last;   // at 1, 1
  };
  const Case cases[] = {
      {"read", [](Texture&) {}, green, green},
      {"a pixel written", [](Texture& t) { t.SetPixel(0, 0, kRed); }, kRed, green},
      {"a block written", [&](Texture& t) { t.SetBlock(0, 0, 1, 1, red); }, kRed, green},
      {"filled", [](Texture& t) { t.Fill(kBlue); }, kBlue, kBlue},
      {"grown", [](Texture& t) { t.Resize(3, 3); }, green, green},
  };
  for (const Case& each : cases) {
    int made = 0;
    Texture picture(2, 2, TextureFormat::Rgba, [&] {
      ++made;
      std::vector<uint8_t> pixels;
      for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {0, 255, 0, 255});
      return pixels;
    });
    each.use(picture);
    EXPECT_EQ(picture.GetPixel(0, 0), each.first) << each.what;
    EXPECT_EQ(picture.GetPixel(1, 1), each.last) << each.what;
    EXPECT_EQ(made, 1) << each.what;
  }
  // What copies the pixels out makes them too.
  const auto made = [] {
    return New<Texture>(1, 1, TextureFormat::Rgba, [] { return std::vector<uint8_t>{0, 255, 0, 255}; });
  };
  EXPECT_THAT(made()->Pixels(), testing::ElementsAre(0, 255, 0, 255));
  EXPECT_THAT(made()->ToPicture().pixels, testing::ElementsAre(0, 255, 0, 255));
  EXPECT_EQ(Texture::TryDecode(made()->EncodePng())->GetPixel(0, 0), green);
  // Pixels made to the wrong size are refused with a line in the log, and leave the picture without any.
  const auto wrong = New<Texture>(2, 2, TextureFormat::Rgba, [] { return std::vector<uint8_t>(4); });
  EXPECT_TRUE(wrong->Pixels().empty());
  EXPECT_EQ(wrong->GetPixel(1, 1), kClear);
  EXPECT_TRUE(Logged("cannot hold 4 bytes"));
}

}  // namespace
}  // namespace kelm

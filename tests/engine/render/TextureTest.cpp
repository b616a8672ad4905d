#include <malloc.h>
#include <stb/stb_image_write.h>
#include <sys/mman.h>

#include <climits>
#include <fstream>

#include "base/Bytes.h"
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

constexpr int kCodecWidth = 37;
constexpr int kCodecHeight = 23;

// Smooth on the left, noisy on the right, so that every filter of PNG has something to predict. Bottom row first.
ImageCodec::Picture NoisyPicture() {
  ImageCodec::Picture picture{kCodecWidth, kCodecHeight, std::vector<uint8_t>(4 * kCodecWidth * kCodecHeight)};
  uint32_t noise = 1;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    noise = noise * 1103515245 + 12345;
    picture.pixels[i] = static_cast<uint8_t>(i / 4 % kCodecWidth < kCodecWidth / 2 ? i / 3 : noise >> 16);
  }
  return picture;
}

// The picture's rows top first, each behind a filter's byte that cycles through the five, filtered as that says.
std::vector<uint8_t> FilteredRows(const ImageCodec::Picture& picture) {
  const size_t width = 4 * static_cast<size_t>(picture.width);
  std::vector<uint8_t> rows;
  for (int y = picture.height - 1; y >= 0; --y) {
    const auto row = picture.pixels.begin() + static_cast<ptrdiff_t>(width * y);
    const auto above = y + 1 < picture.height ? row + static_cast<ptrdiff_t>(width) : row;
    const uint8_t filter = rows.size() / (width + 1) % 5;
    rows.push_back(filter);
    for (size_t i = 0; i < width; ++i) {
      const int left = i >= 4 ? row[i - 4] : 0;
      const int up = y + 1 < picture.height ? above[i] : 0;
      const int upLeft = y + 1 < picture.height && i >= 4 ? above[i - 4] : 0;
      const int guess = left + up - upLeft;
      const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
      const int paeth = toLeft <= toUp && toLeft <= toUpLeft ? left : (toUp <= toUpLeft ? up : upLeft);
      const int predicted[] = {0, left, up, (left + up) / 2, paeth};
      rows.push_back(static_cast<uint8_t>(row[i] - predicted[filter]));
    }
  }
  return rows;
}

// A PNG put together by hand: the header's last five bytes as given, a text chunk as many encoders write, then the
// rows kept as they stand in one zlib stream (a stored block), split over IDAT chunks at `cuts`, an empty one among
// them.
std::vector<uint8_t> HandMadePng(std::span<const uint8_t> rows, std::vector<size_t> cuts = {},
                                 std::array<uint8_t, 5> form = {8, 6, 0, 0, 0}) {
  std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto put32 = [](std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
  };
  const auto chunk = [&](std::string_view type, std::span<const uint8_t> bytes) {
    put32(file, static_cast<uint32_t>(bytes.size()));
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), bytes.begin(), bytes.end());
    put32(file, 0);  // neither decoder checks a chunk's sum
  };
  std::vector<uint8_t> header;
  put32(header, kCodecWidth);
  put32(header, kCodecHeight);
  header.insert(header.end(), form.begin(), form.end());
  chunk("IHDR", header);
  const std::string_view comment = "Comment\0made by hand";
  chunk("tEXt", AsBytes(comment));

  const auto size = static_cast<uint16_t>(rows.size());
  std::vector<uint8_t> stream{0x78, 0x01, 0x01};
  for (const uint16_t half : {size, static_cast<uint16_t>(~size)}) {
    stream.insert(stream.end(), {static_cast<uint8_t>(half), static_cast<uint8_t>(half >> 8)});
  }
  stream.insert(stream.end(), rows.begin(), rows.end());
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : rows) b = (b + (a = (a + byte) % 65521)) % 65521;
  put32(stream, b << 16 | a);
  cuts.push_back(stream.size());
  size_t from = 0;
  for (const size_t cut : cuts) {
    chunk("IDAT", std::span(stream).subspan(from, cut - from));
    if (from == 0) chunk("IDAT", {});
    from = cut;
  }
  chunk("IEND", {});
  return file;
}

std::vector<uint8_t> EncodedByTheLibrary(const ImageCodec::Picture& picture, int channels) {
  std::vector<uint8_t> rows;
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* pixel = &picture.pixels[4 * (y * picture.width + x)];
      rows.insert(rows.end(), pixel, pixel + channels);
    }
  }
  std::vector<uint8_t> file;
  const auto append = [](void* out, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(out);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  stbi_write_png_to_func(append, &file, picture.width, picture.height, channels, rows.data(), 0);
  return file;
}

// Eight-bit RGBA rows, as the packer writes them, decode whatever filter each row was stored with; other forms decode
// as well, and a file cut short is no picture.
TEST(ImageCodec, EveryRowFilterAndEveryFormComesBackAsWritten) {
  const ImageCodec::Picture picture = NoisyPicture();
  const int keptFilter = stbi_write_force_png_filter;
  for (const int filter : {-1, 0, 1, 2, 3, 4}) {
    SCOPED_TRACE(testing::Message() << "filter " << filter);
    stbi_write_force_png_filter = filter;
    const auto decoded = ImageCodec::Decode(EncodedByTheLibrary(picture, 4), Texture::kMaxSize);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, picture.pixels);
  }
  stbi_write_force_png_filter = keptFilter;

  const auto opaque = ImageCodec::Decode(EncodedByTheLibrary(picture, 3), Texture::kMaxSize);
  ASSERT_TRUE(opaque);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    ASSERT_EQ(opaque->pixels[i], i % 4 == 3 ? 255 : picture.pixels[i]) << "byte " << i;
  }

  const std::vector<uint8_t> whole = EncodedByTheLibrary(picture, 4);
  const auto data = std::ranges::search(whole, std::string_view("IDAT")).begin() + 4;
  std::vector<uint8_t> cut(whole.begin(), data + (whole.end() - data) / 2);
  EXPECT_FALSE(ImageCodec::Decode(cut, Texture::kMaxSize));
  cut.insert(cut.end(), whole.begin() + std::ssize(cut), whole.end());
  EXPECT_TRUE(ImageCodec::Decode(cut, Texture::kMaxSize));
}

// Other encoders spread the rows over many chunks and write chunks of their own among them. What the header promises
// must be what the rows hold: a row short or over, an unknown filter, another form, a file with no closing chunk or
// one that ends in its header is no picture.
TEST(ImageCodec, AFileIsReadAcrossItsChunksAndRefusedUnlessItsRowsAreWhatItsHeaderSays) {
  const ImageCodec::Picture picture = NoisyPicture();
  const std::vector<uint8_t> rows = FilteredRows(picture);
  const size_t stride = 4 * kCodecWidth + 1;
  const auto acrossChunks = ImageCodec::Decode(HandMadePng(rows, {5, 1000, 3000}), Texture::kMaxSize);
  ASSERT_TRUE(acrossChunks);
  EXPECT_EQ(acrossChunks->pixels, picture.pixels);

  std::vector<uint8_t> unknownFilter = rows;
  unknownFilter[3 * stride] = 5;
  std::vector<uint8_t> rowOver = rows;
  rowOver.insert(rowOver.end(), rows.begin(), rows.begin() + stride);
  const std::pair<std::string, std::vector<uint8_t>> refused[] = {
      {"a row short", HandMadePng(std::span(rows).first(rows.size() - stride))},
      {"a row over", HandMadePng(rowOver)},
      {"an unknown filter", HandMadePng(unknownFilter)},
      {"sixteen bits a channel", HandMadePng(rows, {}, {16, 6, 0, 0, 0})},
      {"RGB", HandMadePng(rows, {}, {8, 2, 0, 0, 0})},
      {"another compression", HandMadePng(rows, {}, {8, 6, 1, 0, 0})},
      {"other filters", HandMadePng(rows, {}, {8, 6, 0, 1, 0})},
      {"interlaced", HandMadePng(rows, {}, {8, 6, 0, 0, 1})},
      {"no closing chunk",
       [&] {
         std::vector<uint8_t> file = HandMadePng(rows);
         file.resize(file.size() - 12);
         return file;
       }()},
  };
  for (const auto& [what, file] : refused) EXPECT_FALSE(ImageCodec::Decode(file, Texture::kMaxSize)) << what;
  const std::vector<uint8_t> whole = HandMadePng(rows);
  for (size_t length = 29; length <= 33; ++length) {
    EXPECT_FALSE(ImageCodec::Decode(std::span(whole).first(length), Texture::kMaxSize)) << length << " bytes";
  }
}

// Each decoding gives back all that it took: a picture decoded many times over keeps no memory.
TEST(ImageCodec, DecodingKeepsNoMemory) {
  const std::vector<uint8_t> file = EncodedByTheLibrary(NoisyPicture(), 4);
  ASSERT_TRUE(ImageCodec::Decode(file, Texture::kMaxSize));
  const size_t before = mallinfo2().uordblks;
  for (int round = 0; round < 100; ++round) ASSERT_TRUE(ImageCodec::Decode(file, Texture::kMaxSize));
  EXPECT_LT(mallinfo2().uordblks, before + 100'000);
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

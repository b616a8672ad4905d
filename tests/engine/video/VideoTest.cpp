#include <ogg/ogg.h>

#include <functional>

#include "base/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tools/pack/builders/media/TheoraWriter.h"

namespace kelm {
namespace {

using VideoTest = EngineTest;

// Two seconds in which the lower half turns from black to red, under a blue upper half.
std::vector<uint8_t> Sunrise() {
  const auto colorAt = [](int frame, Vec2 pixel) { return pixel.y < 16 ? Color{frame / 20.0f, 0, 0} : Color{0, 0, 1}; };
  return TheoraWriter::Encode({.width = 48, .height = 32, .frameRate = 10, .frameCount = 20, .colorAt = colorAt});
}

Ptr<VideoClip> Load(const std::string& name, std::span<const uint8_t> file) {
  Files::WriteAtomically(ScratchFolder() / (name + ".ogv"), file);
  Assets::Mount(New<FolderSource>(ScratchFolder()));
  return Assets::Load<VideoClip>(name);
}

// The film again, page by page, with its first frame's packet changed.
std::vector<uint8_t> WithFirstFrame(std::span<const uint8_t> film, const std::function<void(std::string&)>& change) {
  ogg_sync_state in;
  ogg_sync_init(&in);
  char* buffer = ogg_sync_buffer(&in, std::ssize(film));
  std::ranges::copy(film, buffer);
  ogg_sync_wrote(&in, std::ssize(film));
  ogg_stream_state track{};
  ogg_stream_state out{};
  std::vector<uint8_t> file;
  const auto write = [&](ogg_page& page) {
    file.insert(file.end(), page.header, page.header + page.header_len);
    file.insert(file.end(), page.body, page.body + page.body_len);
  };
  ogg_page page;
  for (int packets = 0; ogg_sync_pageout(&in, &page) == 1;) {
    if (packets == 0) {
      ogg_stream_init(&track, ogg_page_serialno(&page));
      ogg_stream_init(&out, ogg_page_serialno(&page));
    }
    ogg_stream_pagein(&track, &page);
    for (ogg_packet packet; ogg_stream_packetout(&track, &packet) == 1; ++packets) {
      std::string changed;
      if (packets == 3) {
        changed.assign(reinterpret_cast<const char*>(packet.packet), packet.bytes);
        change(changed);
        packet.packet = reinterpret_cast<unsigned char*>(changed.data());
        packet.bytes = std::ssize(changed);
      }
      ogg_stream_packetin(&out, &packet);
      // The headers each have a page of their own, as a film's first pages must.
      for (ogg_page written; (packets < 3 ? ogg_stream_flush(&out, &written) : ogg_stream_pageout(&out, &written));) {
        write(written);
      }
    }
  }
  for (ogg_page written; ogg_stream_flush(&out, &written);) write(written);
  ogg_stream_clear(&track);
  ogg_stream_clear(&out);
  ogg_sync_clear(&in);
  return file;
}

TEST_F(VideoTest, ShowsTheRightFrameTheRightWayUpAndLoops) {
  const auto player = Node::Create("video")->AddComponent<VideoPlayer>();
  player->clip = Load("sunrise", Sunrise());
  const auto red = [&] { return player->Picture()->GetPixel(24, 4).r; };
  player->loop = true;
  player->Play();

  RunSeconds(1.55f);
  EXPECT_NEAR(red(), 0.75f, 0.02f);
  EXPECT_NEAR(player->Picture()->GetPixel(24, 28).b, 1, 0.02f);
  // The rows at either edge too.
  EXPECT_NEAR(player->Picture()->GetPixel(24, 31).b, 1, 0.02f);
  EXPECT_NEAR(player->Picture()->GetPixel(24, 0).r, 0.75f, 0.02f);
  RunSeconds(1);
  EXPECT_NEAR(red(), 0.25f, 0.02f);

  player->loop = false;
  RunSeconds(2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(red(), 0.95f, 0.02f);
}

// A frame builds on those before it, back to a key frame: asked for in any order, each still shows as it was made.
// A red block moves two pixels a frame across a still blue film, so that most frames build on the one before.
TEST_F(VideoTest, FramesAskedForInAnyOrderShowAsTheyWereMade) {
  const auto colorAt = [](int frame, Vec2 pixel) {
    const bool inBlock = pixel.x >= 2 * frame && pixel.x < 2 * frame + 8 && pixel.y >= 8 && pixel.y < 24;
    return inBlock ? Color{1, 0, 0} : Color{0, 0, 1};
  };
  const Ptr<VideoClip> clip =
      Load("block",
           TheoraWriter::Encode({.width = 48, .height = 32, .frameRate = 10, .frameCount = 20, .colorAt = colorAt}));
  EXPECT_EQ(clip->FrameAt(1.05f), 10);
  EXPECT_EQ(clip->FrameAt(-1), 0);
  EXPECT_EQ(clip->FrameAt(100), 19) << "the last frame";
  Ptr<Texture> picture;
  for (const int asked : {3, 6, 7, 12, 2, 19, 18, 0, 1, 100}) {
    clip->Show(asked, picture);
    const int frame = std::min(asked, 19);
    EXPECT_GT(picture->GetPixel(2 * frame + 4, 16).r, 0.9f) << asked;
    if (frame > 1) EXPECT_LT(picture->GetPixel(2 * frame - 3, 16).r, 0.1f) << asked << ": where the block was before";
  }

  // The picture is drawn into again while the film's size stays, and made anew for a film of another size.
  const Texture* drawnInto = picture.Get();
  clip->Show(5, picture);
  EXPECT_EQ(picture.Get(), drawnInto);
  Load("sunrise", Sunrise())->Show(0, picture);
  EXPECT_EQ(picture.Get(), drawnInto) << "a film of the same size";
  const auto square = [](int, Vec2) { return Color{0, 1, 0}; };
  for (const auto& [width, height] : {std::pair{48, 48}, {64, 48}}) {
    Load(fmt::format("square{}", width),
         TheoraWriter::Encode({.width = width, .height = height, .frameRate = 10, .frameCount = 2, .colorAt = square}))
        ->Show(0, picture);
    EXPECT_EQ(picture->Width(), width);
    EXPECT_EQ(picture->Height(), height);
  }
}

// Stopping goes back to the start, and a film that has ended plays again from there.
TEST_F(VideoTest, AStoppedOrEndedFilmPlaysAgainFromTheStart) {
  const auto player = Node::Create("video")->AddComponent<VideoPlayer>();
  player->clip = Load("sunrise", Sunrise());
  const auto red = [&] { return player->Picture()->GetPixel(24, 4).r; };
  player->Play();
  RunSeconds(1.05f);
  EXPECT_NEAR(red(), 0.5f, 0.02f);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(red(), 0, 0.02f);
  RunSeconds(0.5f);
  EXPECT_NEAR(red(), 0, 0.02f) << "a stopped film stands still";

  player->Play();
  RunSeconds(2.5f);
  ASSERT_FALSE(player->IsPlaying());
  EXPECT_NEAR(red(), 0.95f, 0.02f);
  player->Play();
  EXPECT_NEAR(red(), 0, 0.02f);
  RunSeconds(0.55f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(red(), 0.25f, 0.02f);

  // It ends in the frame that reaches its end.
  player->Stop();
  player->Play();
  for (int quarter = 0; quarter < 8; ++quarter) {
    EXPECT_TRUE(player->IsPlaying()) << quarter;
    FrameLoop::Step(0.25f);
  }
  EXPECT_FALSE(player->IsPlaying());

  const auto empty = Node::Create("nothing")->AddComponent<VideoPlayer>();
  empty->Play();
  RunFrames();
  EXPECT_FALSE(empty->Picture()) << "a player without a film shows nothing";
  player->clip = nullptr;
  EXPECT_FALSE(player->Picture()) << "nor one whose film was taken away";
}

TEST_F(VideoTest, TheLoadingFilmMovesOnAMesh) {
  const OffScreen screen(320, 176);
  MountSandboxAssets();
  const auto stage = Template::Parse(R"(
      <node>
        <Camera orthographic="true" orthographicSize="88"/>
        <node at="0 0 10" scale="320 176 1" with="MeshRenderer VideoSurface">
          <VideoPlayer clip="Video/Loading" loop="true"/>
        </node>
      </node>)",
                                     "stage.xml")
                         ->Instantiate();
  const auto quad = stage->GetComponentInChildren<MeshRenderer>();
  quad->SetMesh(Mesh::Quad());
  quad->SetMaterial(Material::Create("Unlit"));
  quad->GetComponent<VideoPlayer>()->Play();

  RunFrames();
  const Ptr<Texture> first = Photograph("video");
  // The golden firefly starts above the middle, so this also shows that the film is the right way up.
  EXPECT_THAT(first->GetPixel(160, 128), IsColor(*Color::FromHex("f2c879"), 0.15f));
  EXPECT_THAT(first->GetPixel(160, 88), IsColor(*Color::FromHex("000000"), 0.08f));
  RunSeconds(0.5f);
  EXPECT_GT(CountChanges(*first, *Photograph("video-later"), {0, 0, 320, 176}), 500);
}

// A film may carry other tracks, whose first pages come before the picture's: only the picture's track is read.
TEST_F(VideoTest, AFilmWhoseOtherTrackComesFirstStillPlays) {
  std::vector<uint8_t> file;
  ogg_stream_state sound;
  ogg_stream_init(&sound, 0x50d);
  std::string header = "\x01vorbis";
  ogg_packet packet{.packet = reinterpret_cast<unsigned char*>(header.data()), .bytes = std::ssize(header), .b_o_s = 1};
  ogg_stream_packetin(&sound, &packet);
  for (ogg_page page; ogg_stream_flush(&sound, &page) != 0;) {
    file.insert(file.end(), page.header, page.header + page.header_len);
    file.insert(file.end(), page.body, page.body + page.body_len);
  }
  ogg_stream_clear(&sound);
  const std::vector<uint8_t> film = Sunrise();
  file.insert(file.end(), film.begin(), film.end());
  EXPECT_FLOAT_EQ(Load("both", file)->Length(), 2);
}

TEST_F(VideoTest, ACutFilePlaysWhatItHasOrIsNamedAsBroken) {
  const std::vector<uint8_t> whole = Sunrise();
  EXPECT_FLOAT_EQ(Load("cut", std::span(whole).first(whole.size() - 1))->Length(), 1.9f);

  Ptr<Texture> picture;
  Load("Video/cut", std::span(whole).first(200))->Show(0, picture);
  EXPECT_TRUE(Logged("Video/cut.ogv"));
  EXPECT_TRUE(picture);
}

// The first page holds the identification header alone; its picture's width and height follow the frame's size.
TEST_F(VideoTest, AFilmWhosePictureHasNoAreaIsNamedAsBroken) {
  constexpr size_t kPictureWidth = 14;
  constexpr size_t kPictureHeight = 17;
  for (const size_t side : {kPictureWidth, kPictureHeight}) {
    std::vector<uint8_t> film = Sunrise();
    ogg_page first{.header = film.data(), .header_len = 27 + film[26], .body = film.data() + 27 + film[26]};
    first.body_len = 42;
    ASSERT_EQ(std::string_view(reinterpret_cast<char*>(first.body), 7), "\x80theora");
    std::fill_n(first.body + side, 3, 0);
    ogg_page_checksum_set(&first);
    const std::string name = side == kPictureWidth ? "Video/narrow" : "Video/flat";
    Ptr<Texture> picture;
    Load(name, film)->Show(0, picture);
    EXPECT_TRUE(Logged(name + ".ogv")) << name;
  }
}

// A frame may be as wide or as high as 4096 pixels, as the largest texture; one of 16 more is named as broken. Its
// width and height in blocks of 16 follow the identification header's version.
TEST_F(VideoTest, AFilmOfFramesBeyond4096PixelsIsNamedAsBroken) {
  constexpr size_t kBlocksWide = 10;
  constexpr size_t kBlocksHigh = 12;
  for (const size_t field : {kBlocksWide, kBlocksHigh}) {
    for (const uint16_t blocks : {256, 257}) {
      std::vector<uint8_t> film = Sunrise();
      ogg_page first{.header = film.data(), .header_len = 27 + film[26], .body = film.data() + 27 + film[26]};
      first.body_len = 42;
      first.body[field] = blocks >> 8;
      first.body[field + 1] = blocks & 0xff;
      ogg_page_checksum_set(&first);
      const std::string name = fmt::format("Video/big{}x{}", field, blocks);
      Ptr<Texture> picture;
      Load(name, film)->Show(0, picture);
      EXPECT_EQ(Logged(name + ".ogv"), blocks > 256) << name;
    }
  }
}

// A picture must lie within its frame: one that reaches a pixel past it, on either side, is refused with the film's
// headers, and no frame is read beyond its rows.
TEST_F(VideoTest, AFilmWhosePictureReachesPastItsFrameIsNamedAsBroken) {
  constexpr size_t kPictureLeft = 20;
  constexpr size_t kPictureBottom = 21;
  for (const size_t field : {kPictureLeft, kPictureBottom}) {
    std::vector<uint8_t> film = Sunrise();
    ogg_page first{.header = film.data(), .header_len = 27 + film[26], .body = film.data() + 27 + film[26]};
    first.body_len = 42;
    ASSERT_EQ(first.body[field], 0) << "the picture fills its frame";
    first.body[field] = 1;
    ogg_page_checksum_set(&first);
    const std::string name = fmt::format("Video/overhang{}", field);
    Ptr<Texture> picture;
    Load(name, film)->Show(0, picture);
    EXPECT_TRUE(Logged(name + ".ogv")) << name;
  }
}

// A film whose first key frame does not decode has no picture until a later frame makes one: it shows black, and
// reads nothing of a picture that the decoder never made.
TEST_F(VideoTest, AFilmWhoseFirstFrameDoesNotDecodeShowsBlack) {
  const std::vector<uint8_t> film = Sunrise();
  // A key frame's second byte begins with a bit that says whether more qualities follow; where none do, the three bits
  // after it are reserved, and set they ask for what no decoder knows.
  const Ptr<VideoClip> clip = Load("damaged", WithFirstFrame(film, [](std::string& frame) {
                                     frame.at(1) = static_cast<char>((frame.at(1) & 0x0f) | 0x10);
                                   }));
  ASSERT_FLOAT_EQ(clip->Length(), 2) << "the film is still read";
  Ptr<Texture> picture;
  clip->Show(0, picture);
  ASSERT_TRUE(picture);
  for (const auto [x, y] : {std::pair{24, 4}, {24, 28}, {0, 0}, {47, 31}}) {
    EXPECT_THAT(picture->GetPixel(x, y), IsColor(*Color::FromHex("000000"), 0.02f)) << x << ", " << y;
  }
  // The frames after it build on what the decoder has.
  for (const int frame : {2, 1}) clip->Show(frame, picture);
  // Copied page by page with nothing changed, the film shows its own first frame.
  Load("copied", WithFirstFrame(film, [](std::string&) {}))->Show(0, picture);
  EXPECT_NEAR(picture->GetPixel(24, 28).b, 1, 0.02f);
}

}  // namespace
}  // namespace kelm

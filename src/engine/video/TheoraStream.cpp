/*
 * Splits an Ogg file held in memory into the packets of its first Theora track, gives the three
 * header packets to libtheora and keeps the rest, one per frame. Open does this once. Frame then
 * feeds packets to the decoder until it reaches the wanted frame, and ConvertPicture turns the
 * decoder's planes into RGBA in m_pixels. The decoder carries state from one packet to the next,
 * so m_decodedFrame must name the packet that went in last.
 */
#include "engine/video/TheoraStream.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace kelm {
namespace {

using Packet = std::vector<uint8_t>;

constexpr size_t kHeaderPackets = 3;
constexpr uint32_t kLongestSide = 4096;

// A Theora identification header opens with the byte 0x80 and the codec's name, on a page flagged
// as the beginning of its stream.
bool BeginsPictureTrack(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
  return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

std::vector<Packet> PicturePackets(std::span<const uint8_t> file) {
  ogg_sync_state pages;
  ogg_sync_init(&pages);
  // The whole file goes in at once, so a zero from ogg_sync_pageout below means the end, not a
  // wait for more bytes.
  if (char* buffer = ogg_sync_buffer(&pages, std::ssize(file))) {
    std::ranges::copy(file, buffer);
    ogg_sync_wrote(&pages, std::ssize(file));
  }

  std::vector<Packet> packets;
  ogg_stream_state track{};
  bool found = false;
  ogg_page page;
  // A negative result stands for damaged bytes that were skipped.
  for (int result; (result = ogg_sync_pageout(&pages, &page)) != 0;) {
    if (result < 0) continue;
    // The first Theora track wins. Pages of other tracks carry another serial number, and
    // ogg_stream_pagein turns them away.
    if (!found && BeginsPictureTrack(page)) found = ogg_stream_init(&track, ogg_page_serialno(&page)) == 0;
    if (!found || ogg_stream_pagein(&track, &page) != 0) continue;
    ogg_packet packet;
    // Zero means that the packet goes on in a later page; a negative result marks a gap, after
    // which reading continues.
    while ((result = ogg_stream_packetout(&track, &packet)) != 0) {
      if (result > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  }
  ogg_stream_clear(&track);
  ogg_sync_clear(&pages);
  return packets;
}

// Borrows the packet's bytes, so the Packet must outlive the view. A granulepos of -1 means that
// the position is unknown.
ogg_packet View(Packet& packet, bool first = false) {
  return {.packet = packet.data(), .bytes = std::ssize(packet), .b_o_s = first, .granulepos = -1};
}

uint8_t Channel(int scaledBy256) { return static_cast<uint8_t>(std::clamp((scaledBy256 + 128) >> 8, 0, 255)); }

const uint8_t* Row(const th_img_plane& plane, int y) { return plane.data + static_cast<ptrdiff_t>(y) * plane.stride; }

}  // namespace

struct TheoraStream::Codec {
  Codec() { th_info_init(&info); }

  // Also runs after a failed Start: th_decode_free accepts a null decoder.
  ~Codec() {
    th_decode_free(decoder);
    th_info_clear(&info);
  }

  // Success leaves at least one frame, which IsKeyFrame(0) and the clamp in Frame rely on: five
  // packets make two frames, three make a failure.
  bool Start(std::vector<Packet> packets) {
    if (packets.size() <= kHeaderPackets) return false;
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    bool sound = true;
    for (size_t i = 0; i < kHeaderPackets && sound; ++i) {
      ogg_packet header = View(packets[i], i == 0);
      sound = th_decode_headerin(&info, &comment, &setup, &header) > 0;
    }
    // The size is checked before the decoder allocates its buffers for it. The setup is needed
    // only here and is freed on either outcome.
    if (sound && HasSaneSize()) decoder = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    th_comment_clear(&comment);
    packets.erase(packets.begin(), packets.begin() + kHeaderPackets);
    frames = std::move(packets);
    return decoder != nullptr;
  }

  bool HasSaneSize() const {
    return info.pic_width > 0 && info.pic_height > 0 && std::max(info.frame_width, info.frame_height) <= kLongestSide;
  }

  bool IsKeyFrame(int index) {
    ogg_packet packet = View(frames[index]);
    return th_packet_iskeyframe(&packet) > 0;
  }

  // A damaged frame leaves the picture as it was, and an empty one repeats it.
  void Decode(int index) {
    ogg_packet packet = View(frames[index]);
    if (th_decode_packetin(decoder, &packet, nullptr) == 0) pictured = true;
  }

  // The decoder's picture, if it has made one that covers the picture's area. Until a frame has been decoded, what the
  // decoder would give holds no planes that may be read.
  std::optional<std::array<th_img_plane, 3>> Picture() const {
    if (!pictured) return std::nullopt;
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(decoder, planes) != 0) return std::nullopt;
    for (const th_img_plane& plane : planes) {
      if (!plane.data || plane.width <= 0 || plane.height <= 0) return std::nullopt;
    }
    // The sums are made in 64 bits, so a large offset cannot wrap round and pass the test.
    if (static_cast<uint64_t>(planes[0].width) < uint64_t{info.pic_x} + info.pic_width ||
        static_cast<uint64_t>(planes[0].height) < uint64_t{info.pic_y} + info.pic_height) {
      return std::nullopt;
    }
    return std::array{planes[0], planes[1], planes[2]};
  }

  th_info info;
  th_dec_ctx* decoder = nullptr;
  std::vector<Packet> frames;
  bool pictured = false;
};

TheoraStream::TheoraStream() : m_codec(std::make_unique<Codec>()) {}
// Defined here because Codec is an incomplete type in the header.
TheoraStream::~TheoraStream() = default;

std::unique_ptr<TheoraStream> TheoraStream::Open(std::span<const uint8_t> file) {
  std::unique_ptr<TheoraStream> stream(new TheoraStream);
  // Frame's backward search ends at a key frame, so frame 0 has to be one.
  if (!stream->m_codec->Start(PicturePackets(file)) || !stream->m_codec->IsKeyFrame(0)) return nullptr;
  return stream;
}

int TheoraStream::Width() const { return static_cast<int>(m_codec->info.pic_width); }
int TheoraStream::Height() const { return static_cast<int>(m_codec->info.pic_height); }
int TheoraStream::FrameCount() const { return static_cast<int>(m_codec->frames.size()); }

float TheoraStream::FrameRate() const {
  return static_cast<float>(m_codec->info.fps_numerator) / static_cast<float>(m_codec->info.fps_denominator);
}

std::span<const uint8_t> TheoraStream::Frame(int index) {
  index = std::clamp(index, 0, FrameCount() - 1);
  if (index == m_decodedFrame) return m_pixels;
  // A frame builds on those before it, back to a key frame or to the one that the decoder holds.
  int first = index;
  while (first != m_decodedFrame + 1 && !m_codec->IsKeyFrame(first)) --first;
  // With frame 10 held and key frames at 0 and 8, asking for 12 decodes 11 and 12, while asking
  // for 9 goes back and decodes 8 and 9.
  for (int frame = first; frame <= index; ++frame) m_codec->Decode(frame);
  m_decodedFrame = index;
  ConvertPicture();
  return m_pixels;
}

// From the video range of ITU-R BT.601. Black until the decoder has a picture.
void TheoraStream::ConvertPicture() {
  const auto picture = m_codec->Picture();
  if (!picture) {
    m_pixels.assign(size_t{4} * Width() * Height(), 0);
    for (size_t alpha = 3; alpha < m_pixels.size(); alpha += 4) m_pixels[alpha] = 255;
    return;
  }
  const auto& planes = *picture;
  // One when the chroma plane is narrower than the luma plane, else zero. With a shift of one,
  // luma columns 6 and 7 share chroma column 3.
  const int chromaShiftX = planes[1].width < planes[0].width;
  const int chromaShiftY = planes[1].height < planes[0].height;
  const int left = static_cast<int>(m_codec->info.pic_x);
  const int right = left + Width();
  const int top = static_cast<int>(m_codec->info.pic_y);

  m_pixels.resize(size_t{4} * Width() * Height());
  uint8_t* pixel = m_pixels.data();
  // Starts at the lowest picture row, because the output holds the bottom row first.
  for (int y = top + Height() - 1; y >= top; --y) {
    const uint8_t* lumaRow = Row(planes[0], y);
    const uint8_t* blueRow = Row(planes[1], y >> chromaShiftY);
    const uint8_t* redRow = Row(planes[2], y >> chromaShiftY);
    for (int x = left; x < right; ++x, pixel += 4) {
      // The factors are scaled by 256. Luma 235 with neutral chroma gives 298 * 219 = 65262, which
      // Channel rounds to 255; luma 16 gives 0.
      const int luma = 298 * (lumaRow[x] - 16);
      const int blue = blueRow[x >> chromaShiftX] - 128;
      const int red = redRow[x >> chromaShiftX] - 128;
      pixel[0] = Channel(luma + 409 * red);
      pixel[1] = Channel(luma - 100 * blue - 208 * red);
      pixel[2] = Channel(luma + 516 * blue);
      pixel[3] = 255;
    }
  }
}

}  // namespace kelm

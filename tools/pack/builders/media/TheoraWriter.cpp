/*
 * Paints a film frame by frame, converts the colours to luma and two colour differences, and
 * gathers the packets of the Theora encoder as Ogg pages in memory. Encode writes the headers
 * before the first picture, then hands over one picture at a time and empties the encoder before
 * painting the next.
 */
#include "tools/pack/builders/media/TheoraWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <memory>

#include "base/Fault.h"

namespace kelm::TheoraWriter {
namespace {

constexpr int kBestQuality = 63;
constexpr int kPlanes = 3;

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

class OggFile {
 public:
  OggFile() { ogg_stream_init(&m_track, /*serialno=*/1); }
  // The stream state owns buffers that the destructor frees, so a copy would free them twice.
  OggFile(const OggFile&) = delete;
  ~OggFile() { ogg_stream_clear(&m_track); }

  // Each packet ends its page, as the headers must.
  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&m_track, &packet);
    for (ogg_page page; ogg_stream_flush(&m_track, &page);) {
      bytes.insert(bytes.end(), page.header, page.header + page.header_len);
      bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }
  }

  std::vector<uint8_t> bytes;

 private:
  ogg_stream_state m_track;
};

Encoder StartEncoder(const Film& film) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = film.width;
  info.frame_height = info.pic_height = film.height;
  info.fps_numerator = film.frameRate;
  info.fps_denominator = 1;
  // Colour planes of full size let the three planes share one width and height in Encode.
  info.pixel_fmt = TH_PF_444;
  info.quality = kBestQuality;
  Encoder encoder(th_encode_alloc(&info), th_encode_free);
  if (!encoder) Fail("a video cannot be {}x{}: both sides must be multiples of 16", film.width, film.height);
  return encoder;
}

void WriteHeaders(th_enc_ctx* encoder, OggFile& file) {
  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet packet; th_encode_flushheader(encoder, &comment, &packet) > 0;) file.Add(packet);
  th_comment_clear(&comment);
}

// Luma, blue difference and red difference one after the other, the top row first, in the range of ITU-R BT.601.
std::vector<uint8_t> PaintPlanes(const Film& film, int frame) {
  const int area = film.width * film.height;
  std::vector<uint8_t> planes(kPlanes * area);
  for (int i = 0; i < area; ++i) {
    // Samples the middle of a pixel and turns the rows over: in a film of 320x176, i = 0 asks for
    // (0.5, 175.5).
    const Color color = film.colorAt(frame, Vec2(i % film.width + 0.5f, film.height - i / film.width - 0.5f));
    const Vec3 rgb{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)};
    // The extra 0.5 rounds, as the cast cuts off the fraction: white gives 16.5 + 219 and becomes
    // 235, black becomes 16.
    planes[i] = static_cast<uint8_t>(16.5f + Dot(rgb, Vec3(65.481f, 128.553f, 24.966f)));
    planes[area + i] = static_cast<uint8_t>(128.5f + Dot(rgb, Vec3(-37.797f, -74.203f, 112)));
    planes[2 * area + i] = static_cast<uint8_t>(128.5f + Dot(rgb, Vec3(112, -93.786f, -18.214f)));
  }
  return planes;
}

}  // namespace

std::vector<uint8_t> Encode(const Film& film) {
  const Encoder encoder = StartEncoder(film);
  OggFile file;
  WriteHeaders(encoder.get(), file);
  for (int frame = 0; frame < film.frameCount; ++frame) {
    std::vector<uint8_t> planes = PaintPlanes(film, frame);
    th_ycbcr_buffer picture;
    for (int i = 0; i < kPlanes; ++i)
      picture[i] = {film.width, film.height, film.width, &planes[i * planes.size() / kPlanes]};
    th_encode_ycbcr_in(encoder.get(), picture);
    const bool last = frame == film.frameCount - 1;
    // The flag has the encoder mark the final packet as the end of the stream.
    for (ogg_packet packet; th_encode_packetout(encoder.get(), last, &packet) > 0;) file.Add(packet);
  }
  // A plain return does not move a member of a local; without the move the whole film would be
  // copied.
  return std::move(file.bytes);
}

}  // namespace kelm::TheoraWriter

/*
 * Turns .ogv files into clips and answers a clip's length, frames and pixels from its stream. A
 * clip without a stream is the placeholder, which lasts one second and has only frame 0.
 */
#include "engine/video/VideoClip.h"

#include "base/Fault.h"
#include "base/Math.h"
#include "engine/render/Texture.h"
#include "engine/video/TheoraStream.h"

namespace kelm {
namespace {

Ptr<Asset> DecodeVideo(const AssetFile& file) {
  auto stream = TheoraStream::Open(file.Bytes());
  if (!stream) Fail("not a video that can be played");
  return New<VideoClip>(std::move(stream));
}

const AssetDecoder kOggVideo(".ogv", &DecodeVideo, AssetDecoder::Thread::Any);

}  // namespace

Ptr<VideoClip> VideoClip::Placeholder() { return New<VideoClip>(nullptr); }

VideoClip::VideoClip(std::unique_ptr<TheoraStream> stream) : m_stream(std::move(stream)) {}
// Defined here, where TheoraStream is a complete type that the pointer can delete.
VideoClip::~VideoClip() = default;

float VideoClip::Length() const { return m_stream ? m_stream->FrameCount() / m_stream->FrameRate() : 1; }

int VideoClip::FrameAt(float seconds) const {
  // At 25 frames per second, 1.5 seconds gives 37.5 and so frame 37. A time past the end gives the
  // last frame.
  return m_stream ? static_cast<int>(Clamp(seconds * m_stream->FrameRate(), 0, m_stream->FrameCount() - 1)) : 0;
}

void VideoClip::Show(int frame, Ptr<Texture>& picture) {
  if (!m_stream) {
    picture = Texture::Placeholder()->Resampled(64, 64);
    return;
  }
  const int width = m_stream->Width();
  const int height = m_stream->Height();
  if (!picture || picture->Width() != width || picture->Height() != height)
    picture = New<Texture>(width, height, TextureFormat::Rgb);
  picture->SetBlock(0, 0, width, height, m_stream->Frame(frame));
}

}  // namespace kelm

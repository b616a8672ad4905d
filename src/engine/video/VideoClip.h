// A film without sound, as an asset: an Ogg file with a Theora track.
#pragma once

#include <memory>

#include "base/Ptr.h"
#include "engine/scene/Asset.h"

namespace kelm {

class Texture;
class TheoraStream;

class VideoClip : public Asset {
 public:
  static Ptr<VideoClip> Placeholder();  // one still picture

  explicit VideoClip(std::unique_ptr<TheoraStream> stream);
  ~VideoClip() override;

  float Length() const;  // seconds
  int FrameAt(float seconds) const;

  // Writes a frame into `picture`, which is made anew if it is missing or of another size.
  void Show(int frame, Ptr<Texture>& picture);

 private:
  std::unique_ptr<TheoraStream> m_stream;
};

}  // namespace kelm

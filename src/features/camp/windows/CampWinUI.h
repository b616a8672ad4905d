// The camp window: on every opening it asks for fresh camp data and shows the main page or the honor page, and once
// after a change of camp it shows the new camp's introduction with its sound.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class AudioChannel;
class CampTipsUI;
class CampUI;

class CampWinUI : public IWin {
 public:
  static constexpr int campBrightAudio = 580140020;
  static constexpr int campDarkAudio = 580140021;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void CloseCampTips();

  Ref<CampUI> camp;
  Ref<CampTipsUI> campTips;
  Ref<AudioChannel> audio;
};

}  // namespace kelm

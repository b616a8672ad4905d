// Shows lines of narration, one after another, each faded in, held and faded out, over a panel sized to its text.
#pragma once

#include "base/Color.h"
#include "base/List.h"
#include "base/Ref.h"
#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class SlicedSprite;
class TimeUnit;
class sp2dUILabel;

struct VoiceOverWinParam : IWinParam {
  List<int> datas;
};

class VoiceOverUIMgr : public IWin {
 public:
  static void ShowVoiceOver(const List<int>& lineIds);

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  // Starts the lines one frame later, in place of any that are still to come.
  void UpdateVoiceOverInfo(const List<int>& lineIds);

  Ref<SlicedSprite> m_bg;
  Ref<sp2dUILabel> m_content;
  Ref<sp2dUILabel> m_tempContent;
  float fadeOutTime = 0.3f;
  float offsetUpOrDown = 26.8f;
  bool bgFadeOut = false;

  const List<int>& Queue() const { return voiceOverData; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  Routine ExecuteData(List<int> lineIds);
  void NextData();
  void StartTimer(float life);
  void Tick();
  void SetContentAlpha(float alpha);
  void ClearData();

  static inline Ref<VoiceOverUIMgr> _script;
  List<int> voiceOverData;
  Ref<TimeUnit> m_timer;
  float m_cur = 0;
  float m_max = 1;
  int m_ticks = 0;
  Color c;
  Ref<RunningRoutine> m_starting;
};

}  // namespace kelm

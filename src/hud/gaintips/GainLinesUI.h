// The script of a gain overlay: a few slots, each showing one line that rises a little, rests and fades, and a queue
// of the lines that wait for a free slot. The overlay hides itself once no slot is busy, and while it shows it keeps
// clear of the buttons of the open windows and of the notices.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

// The state of one slot.
struct GainLineSlot {
  int index = 0;  // Of the slot's widget.
  float start = 0;
  float total = 1;
  float alpha = 1;
  float time = 0;     // Into the fade.
  float wait = 2.5f;  // Before the fade.
  bool isStart = false;
  float tweenTime = 0.1f;
  Vec3 pos{0};  // Where the widget rests.
  Vec3 destPos{0};
};
using expItem = GainLineSlot;
using goldItem = GainLineSlot;

class GainLinesUI : public UIPrefabScript {
 public:
  // Empties the queue and stops every slot.
  void Clear();
  // Longer into the fade first, then less left to wait.
  static bool sort(const GainLineSlot& a, const GainLineSlot& b);

 protected:
  virtual int LabelCount() const = 0;
  virtual Ref<Node> WidgetNode(int index) const = 0;
  virtual bool HasQueued() const = 0;
  virtual void ClearQueue() = 0;
  // Puts the first queued line on the widget and takes it from the queue.
  virtual void ShowNext(int index) = 0;
  virtual void Empty(int index) = 0;
  virtual void Fade(int index, float alpha) = 0;

  void OnCreated() override;
  void Update() override;

  List<GainLineSlot> _list;

 private:
  void startExec(GainLineSlot& slot);
  bool updateExec(GainLineSlot& slot);
  void ResetItem(GainLineSlot& slot);
  void KeepClear();

  float m_homeY = 0;  // where the template puts the overlay
};

}  // namespace kelm

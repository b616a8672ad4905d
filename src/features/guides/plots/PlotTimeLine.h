// One running plot. It reads the plot's step file, makes a step node for each step, holds the figures and objects
// that the steps bring, takes the camera and the main screen for the plot's time, offers the skip, and at the end
// removes all it made and gives the screen back.
#pragma once

#include <optional>
#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace ProtoBuf {
class PlotStepDBList;
}  // namespace ProtoBuf

namespace kelm {

enum class enumMapFindCrossType;

class Any;
class BasePlot;
class PlotStep;
class SpriteL;

class PlotTimeLine : public Component {
 public:
  // A figure that the plot added.
  struct EntityState {
    Ptr<SpriteL> L;
    uint32_t State = 0;  // 0 idle, 1 walking, 2 acting
  };
  static constexpr uint32_t kIdle = 0;
  static constexpr uint32_t kMoving = 1;
  static constexpr uint32_t kActing = 2;
  static constexpr float kSkipAfter = 6;
  static constexpr int kNoPlane = 0;

  void Action(const ProtoBuf::PlotStepDBList& list);
  void loadComplete(const std::string& path, const Any& resource);
  void CheckDelay();
  void DelayOpen();
  void OpenPlotSkip();
  // The end that a plot's last step asks for.
  void DisposeLine();
  void Dispose();

  // Another figure now stands under this id: the one it replaced goes at the end of the plot.
  void ReplaceEntity(uint32_t id, EntityState entity);
  // A speech bubble shown by a step, removed at the end of the plot if it still stands.
  void KeepBubble(const Ptr<SpriteL>& bubble);
  static int Running() { return s_running; }

  Dict<uint32_t, EntityState> EntityDict;
  Dict<Ref<PlotStep>, Ptr<SpriteL>> PLDict;
  List<Ref<BasePlot>> PathPlotLi;
  std::string PlotName;
  bool Skip = false;
  int32_t Bgm = 0;
  int32_t ID = 0;
  int32_t IfPlane = 1;
  bool Preview = false;
  Ptr<ProtoBuf::PlotStepDBList> PreviewPlist;

  // From the start of any plot to the end of the last one that runs.
  static inline bool IsRun = false;

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void Open();
  void Release();

  Ptr<ProtoBuf::PlotStepDBList> m_steps;  // the steps hold on to theirs
  List<Ptr<SpriteL>> m_replaced;
  List<Ptr<SpriteL>> m_bubbles;
  struct BrokenWalk {
    enumMapFindCrossType kind;  // to a place, to someone or to a creature
    int targetId = 0;
    int map = 0;
    Vec3 point;
    float stopShort = 0;  // how far from the point it was to end
  };
  std::optional<BrokenWalk> m_brokenWalk;  // the walk that the plot broke off
  bool m_started = false;
  bool m_opened = false;
  bool m_disposed = false;

  static inline int s_running = 0;
  static inline int s_opened = 0;
};

}  // namespace kelm

// Decides when a scripted plot starts: on a task, on entering a map or a zone. It checks the plot's conditions and
// how often the character has seen it, asks for the plot's plane, starts the plot's timeline and keeps the counts,
// which the server saves. While a map loads it also loads ahead the heavy objects of the plots that map can start.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "config/Row.h"
#include "core/ISingleton.h"

namespace ProtoBuf {
class PlotStepDB;
class PlotStepDBList;
}  // namespace ProtoBuf

namespace kelm {

class Any;
class SpriteL;
struct AnimationAnimationConfig;

class PlotAnimation : public ISingleton<PlotAnimation> {
 public:
  enum class FType {
    AccessTask = 1,
    SubmitTask = 2,
    CompleteTask = 3,
    AccessTaskAndEnterZone = 4,
    EnterGame = 5,
    EnterMap = 6,
    EnterZone = 7,
  };

  // An object loaded ahead for a plot step, until a step takes it.
  struct PreLoadItem {
    int State = 1;  // 1 loading, 2 ready
    Ptr<SpriteL> L;
  };

  static constexpr int kPlotPlane = 560100000;
  static constexpr int kNoLimit = 999;

  PlotAnimation();

  void FilterOutAccessTask(int taskId);
  void FilterOutSubmitTask(int taskId);
  void FilterOutCompleteTask(int taskId);
  void FilterOutAccessTaskAndEnterZone(int zoneId);
  void FilterOutEnterGame(int key);
  void FilterOutEnterMap(int mapId);
  void FilterOutEnterZone(int zoneId);

  void CommonEnterCheck(int id, const Delegate<void()>& callback = nullptr);
  bool CheckCondition(int id) const;
  bool CheckNumber(int id) const;
  int GetCount(int id) const;
  void EnterPA(int id, const std::string& name, bool skip, int bgm, int plane);
  void Save(int id);
  // The progress text that the server kept: "id:count" entries joined by "-".
  void AnalysisPlot(const std::string& text);

  void PreLoad(int mapId, bool isProgress);
  void PreLoadOne(const std::string& name, bool loadNow);
  void PreLoadSpriteL(const ProtoBuf::PlotStepDB& step);
  void SceneLoadedEvent(const Any& argument);

  // Reads a step file; nothing if it is not one.
  static Ptr<ProtoBuf::PlotStepDBList> Decode(const Any& resource);
  static std::string FileOf(const std::string& plotName);

  // Set while a map that started a plot is still loading: every plot waits for it.
  bool Delay = false;
  Dict<int, Dict<int, Row<AnimationAnimationConfig>>> All;
  Dict<std::string, Ptr<PreLoadItem>> PreLoadState;
  Dict<int, int> AnalysisData;

 private:
  void Filter(FType kind, int key, const Delegate<void()>& callback = nullptr);
  void OnStepFileLoaded(const std::string& path, const Any& resource);
  void SetDelay();
};

}  // namespace kelm

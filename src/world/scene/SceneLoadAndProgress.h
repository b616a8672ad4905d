// Loads a map stage by stage and moves the loading bar: its scenes, its waypoints, its mesh, and what its scripts ask
// for.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

// The callee reports its progress, and 1 when it is done.
using SceneLoadCallback = Delegate<void(Delegate<void(float)> progress)>;

class SceneLoadAndProgress : public Component {
 public:
  void LoadScene(const List<std::string>& names);
  // Gives the load up, and tells the listeners what they have not heard yet.
  void StopScene();

  bool isEnd = true;                     // No load is running.
  SceneLoadCallback loadStart;           // The navigation mesh's turn.
  Delegate<void()> sceneLoadedComplete;  // The scenes and the mesh are there.
  Delegate<void()> loadComplete;

 private:
  // What a stage has reported. Reports to an earlier stage, or to a load that was given up, go nowhere.
  struct Stage : Object {
    float progress = 0;
  };

  Routine StartLoading();
  Routine LoadScenes();
  Routine LoadWaypoints();
  Routine LoadMesh();
  Routine AwaitResources(bool isMap);
  Routine FillBar();
  void ReportSceneLoaded();
  void Display(float value);

  List<std::string> scenes;
  Ref<RunningRoutine> curCor;
  Ptr<Stage> m_stage;
  bool m_owesSceneLoaded = false;
  float displayProgress = 0;
};

}  // namespace kelm

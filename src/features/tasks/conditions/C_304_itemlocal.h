// Items gathered from collectibles that the client itself places in an area, one per unfinished condition. The server
// counts the items.
#pragma once

#include "features/tasks/kinds/TaskType.h"

namespace kelm {

class C_304_itemlocal : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  std::string mapName(const TaskComplex& tc) override;
  Ref<SceneSprite> checkMapCreat(TaskComplex& tc, Ref<SceneSprite> old) override;
  bool changeNeedTracker() override;
};

}  // namespace kelm

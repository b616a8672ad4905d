// The small menu of one camp member: view, send a message, add as a friend.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class CampOperateItem : public Component {
 public:
  void BindData(uint64_t id, const std::string& name);
  void View();
  void SendMessage();
  void AddFriend();

  uint64_t actorID = 0;
  std::string actorName;
  Ref<sp2dUILabel> m_Name;
};

}  // namespace kelm

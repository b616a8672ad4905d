// An index of a controller's clips. A clip's type is its name without the number: "idle01" and "idle02" are of "idle".
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"

namespace kelm {

class AnimatorController;

class StateNames {
 public:
  void SetControl(const Ptr<AnimatorController>& controller);
  void Reset();

  bool HasData() const;
  bool HasType(const std::string& type) const;
  List<std::string> GetTypes() const;
  // Goes round all clips but the last.
  std::string GetNext(const std::string& playName) const;
  // Logged and empty for an unknown type.
  std::string GetRandom(const std::string& type) const;
  // Whether it names a clip, if need be once its last character is cut off.
  bool checkPlay(std::string& playName) const;

 private:
  Dict<std::string, List<std::string>> m_StateNames;
  List<std::string> m_Names;
};

}  // namespace kelm

// Where the pictures of instances and groups are: a row that names none gets none.
#pragma once

#include <string>

namespace kelm {

inline std::string InstancePicture(const std::string& name) {
  return name.empty() ? std::string() : "UI/Texture/GenerailActivity/" + name;
}

}  // namespace kelm

// The texts that the player reads, by id, with their "xxx" placeholders filled in order.
#pragma once

#include <span>
#include <string>

#include "base/Format.h"

namespace kelm::Utility {

// For arguments that are gathered at run time. A missing id is logged, and the player sees the number.
std::string getMsgContentFromList(int id, std::span<const FormatArg> args);
// These log a missing id and give the empty text.
std::string getUIMallContentFromList(int id, std::span<const FormatArg> args);
std::string getMsgTitleFromId(int id);

template <class... Args>
std::string getMsgContentFromId(int id, const Args&... args) {
  return getMsgContentFromList(id, std::initializer_list<FormatArg>{FormatArg(args)...});
}

template <class... Args>
std::string getUIMallContentFromId(int id, const Args&... args) {
  return getUIMallContentFromList(id, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// A duration in its largest units: days, hours and minutes; hours and minutes; or minutes and seconds.
std::string GetTimeOfDay(int seconds);

}  // namespace kelm::Utility

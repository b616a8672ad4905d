// Declares a fuzz target, in a file named *Fuzz.cpp:
//
//   FUZZ_TARGET(FrameReader) { ReadFrames(input); }
//
// Its seeds go in seeds/<name>/, where the test Fuzz.Seeds replays them, and the sources that it exercises in
// covered.txt. Run it with scripts/fuzz. A target may log errors; it must catch the exceptions that it expects.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kelm {

using FuzzTarget = void (*)(std::string_view input);

inline std::map<std::string, FuzzTarget>& FuzzTargets() {
  static std::map<std::string, FuzzTarget> targets;
  return targets;
}

}  // namespace kelm

#define FUZZ_TARGET(Name)                                                                     \
  static void Fuzz##Name(std::string_view input);                                             \
  static const bool kFuzzes##Name = ::kelm::FuzzTargets().emplace(#Name, &Fuzz##Name).second; \
  static void Fuzz##Name(std::string_view input)

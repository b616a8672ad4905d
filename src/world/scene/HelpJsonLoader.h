// Hands SceneJsonMgr one placement file a frame, so that the loading bar keeps moving. All of them lie in one bundle.
#pragma once

#include "engine/scene/Component.h"
#include "resources/ResError.h"
#include "resources/bundles/BundleRecord.h"

namespace kelm {

class HelpJsonLoader : public Component {
 public:
  // The path of every map's file, in table order.
  static List<std::string> Files();

  void startEnum();

 private:
  Routine _execScenes();
  Routine OpenBundleOf(std::string file);
  void OnBundleReport(float progress, bool complete, const hres& result, errcode error);
  Ptr<Asset> Read(const std::string& file) const;

  hres m_held;
  bool m_waiting = false;
};

}  // namespace kelm

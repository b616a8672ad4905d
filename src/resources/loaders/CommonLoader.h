// A loader that only tells its owner what has come.
#pragma once

#include "resources/loaders/BaseLoader.h"

namespace kelm {

class CommonLoader : public BaseLoader {
 public:
  void Destroy() override;

  ResListenerCallBack loadComplete;

 protected:
  void _OnLoadGetData(const Any& obj) override;
};

}  // namespace kelm

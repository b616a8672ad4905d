// The script of a test map, which opens no window.
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "world/scene/scripts/SceneBase.h"

namespace kelm {

class LoginTest : public SceneBase {
 public:
  bool Init() override;
};

COMPONENT(LoginTest, SceneBase);

bool LoginTest::Init() {
  Log::Info("LoginTestScene INIT");
  return true;
}

}  // namespace kelm

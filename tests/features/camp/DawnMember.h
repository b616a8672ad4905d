// The fixture of the camp's politics: a member of the dawn of level 30 who holds the office of Templar Knight, the
// lowest that may stand, with the peerage and the other attributes that the test gives, in the world.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Node.h"
#include "protocol/Attributes.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

class DawnMember : public LoggingIn {
 public:
  // The dawn's people and things that its members meet.
  static constexpr int kDawnLeader = 240150139;
  static constexpr int kDawnAdministrator = 240150123;
  static constexpr int kSolenne = 8000101;  // the gods' statues
  static constexpr int kAurin = 8000102;
  static constexpr uint32_t kIncense = 8000402;
  static constexpr uint32_t kKnight = 7802003;   // peerages
  static constexpr uint32_t kBaronet = 7802004;  // the lowest of the dawn that may stand

 protected:
  static constexpr uint32_t kTemplarKnight = 7801005;

  explicit DawnMember(uint32_t peerage, std::initializer_list<std::pair<PlayerAttr, uint32_t>> more = {})
      : LoggingIn(LoginScene::Skipped) {
    SandboxRole& role = Role();
    role.JoinCamp(1);
    role.SetAttribute(PlayerAttr::P_LEVEL, 30);
    role.SetAttribute(PlayerAttr::P_OFFICIAL, kTemplarKnight);
    role.SetAttribute(PlayerAttr::P_KNIGHT, peerage);
    for (const auto& [attribute, value] : more) role.SetAttribute(attribute, value);
    EnterWorld();
    server.ForgetRequests();
  }

  SandboxWorld& World() { return SandboxWorld::Of(server); }

  void Give(uint32_t item, int count) { ASSERT_TRUE(BagRows::Stock(server, item, count)); }

  // The text of a label as it is written, colour tags and all.
  std::string Written(std::string_view name) {
    const Ref<Node> node = player.Find(name);
    const Ref<sp2dUILabel> label = node ? node->GetComponent<sp2dUILabel>() : nullptr;
    return label ? label->GetText() : "";
  }
};

}  // namespace kelm

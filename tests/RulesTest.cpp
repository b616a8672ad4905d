/*
 * Feeds scripts/check-rules one snippet at a time, as the only file under src in the scratch
 * folder, and compares its exit status with the verdict expected.
 */
#include "base/Files.h"
#include "tests/support/EngineTest.h"

namespace kelm {

TEST(Rules, EachWayAroundTheHouseRulesIsRefused) {
  struct Case {
    // The path is part of the case, as the same code may be allowed in one place and refused in
    // another: ShowSrvRtnError passes in src/net/Refusal.cpp and fails in a feature.
    const char* file;
    const char* code;
    bool passes;
  };
  // Refused snippets stand beside close neighbours that pass, so a rule that grows too broad fails
  // here as well as one that misses. Showing the player's gold passes but comparing it with a cost
  // does not, even when the comparison is split over two lines or goes through a variable.
  // Likewise 10000 passes as a plain scale, but not as a factor on gold.
  const Case cases[] = {
      {"src/features/a/Replies.cpp", "if (Refused(reply.retcode())) return;", true},
      {"src/features/a/Replies.cpp", "AlertMgr::Inst().ShowSrvRtnErrorMsg(reply.retcode());", false},
      {"src/features/a/Replies.cpp", "AlertMgr::Inst().ShowSrvRtnError(code, name);", false},
      {"src/net/Refusal.cpp", "AlertMgr::Inst().ShowSrvRtnError(code);", true},
      {"src/features/a/A.cpp", "if (!TradeRules::Holds(PlayerAttr::P_GOLD, cost)) return;", true},
      {"src/features/a/A.cpp", "label->SetText(Spaced(me.GetAttr64(PlayerAttr::P_GOLD)));", true},
      {"src/features/a/A.cpp", "if (me.GetAttr64(PlayerAttr::P_GOLD) < cost) return;", false},
      {"src/features/a/A.cpp", "const bool short_ = cost >\n    me.GetAttr(PlayerAttr::P_DIAMOND_BIND);", false},
      {"src/features/a/A.cpp", "const uint64_t held = me.GetAttr(PlayerAttr::P_DIAMOND);\nif (held >= cost) Buy();",
       false},
      {"src/features/a/A.cpp", "if (CurrencyMgr::GetMoneyTypeNum(type) < static_cast<uint64_t>(cost)) return;", false},
      {"src/features/trade/TradeRules.cpp", "return me.GetAttr64(PlayerAttr::P_GOLD) >= total;", true},
      {"src/features/a/A.cpp", "constexpr int kScale = 10000;", true},
      {"src/features/a/A.cpp", "price = gold * 10000 + silver * 100;", false},
      {"src/features/a/A.cpp", "constexpr int kCopperPerGold = 10'000;", false},
      {"src/features/a/AUI.cpp", "void AUI::OnShown() {\n  WhileShown::Of(this).Listen(kEvent, {this, &AUI::F});\n}",
       true},
      {"src/features/a/AUI.cpp",
       "void AUI::OnShown() {\n  if (a) {\n  }\n  GameEvent::Inst().AddEventListener(k, l);\n}", false},
      {"src/features/a/AMgr.cpp", "void AMgr::Init() { GameEvent::Inst().AddEventListener(k, l); }", true},
      {"src/ui/framework/A.cpp", "#include \"core/Log.h\"", true},
      {"src/ui/framework/A.cpp", "#include \"features/bag/BagMgr.h\"", false},
      {"src/ui/widgets/A.h", "#include \"hud/RedpointMgr.h\"", false},
      {"src/ui/widgets/A.h", "#include \"app/Game.h\"", false},
  };
  const auto script = SourceFolder() / "scripts/check-rules";
  for (const Case& c : cases) {
    std::filesystem::remove_all(ScratchFolder() / "src");
    Files::WriteAtomically(ScratchFolder() / c.file, fmt::format("{}\n", c.code));
    const int status =
        std::system(fmt::format("'{}' '{}' >/dev/null", script.string(), ScratchFolder().string()).c_str());
    // The cases that must pass also prove that the script ran: were it missing, the shell's
    // nonzero status would look like a refusal.
    EXPECT_EQ(status == 0, c.passes) << c.file << ": " << c.code;
  }
}

}  // namespace kelm

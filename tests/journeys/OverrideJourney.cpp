/*
 * Checks that a signed Lua script delivered by a content update can replace client functions,
 * constructors and message getters, and that a bad signature or a missing public key keeps it from
 * running. Sign builds the script into a package with the fixture's private key, and
 * StartWithUpdate publishes that package, serves it and launches the client. The matching public
 * key must be in GlobalSettings before the launch, which is why the fixture's constructor sets it.
 */
#include "app/ScriptKey.h"
#include "base/Files.h"
#include "base/Signature.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "protocol/Bag.h"
#include "resources/storage/VersionList.h"
#include "sandbox/server/ResourceService.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Journey.h"
#include "tools/pack/core/ContentBuilder.h"
#include "tools/pack/package/ContentStore.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

// A replaced function gets the original first and then its own arguments, while the constructor's
// override gets only self. ToInt answers 12 for "dozen" and passes other text on, so ordinary
// numbers still parse.
constexpr auto kPatch = R"(
  override("AlertMgr::ShowEditor", function(original, self, text) self:Show(game.AlertType.MSG, text .. ", mended") end)
  override("GMUI::Open", function(original, self, param)
    original(self, param)
    self.m_Hint:SetText("Patched console")
  end)
  override("Utility::ToInt", function(original, text) return text == "dozen" and 12 or original(text) end)
  override("PackageUseReq::PackageUseReq", function(self) self:set_num(3) end)
  override("PackageUseReq::index", function(original, self) return original(self) + 100 end)
)";

// The private key is a member with an initialiser, so it exists by the time the constructor's body
// derives the public key from it.
class OverrideJourney : public ClientTest {
 protected:
  OverrideJourney() { GlobalSettings::scriptPublicKey = Signature::PublicKeyOf(privateKey); }

  // As the packer does it.
  std::string Sign(std::string_view script) const {
    const PackFolders folders{SourceFolder(), ScratchFolder() / "in", ScratchFolder() / "out"};
    Files::WriteAtomically(folders.sources / "Patch.lua", script);
    Files::WriteAtomically(ScratchFolder() / "key.pem", privateKey);
    // The build takes its key from the file this variable names, so both must be in place before
    // the rule runs.
    setenv("KELM_SCRIPT_KEY", (ScratchFolder() / "key.pem").c_str(), 1);
    PackJob job(folders, {"Patch.lua"});
    ContentBuilder::For(".lua").rule.build(job);
    return Files::ReadText(folders.Assets() / "Patch.bytes");
  }

  // The service has a version that is the client's own, and the script.
  void StartWithUpdate(const std::string& package) {
    ContentStore store(ScratchFolder() / "service");
    Release release{*ab_vlist::read(BuildFolder() / "content/package" / ab_vlist::name), "1.0.1"};
    release.firstPackagePriority = release.shippedPriority;
    // The list starts as a copy of the client's own; one version higher, it counts as an update.
    ++release.list.version;
    release.list.files.Add(store.AddBundle("script_patch", {{"Script/Patch.bytes", {}, package}}));
    store.Publish(release, ResourceService::kCurrent);
    ResourceService::Serve(http, ScratchFolder() / "service");
    Launch();
    FinishStartUp();
  }

  const std::string privateKey = Signature::NewPrivateKey();
};

JOURNEY(OverrideJourney, Override) {
  StartWithUpdate(Sign(kPatch));

  AlertMgr::Inst().ShowEditor("A fault");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("A fault, mended"));
  GlobalSettings::ShowLoginChange = true;
  player.Open(WinID::GM);
  EXPECT_THAT(player.Texts(), testing::Contains("Patched console"));
  EXPECT_EQ(Utility::ToInt("dozen"), 12);
  // Called from its own file.
  EXPECT_THAT(Utility::SplitToInts("1,dozen"), testing::ElementsAre(1, 12));
  const PackageUseReq request;
  EXPECT_EQ(request.num(), 3);
  // The index was never set, so the original getter gives 0 and the override makes it 100.
  EXPECT_EQ(request.index(), 100);
}

TEST_F(OverrideJourney, AnAlteredScriptIsRefusedAndTheClientStarts) {
  // The text changes after signing, so the signature no longer fits, and "dozen" gets the built-in
  // answer, 0.
  StartWithUpdate(ReplaceAll(Sign(kPatch), "12", "13"));
  EXPECT_TRUE(Logged("not signed with our key"));
  EXPECT_EQ(Utility::ToInt("dozen"), 0);
}

TEST_F(OverrideJourney, AnUnsignedScriptIsRefused) {
  StartWithUpdate(kPatch);
  EXPECT_TRUE(Logged("not signed with our key"));
}

TEST_F(OverrideJourney, WithoutAKeyNoScriptRuns) {
  // This undoes the constructor's setting and must come before StartWithUpdate, which launches the
  // client.
  GlobalSettings::scriptPublicKey.clear();
  StartWithUpdate(Sign(kPatch));
  EXPECT_EQ(Utility::ToInt("dozen"), 0);
}

}  // namespace
}  // namespace kelm

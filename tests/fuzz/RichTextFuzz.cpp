/*
 * Gives one long-lived text widget each input in turn, measures it and runs frames over it.
 */
#include "engine/toolkit/SubtreeBounds.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/richtext/RichText.h"

namespace kelm {
namespace {

Ref<RichText> MakeText() {
  SimulateEngine();
  MountSandboxAssets();
  return Node::Create("text")->AddComponent<RichText>();
}

}  // namespace

// No text may throw, at any width.
FUZZ_TARGET(RichText) {
  static const Ref<RichText> text = MakeText();
  // Widths run from 0 to 299: 8 bytes give 296, 10 bytes give 70.
  text->m_Width = input.size() * 37 % 300;
  text->SetText(input);
  SubtreeBounds(*text->GetNode());
  RunFrames();
}

}  // namespace kelm

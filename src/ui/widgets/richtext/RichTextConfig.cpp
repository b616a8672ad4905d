/*
 * Refresh() builds two tables from emoji id to sprite or clip name out of the current ShareObj,
 * and the getters look ids up in them. Until it has run, and after the ShareObj changes, the
 * tables do not match; an id they lack gives an empty name, and RichLayout then leaves the emoji
 * out.
 */
#include "ui/widgets/richtext/RichTextConfig.h"

#include "base/Text.h"
#include "core/Log.h"
#include "engine/toolkit/sprites/SpriteCollection.h"
#include "ui/widgets/ShareObj.h"

namespace kelm {
namespace {

constexpr int kEmojiIdLength = 3;

// Of two names with one id, the first counts.
template <class Named>
Dict<std::string, std::string> NamesById(const List<Named>& entries, std::string_view separator) {
  Dict<std::string, std::string> names;
  for (const Named& entry : entries) {
    const std::vector<std::string> parts = Split(entry.name, separator);
    // With the separator "_", "face_001" is entered under "001". Names without a second part of
    // three UTF-16 units are passed over.
    if (parts.size() >= 2 && Utf16Length(parts[1]) == kEmojiIdLength) names.TryAdd(parts[1], entry.name);
  }
  return names;
}

}  // namespace

RichTextConfig& RichTextConfig::msInst() {
  static RichTextConfig config;
  return config;
}

int RichTextConfig::GetFontSize(FontType type) {
  static const List<int> sizes{20, 24, 18, 16, 22};
  // The order follows FontType: Button is 4 and gives 22, while MAX is 5, one past the end, and
  // gives 0.
  return sizes.GetOr(static_cast<int>(type));
}

void RichTextConfig::Refresh() {
  const Ref<ShareObj> shared = ShareObj::Current();
  // Cleared even if a collection is missing, so no names of an earlier one remain.
  mSpriteInterpreter.Clear();
  mAniInterpreter.Clear();
  if (shared->faceCollectionData) {
    mSpriteInterpreter = NamesById(shared->faceCollectionData->Definitions(), shared->collectionSeparator);
  }
  if (shared->spriteAnimation)
    mAniInterpreter = NamesById(shared->spriteAnimation->Clips(), shared->animationSeparator);
}

std::string RichTextConfig::GetSpriteName(const std::string& id) const {
  if (!mSpriteInterpreter.Contains(id)) Log::Error("mSpriteInterpreter dont contain id = {0}", id);
  return mSpriteInterpreter.GetOr(id);
}

std::string RichTextConfig::GetAniName(const std::string& id) const {
  if (!mAniInterpreter.Contains(id)) Log::Error("mAniInterpreter dont contain id={0}", id);
  return mAniInterpreter.GetOr(id);
}

}  // namespace kelm

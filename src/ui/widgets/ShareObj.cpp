#include "ui/widgets/ShareObj.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/sprites/SpriteCollection.h"
#include "engine/toolkit/text/Font.h"
#include "ui/widgets/richtext/RichTextConfig.h"

namespace kelm {

COMPONENT(ShareObj, Component,
          FIELDS(trueTypeFont, itemCollectionData, commonCollectionData, Colors, faceCollectionData,
                 collectionSeparator, spriteAnimation, animationSeparator, underlineCollectionData, underlineSpriteName,
                 linkUnderline));

namespace {

Ref<ShareObj> current;

// Without the template, texts still show in the theme's font.
Ref<ShareObj> LoadShared() {
  const Ptr<Template> source = Assets::Load<Template>(ShareObj::kPath);
  const Ref<Node> node = source ? source->Instantiate() : Node::Create("ShareObj");
  node->KeepAcrossScenes();
  return node->GetOrAddComponent<ShareObj>();
}

}  // namespace

Ref<ShareObj> ShareObj::Current() {
  if (!current) SetCurrent(LoadShared());
  return current;
}

void ShareObj::SetCurrent(const Ref<ShareObj>& shared) {
  current = shared;
  if (current) RichTextConfig::msInst().Refresh();
}

}  // namespace kelm

// Small components by which a map or a model tells how its renderers are to be drawn.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

// Shifts the sorting order of all that is below its node.
class OffsetRenderDepth : public Component {
 public:
  int offset = 0;

 private:
  void OnStarted() override;
};

// Names nodes that may be drawn together. The renderer finds such batches by itself, so nothing is left to do.
class ManualBatch : public Component {
 public:
  List<Ref<Node>> Objects;
};

// Gives the renderer of its node a light map, unless it has one.
class LightMapDataStore : public Component {
 public:
  Vec4 scaleOffset{1, 1, 0, 0};
  int idx = 0;

 private:
  void OnCreated() override;
};

// Gives many renderers one light map.
class assign_lightmapIndex : public Component {
 public:
  void symLightmap() const;
  // For authors: takes in every renderer below the node.
  void Build();

  List<Ref<Node>> mObjs;
  int Index = 0;

 private:
  void OnCreated() override;
};

}  // namespace kelm

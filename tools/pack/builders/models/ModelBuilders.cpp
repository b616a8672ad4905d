// Packs ".model" and ".rig" descriptions as glTF files.
#include "tools/pack/builders/models/ClipBaker.h"
#include "tools/pack/builders/models/GltfWriter.h"
#include "tools/pack/builders/models/Sculptor.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

XmlElement ReadDescription(PackJob& job) {
  // A model's file carries the prepared forms that these write.
  job.DependOnCode("src/engine/model/PreparedModel.cpp");
  job.DependOnCode("src/engine/physics/TriangleTree.cpp");
  return XmlElement::Parse(job.Read(job.Source()), job.Source());
}

void BuildModel(PackJob& job) {
  const auto readSource = [&](const std::string& path) {
    return job.Exists(path) ? std::optional(job.Read(path)) : std::nullopt;
  };
  job.Write(job.SourceAs(".glb"), WriteGltf(Sculptor::Build(ReadDescription(job), readSource)));
}

void BuildRig(PackJob& job) { job.Write(job.SourceAs(".glb"), WriteGltf(ClipBaker(ReadDescription(job)).Bake())); }

// A part exists only inside the models that use it.
void CheckPart(PackJob& job) { ReadDescription(job); }

const ContentBuilder kModels({.extension = ".model", .build = &BuildModel});
const ContentBuilder kRigs({.extension = ".rig", .build = &BuildRig});
const ContentBuilder kParts({.extension = ".part", .build = &CheckPart});

}  // namespace
}  // namespace kelm

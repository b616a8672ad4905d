// The packer's rule for ".xml" sources. docs/templates.md describes them.
#include "tools/pack/builders/templates/Expander.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

constexpr std::string_view kDefinitionsFolder = "UI/Elements";

void BuildTemplate(PackJob& job) {
  job.DependOnCode("src/engine/toolkit/Theme.cpp");
  ElementLibrary library;
  // Files are listed and read through the job, so a new or changed definition makes each template
  // again.
  for (const std::string& file : job.FilesIn(kDefinitionsFolder)) library.Add(Markup::Parse(job.Read(file), file));

  Expander expander(library, [&](const std::string& assetPath) -> std::optional<Markup> {
    const std::string file = assetPath + ".xml";
    // Asking notes the file as an input even if it is missing, so the job runs again once it
    // appears.
    if (!job.Exists(file)) return std::nullopt;
    return Markup::Parse(job.Read(file), file);
  });
  const std::string xml = job.Read(job.Source());
  const Markup root = Markup::Parse(xml, job.Source());
  // A source without short elements is written exactly as read, and so gets no `source`
  // attributes.
  job.Write(job.Source(), expander.UsesShortElements(root) ? expander.Expand(root).ToXml() : xml);
}

const ContentBuilder kTemplates({.extension = ".xml", .build = &BuildTemplate});

}  // namespace
}  // namespace kelm

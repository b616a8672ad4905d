/*
 * Expands a test's markup into a full template and instantiates it. The library takes the
 * sandbox's element files first and the test's own definitions after them, and must be complete
 * before anything is expanded.
 */
#include "tests/support/ShortElements.h"

#include "base/Files.h"
#include "engine/scene/Template.h"
#include "tests/support/Folders.h"
#include "tools/pack/builders/templates/Expander.h"

namespace kelm {

Ref<Node> InstantiateElements(const std::string& xml, const std::string& moreDefinitions) {
  const std::filesystem::path content = SourceFolder() / "sandbox/content";
  ElementLibrary library;
  for (const auto& file : std::filesystem::directory_iterator(content / "UI/Elements")) {
    library.Add(Markup::Parse(Files::ReadText(file), file.path().filename()));
  }
  library.Add(Markup::Parse("<elements>" + moreDefinitions + "</elements>", "_More.xml"));
  // Called for templates named by path, relative to the content folder and without the extension.
  Expander expander(library, [&](const std::string& path) {
    return Markup::Parse(Files::ReadText(content / (path + ".xml")), path);
  });
  return Template::Parse(expander.Expand(Markup::Parse(xml, "Test.xml")).ToXml(), "packed")->Instantiate();
}

}  // namespace kelm

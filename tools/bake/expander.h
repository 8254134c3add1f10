#pragma once

#include <optional>

#include "bake/element.h"
#include "bake/sources.h"
#include "bake/values.h"

namespace bake {

// The first half of baking: from files that refer to each other to one tree that says everything itself.
class Expander {
 public:
  // With `onlyScene`, every other scene is left empty.
  Expander(Sources& sources, Definitions& definitions, std::optional<std::string> onlyScene)
      : sources_(sources), definitions_(definitions), onlyScene_(std::move(onlyScene)) {}

  Element expandFile(const std::filesystem::path& path);

 private:
  // What an element inherits.
  struct Context {
    Parameters parameters;
    std::string scene;
    std::set<std::string> omitted;
    int depth = 0;
  };

  std::optional<Element> expand(SourceElement source, Context context);
  Element expandRepeat(SourceElement source, const Context& context);
  Element expandCopy(SourceElement source, Context context);
  void readParameters(SourceElement source, Context& context) const;
  void readAttributes(SourceElement source, const Context& context, Element& element);
  void expandChildren(SourceElement source, const Context& context, Element& element);
  void expandUse(SourceElement source, const Context& context, Element& element);
  void expandScenes(const Context& context, Element& element);
  std::string valueOf(const std::string& text, const SourceFile& file, const Parameters& parameters) const;
  std::string define(const std::string& reference, const Context& context);

  Sources& sources_;
  Definitions& definitions_;
  std::optional<std::string> onlyScene_;
};

}  // namespace bake

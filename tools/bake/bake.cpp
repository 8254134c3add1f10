/*
 * Bakes a drawing in one run: expands the root file into elements, outlines these with their
 * definitions, paints the outline and reports the files read.
 */
#include "bake/bake.h"

#include "bake/expander.h"
#include "bake/outline.h"
#include "bake/painter.h"

namespace bake {

Baked bakeModule(const Order& order) {
  Sources sources(std::filesystem::absolute(order.root).parent_path());
  Definitions definitions;
  const Element root = Expander(sources, definitions, order.onlyScene).expandFile(order.root);
  return {paint(toOutline(root, definitions), order.cache), sources.filesRead()};
}

}  // namespace bake

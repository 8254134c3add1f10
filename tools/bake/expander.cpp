/*
 * Turns a drawing, with everything it refers to, into one tree of elements. expand decides whether
 * an element is in this scene at all, expandRepeat makes copies of it, and expandCopy resolves one
 * copy: parameters first, then attributes, then content, which leads back to expand. The context
 * is handed down as a copy or a const reference, so what an element sets reaches its content and
 * not its neighbours. What a url() names is expanded apart and handed to definitions_, while the
 * tree keeps only its new name.
 */
#include "bake/expander.h"

#include <utility>

#include "bake/faces.h"
#include "bake/transform.h"
#include "bake/words.h"

namespace bake {

namespace fs = std::filesystem;
using engine::Matrix;

namespace {

// Each step down counts, into a child as well as through a reference, so a cycle ends in an error
// instead of endless recursion.
constexpr int deepestNesting = 120;

// Directions that are carried out here, and those that are left for the timelines.
const std::set<std::string> expandingDirections{"defaults", "repeat", "step", "columns", "in",
                                                "omit",     "camera", "face", "faces"};
const std::set<std::string> timelineDirections{"clip",    "frames", "labels", "play",    "on",     "tween",
                                               "pivot",   "when",   "area",   "hotspot", "button", "mask",
                                               "overlay", "field",  "width",  "loose",   "scenes"};
// These draw nothing where they stand.
const std::set<std::string> silentTags{"defs",   "linearGradient", "radialGradient", "pattern", "filter",  "clipPath",
                                       "marker", "mask",           "title",          "desc",    "metadata"};
// The renderer knows no feDropShadow, and would silently leave out whatever uses it.
const std::set<std::string> unsupportedTags{"style", "symbol", "image", "feDropShadow"};

std::optional<std::string> take(Attributes& attributes, const std::string& name) {
  auto entry = attributes.extract(name);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

// The pairs of "a:1; b:2".
std::vector<std::pair<std::string, std::string>> declarations(const std::string& style) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& each : split(style, ";")) {
    const std::size_t colon = each.find(':');
    if (colon == each.npos) throw BadValue("'" + each + "' is not a name, a colon and a value");
    pairs.emplace_back(trimmed(each.substr(0, colon)), trimmed(each.substr(colon + 1)));
  }
  return pairs;
}

Matrix cameraOn(const std::string& box) {
  const auto n = toNumbers(box, 3, 3);
  // The box is a left edge, a top edge and a width. A width of half the stage's gives a zoom of 2,
  // and the box's corner lands on the origin because the translation is applied first.
  const double zoom = engine::stageBox.w / n[2];
  return Matrix::scaling(zoom, zoom) * Matrix::translation(-n[0], -n[1]);
}

std::vector<std::string> scenesMatching(const std::string& pattern, const fs::path& folder) {
  if (!pattern.ends_with('*')) return {pattern};
  std::vector<std::string> labels;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".svg" && matches(pattern, file.stem().string())) labels.push_back(file.stem());
  }
  // Shorter labels come first, so room2 stands before room10.
  std::ranges::sort(labels, {}, [](const std::string& label) { return std::pair(label.size(), label); });
  return labels;
}

// A clip path may hold only shapes, but each `use` in it has become a group.
void dissolveGroups(Element& element) {
  for (Element& child : std::exchange(element.children, {})) {
    if (child.tag != "g") {
      element.children.push_back(std::move(child));
      continue;
    }
    // Inner groups go first, so the child then holds only shapes, and each shape takes on the
    // transforms of all the groups around it, the outermost leftmost.
    dissolveGroups(child);
    for (Element& shape : child.children) {
      shape.transform = child.transform * shape.transform;
      element.children.push_back(std::move(shape));
    }
  }
}

}  // namespace

Element Expander::expandFile(const fs::path& path) {
  return blaming({path.string(), 1}, [&] { return *expand(sources_.rootOf(path), {}); });
}

std::optional<Element> Expander::expand(SourceElement source, Context context) {
  return blaming(source.file->where(source.node), [&]() -> std::optional<Element> {
    if (++context.depth > deepestNesting) throw BadValue("a drawing refers to itself");
    if (context.omitted.contains(source.node.attribute("id").value())) return {};
    if (const auto scenes = source.node.attribute("q:in")) {
      const auto isThisScene = [&](const std::string& pattern) { return matches(pattern, context.scene); };
      if (std::ranges::none_of(split(evaluate(scenes.value(), context.parameters)), isThisScene)) return {};
    }
    return source.node.attribute("q:repeat") ? expandRepeat(source, context) : expandCopy(source, context);
  });
}

Element Expander::expandRepeat(SourceElement source, const Context& context) {
  // The counts may use the element's own parameters, which in turn may use the copy's value.
  Context counting = context;
  // emplace keeps a --i that is already there, so in a nested repeat the counts use the outer
  // copy's value, and the 1 serves only where there is none.
  counting.parameters.emplace("--i", "1");
  if (source.node.attribute("q:defaults")) readParameters(source, counting);
  const auto read = [&](const char* name, const char* otherwise) {
    return valueOf(source.node.attribute(name).as_string(otherwise), *source.file, counting.parameters);
  };
  const auto step = toNumbers(read("q:step", "0 0"), 2, 2);
  const int columns = toInteger(read("q:columns", "0"));
  Element group{.tag = "g", .where = source.file->where(source.node)};
  for (const std::string& value : spellOutRanges(read("q:repeat", ""))) {
    const int index = static_cast<int>(group.children.size());
    Context inner = context;
    inner.parameters["--i"] = value;
    Element& copy = group.children.emplace_back(expandCopy(source, inner));
    // Without columns the copies run along the step: index 3 moves three steps both across and
    // down. With 3 columns, index 7 goes 1 across and 2 down.
    const auto [across, down] = columns > 0 ? std::pair(index % columns, index / columns) : std::pair(index, index);
    // The step goes to the left of the copy's own transform, so a rotated or scaled copy still
    // moves in its parent's units.
    copy.transform = Matrix::translation(step[0] * across, step[1] * down) * copy.transform;
  }
  return group;
}

Element Expander::expandCopy(SourceElement source, Context context) {
  Element element{.tag = source.node.name(), .where = source.file->where(source.node)};
  if (unsupportedTags.contains(element.tag)) throw BadValue("<" + element.tag + "> is not supported");
  // Attributes use the parameters, and omit, camera, face and faces are taken from the directions
  // that readAttributes fills in, so this order must stay.
  readParameters(source, context);
  readAttributes(source, context, element);
  for (const std::string& id : split(take(element.directions, "omit").value_or(""))) context.omitted.insert(id);
  if (const auto box = take(element.directions, "camera")) element.transform = element.transform * cameraOn(*box);

  const bool isUse = element.tag == "use";
  if (isUse) {
    expandUse(source, context, element);
  } else if (element.direction("scenes")) {
    expandScenes(context, element);
  } else {
    expandChildren(source, context, element);
  }
  // A use has what it refers to as its single child, so the faces are looked for there.
  Element& set = isUse && !element.children.empty() ? element.children.front() : element;
  if (const auto face = take(element.directions, "face")) keepOneFace(set, *face);
  if (const auto faces = take(element.directions, "faces")) spreadFaces(set, *faces);
  std::erase_if(element.directions, [](const auto& each) { return expandingDirections.contains(each.first); });
  return element;
}

// A default yields to a value handed down, while a -- declaration in the style always wins. So a
// use that sets --color in its style overrides the default in the drawing it refers to. Each value
// is resolved at once, which lets a later one build on an earlier one.
void Expander::readParameters(SourceElement source, Context& context) const {
  Parameters& parameters = context.parameters;
  for (const auto& [name, value] : declarations(source.node.attribute("q:defaults").value())) {
    if (!parameters.contains(name)) parameters.emplace(name, valueOf(value, *source.file, parameters));
  }
  for (const auto& [name, value] : declarations(source.node.attribute("style").value())) {
    if (name.starts_with("--")) parameters.insert_or_assign(name, valueOf(value, *source.file, parameters));
  }
}

void Expander::readAttributes(SourceElement source, const Context& context, Element& element) {
  const auto resolved = [&](const std::string& text) {
    // valueOf has made every reference absolute by now, and define turns it into the name of a
    // definition expanded for this context.
    return replaceCalls(valueOf(text, *source.file, context.parameters), "url",
                        [&](const std::string& reference) { return "url(#" + define(reference, context) + ")"; });
  };
  for (const pugi::xml_attribute attribute : source.node.attributes()) {
    const std::string name = attribute.name();
    if (name == "q:defaults" || name == "id" || name == "style" || name.starts_with("xmlns")) continue;
    if (name == "class") throw BadValue("class is not supported");
    if (name.starts_with("q:")) {
      const std::string direction = name.substr(2);
      if (!expandingDirections.contains(direction) && !timelineDirections.contains(direction)) {
        throw BadValue("unknown timeline attribute " + name);
      }
      element.directions[direction] = evaluate(attribute.value(), context.parameters);
    } else if (name == "transform") {
      element.transform = toMatrix(evaluate(attribute.value(), context.parameters));
    } else if (name == "href" && element.tag != "use") {
      element.attributes[name] = "#" + define(sources_.absolute(attribute.value(), *source.file), context);
    } else if (name != "href" && (name.find(':') == name.npos || name == "xml:space")) {
      element.attributes[name] = resolved(attribute.value());
    }
  }
  for (const auto& [name, value] : declarations(source.node.attribute("style").value())) {
    if (!name.starts_with("--")) element.attributes["style"] += name + ":" + resolved(value) + ";";
  }
  for (auto& [direction, name] : element.directions) {
    // In the copy whose --i is 3, "dial#" becomes "dial3", so repeated clips get names of their
    // own. Only the first # is replaced.
    const std::size_t mark = direction == "clip" || direction == "hotspot" ? name.find('#') : name.npos;
    if (mark != name.npos) name.replace(mark, 1, evaluate("var(--i)", context.parameters));
  }
}

void Expander::expandChildren(SourceElement source, const Context& context, Element& element) {
  if (element.tag == "svg") {
    element.tag = "g";
    for (const char* name : {"viewBox", "width", "height", "version"}) element.attributes.erase(name);
  }
  // Silent tags are passed over here, since define fetches them when a url() names them. Tags with
  // a colon are passed over too.
  for (const pugi::xml_node child : source.node.children()) {
    const std::string tag = child.name();
    if (child.type() == pugi::node_pcdata) {
      element.children.push_back({.text = evaluate(child.value(), context.parameters)});
    } else if (child.type() == pugi::node_element && !silentTags.contains(tag) && tag.find(':') == tag.npos) {
      auto expanded = expand({source.file, child}, context);
      // An empty group holds the place of what is left out, since faces are counted by place.
      if (expanded || element.tag == "g") element.children.push_back(std::move(expanded).value_or(Element{.tag = "g"}));
    }
  }
}

void Expander::expandUse(SourceElement source, const Context& context, Element& element) {
  // The reference may be plain or wrapped in url(), as when it comes from a parameter. valueOf
  // makes the wrapped kind absolute, and then the wrapper is dropped.
  std::string reference = valueOf(source.node.attribute("href").value(), *source.file, context.parameters);
  reference = replaceCalls(reference, "url", [](const std::string& inside) { return inside; });
  element.tag = "g";
  const double x = toNumber(take(element.attributes, "x").value_or("0"));
  const double y = toNumber(take(element.attributes, "y").value_or("0"));
  element.transform = element.transform * Matrix::translation(x, y);
  // The context of the use goes along, so its parameters and omitted ids work inside what it
  // refers to. If that is not in this scene, the group stays empty.
  auto used = expand(sources_.find(sources_.absolute(reference, *source.file)), context);
  if (used) element.children.push_back(std::move(*used));
}

void Expander::expandScenes(const Context& context, Element& element) {
  const std::vector<std::string> patterns = split(element.directions["scenes"]);
  std::string& labels = element.directions["scenes"] = "";
  for (const std::string& pattern : patterns) {
    for (const std::string& label : scenesMatching(pattern, sources_.moduleFolder())) {
      labels += label + " ";
      const fs::path file = sources_.moduleFolder() / (label + ".svg");
      // The label is listed before this check, so a scene without a file, or one left out by
      // onlyScene_, still has its place among the labels.
      if (!fs::exists(file) || label != onlyScene_.value_or(label)) continue;
      Element& scene = element.children.emplace_back(Element{.tag = "g", .where = element.where});
      scene.directions["on"] = label;
      // A scene starts afresh, with no parameters or omitted ids from around it. Only the depth
      // goes on, so a scene that includes itself is still caught.
      scene.children.push_back(*expand(sources_.rootOf(file), {.scene = label, .depth = context.depth}));
    }
  }
}

// References are made absolute before parameters are put in, so that each is read from the file that it was written in.
std::string Expander::valueOf(const std::string& text, const SourceFile& file, const Parameters& parameters) const {
  const auto absolute = [&](const std::string& reference) {
    // Parameters inside the reference are put in first, since a path can be made absolute only
    // once it is complete.
    return "url(" + sources_.absolute(trimmed(evaluate(reference, parameters)), file) + ")";
  };
  return evaluate(replaceCalls(text, "url", absolute), parameters);
}

std::string Expander::define(const std::string& reference, const Context& context) {
  const SourceElement source = sources_.find(reference);
  if (!silentTags.contains(source.node.name()))
    throw BadValue("url() cannot name a <" + std::string(source.node.name()) + ">");
  // This is expanded anew for each reference, with the parameters of the place that uses it, so
  // one gradient can have a different colour in each. The omitted ids stay behind.
  auto definition = expand(source, {context.parameters, context.scene, {}, context.depth});
  if (!definition) throw BadValue(reference + " is not in this scene");
  if (definition->tag == "clipPath") dissolveGroups(*definition);
  return definitions_.add(std::move(*definition));
}

}  // namespace bake

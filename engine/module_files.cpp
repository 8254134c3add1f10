/*
 * Turns a module into named files and back: a JSON description, one file for each picture stripe
 * and one for each sound. The JSON library calls the converters at the top while the description
 * is written or read, so each pair must agree on keys and order. Unpacking parses first, then
 * checks the indexes, and only then moves stripes and sounds into the module. Malformed JSON, a
 * missing file and an index out of range all end in a ModuleError.
 */
#include "engine/module_files.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// The macros give each type its to_json and from_json, which the library finds through the type's namespace.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, w, h)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TextStyle, size, color, align, wrapWidth)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PictureLayer, picture, box)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AreaLayer, box)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ClipLayer, timeline, origin)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FieldLayer, baseline, style, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FrameRange, first, last)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Condition, flag, holds)

// The stripes lie in files of their own; the description only counts them.
static void to_json(json& out, const Picture& picture) {
  out = {{"id", picture.id}, {"coverage", picture.coverage}, {"solid", picture.solid}};
  out["stripes"] = picture.stripes.size();
}

static void from_json(const json& in, Picture& picture) {
  in.at("id").get_to(picture.id);
  in.at("coverage").get_to(picture.coverage);
  in.at("solid").get_to(picture.solid);
  // A count read from a file must not decide how much memory is asked for.
  constexpr std::size_t mostStripes = 64;
  const auto stripes = in.at("stripes").get<std::size_t>();
  // A negative count becomes a huge one in the conversion and is refused here too.
  if (stripes < 1 || stripes > mostStripes) throw ModuleError("a picture has no stripes or far too many");
  // Only makes room; `unpackModule` fills in the bytes.
  picture.stripes.resize(stripes);
}

// Poses are most of a module's text, so they are bare rows of rounded numbers.
static void to_json(json& out, const Pose& pose) {
  const Matrix& m = pose.matrix;
  // The first push_back turns the null value into an array. The order must match the reading
  // below; 0.123456 is kept as 0.1235.
  for (double value : {m.a, m.b, m.c, m.d, m.tx, m.ty, pose.opacity}) out.push_back(std::round(value * 1e4) / 1e4);
}

static void from_json(const json& in, Pose& pose) {
  // A row of fewer than seven entries throws in `at`.
  pose = {{in.at(0), in.at(1), in.at(2), in.at(3), in.at(4), in.at(5)}, in.at(6)};
}

// These follow the order of the alternatives in `Layer::content`, since the variant's index picks
// the key.
static constexpr const char* contentKeys[] = {"picture", "area", "clip", "field"};

static void to_json(json& out, const Layer& layer) {
  std::visit([&](const auto& content) { out[contentKeys[layer.content.index()]] = content; }, layer.content);
  // What equals the default is left out, and reading puts the default back.
  if (!layer.name.empty()) out["name"] = layer.name;
  if (!layer.frames.empty()) out["frames"] = layer.frames;
  if (!layer.poses.empty()) out["poses"] = layer.poses;
  if (!layer.conditions.empty()) out["conditions"] = layer.conditions;
  if (layer.mask) out["mask"] = *layer.mask;
  if (layer.overlay) out["overlay"] = true;
}

static void from_json(const json& in, Layer& layer) {
  if (in.contains("picture")) {
    layer.content = in["picture"].get<PictureLayer>();
  } else if (in.contains("area")) {
    layer.content = in["area"].get<AreaLayer>();
  } else if (in.contains("clip")) {
    layer.content = in["clip"].get<ClipLayer>();
  } else {
    // `at` throws when none of the four keys is there; otherwise such a layer would pass for
    // picture 0.
    layer.content = in.at("field").get<FieldLayer>();
  }
  layer.name = in.value("name", "");
  layer.frames = in.value("frames", layer.frames);
  layer.poses = in.value("poses", layer.poses);
  layer.conditions = in.value("conditions", layer.conditions);
  if (in.contains("mask")) layer.mask = in["mask"].get<Rect>();
  layer.overlay = in.value("overlay", false);
}

// These macros read with `at`, so each listed key is required. The module's `sounds` are not
// listed, because the names of the sound files supply them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Timeline, frames, labels, layers, autoplay, handCursor, button)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Module, pictures, timelines, root)

namespace {

constexpr char descriptionFile[] = "module.json";
constexpr std::string_view soundFolder = "sounds/";
constexpr std::string_view soundEnding = ".ogg";

std::string stripeFile(const Picture& picture, std::size_t stripe) {
  return "pictures/" + picture.id + "-" + std::to_string(stripe) + ".webp";
}

std::string takeFile(ModuleFiles& files, const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) throw ModuleError("no " + name);
  // Moves the bytes out but leaves the name in the map, so a file's content can be taken only
  // once.
  return std::move(found->second);
}

// A child must be an earlier timeline, which also rules out a clip that holds itself.
void checkLayer(const Module& module, const Layer& layer, std::size_t earlierTimelines) {
  const auto* picture = std::get_if<PictureLayer>(&layer.content);
  const auto* clip = std::get_if<ClipLayer>(&layer.content);
  // `Placed` and `Module::timelineOf` use these indexes without a check of their own.
  if (picture && picture->picture >= module.pictures.size()) throw ModuleError("a layer names an unknown picture");
  if (clip && clip->timeline >= earlierTimelines) throw ModuleError("a layer names an unknown timeline");
}

void check(const Module& module) {
  if (!std::holds_alternative<ClipLayer>(module.root.content)) throw ModuleError("the root is not a clip");
  // The root may use any timeline. A module without timelines fails here, as 0 >= 0.
  checkLayer(module, module.root, module.timelines.size());
  for (std::size_t index = 0; index < module.timelines.size(); ++index) {
    // `Node::step` takes a remainder by the frame count, which must not be zero.
    if (module.timelines[index].frames < 1) throw ModuleError("a timeline has no frames");
    // Timeline 2 may hold 0 and 1 but not 2 or 3, so building the tree of nodes comes to an end.
    for (const Layer& layer : module.timelines[index].layers) checkLayer(module, layer, index);
  }
}

}  // namespace

ModuleFiles packModule(const Module& module) {
  ModuleFiles files{{descriptionFile, json(module).dump()}};
  for (const Picture& picture : module.pictures) {
    for (std::size_t stripe = 0; stripe < picture.stripes.size(); ++stripe)
      files[stripeFile(picture, stripe)] = picture.stripes[stripe];
  }
  // `data()` will do as a C string because the view covers a whole literal.
  for (const auto& [name, bytes] : module.sounds) files[std::string(soundFolder) + name + soundEnding.data()] = bytes;
  return files;
}

std::shared_ptr<const Module> unpackModule(ModuleFiles files) {
  auto module = std::make_shared<Module>();
  try {
    json::parse(takeFile(files, descriptionFile)).get_to(*module);
  } catch (const json::exception& error) {
    // A ModuleError thrown by a converter is no JSON exception and passes this by.
    throw ModuleError(error.what());
  }
  check(*module);
  for (Picture& picture : module->pictures) {
    for (std::size_t stripe = 0; stripe < picture.stripes.size(); ++stripe)
      picture.stripes[stripe] = takeFile(files, stripeFile(picture, stripe));
  }
  for (auto& [name, bytes] : files) {
    if (!name.starts_with(soundFolder) || !name.ends_with(soundEnding)) continue;
    // "sounds/tap.ogg" has 14 characters; less 7 and 4, that leaves 3 for "tap". Folder and ending
    // cannot overlap, as one ends in a slash and the other begins with a dot, so the length never
    // wraps below zero.
    const std::size_t length = name.size() - soundFolder.size() - soundEnding.size();
    module->sounds[name.substr(soundFolder.size(), length)] = std::move(bytes);
  }
  return module;
}

}  // namespace engine

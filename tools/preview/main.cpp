// Shows an artist one scene at chosen frames, or all scenes of a module on one sheet. See docs/scene-format.md.

#include <ctime>
#include <iostream>
#include <set>

#include "bake/bake.h"
#include "bake/words.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "marks.h"
#include "platform/renderer.h"

namespace {

namespace fs = std::filesystem;
using engine::Clip;
using Words = std::vector<std::string>;

// Also the error text for an option that cannot be split into CLIP=FRAME.
constexpr char usage[] =
    "usage: preview (FOLDER SCENE | FOLDER --sheet | FILE.svg) OUT.png [CLIP=FRAME] [+FLAG] [-CLIP] [--areas]";
// What the rules hide when play starts.
const Words hiddenAtFirst{"pauseBg", "name_txt", "tweenMc"};

// Splits at the first dot only: for "a.b.c", the root finds "a", and "b.c" is then looked up
// within it. Throws rather than returning an empty clip, so callers can use the result at once.
Clip findClip(const Clip& root, const std::string& path) {
  const std::size_t dot = path.find('.');
  const Clip first = root.find(path.substr(0, dot));
  const Clip clip = dot == path.npos ? first : first[path.substr(dot + 1)];
  if (!clip) throw std::runtime_error("no clip " + path + " on these frames");
  return clip;
}

// Has to run after the holder has gone to its scene, since it looks clips up on the frames now
// showing. Options apply from left to right, so the last one to name a clip decides whether it
// shows.
void arrange(const Clip& root, const Words& options) {
  std::set<std::string> flags;
  for (const std::string& name : hiddenAtFirst) root.find(name).setVisible(false);
  for (const std::string& option : options) {
    if (option == "--areas") continue;
    if (option.starts_with('+')) {
      flags.insert(option.substr(1));
    } else if (option.starts_with('-')) {
      findClip(root, option.substr(1)).setVisible(false);
    } else {
      const Words sides = bake::split(option, "=");
      if (sides.size() != 2) throw std::runtime_error(usage);
      // Naming a frame also shows the clip, which is how one of those in hiddenAtFirst can be
      // brought back: "name_txt=2" shows it at frame 2.
      findClip(root, sides[0]).setVisible(true);
      findClip(root, sides[0]).gotoAndStop(bake::toInteger(sides[1]));
    }
  }
  // The filter is kept by the root and outlives this call, so it holds its own copy of the flags.
  // The inner function may refer to that copy.
  root.setFilter([flags](const engine::Layer& layer) {
    return layer.meetsConditions([&](const std::string& flag) { return flags.contains(flag); });
  });
}

// A level's scenes are frames of its game clip, any other module's of its root.
Clip sceneHolder(const Clip& root) {
  return root["gameMc"] ? root["gameMc"] : root;
}

// Draws the stage into a box of this size at the canvas's origin.
void drawStage(cairo_t* canvas, engine::Stage& stage, int width, int height, const Words& options) {
  arrange(stage.root(), options);
  platform::Renderer renderer(FONT, width, height);
  renderer.draw(stage.draw());
  // Wraps the renderer's pixels without copying them, so the renderer must live longer than this
  // surface. Each pixel takes 4 bytes and rows have no gap: a width of 1200 gives rows of 4800
  // bytes.
  cairo_surface_t* drawn = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(renderer.pixels()),
                                                               CAIRO_FORMAT_RGB24, width, height, width * 4);
  cairo_save(canvas);
  cairo_set_source_surface(canvas, drawn, 0, 0);
  cairo_paint(canvas);
  // Follows the painting, because the picture is already in pixels while the marks are in stage
  // units.
  cairo_scale(canvas, width / engine::stageBox.w, height / engine::stageBox.h);
  if (std::ranges::count(options, "--areas") > 0) preview::markTapAreas(canvas, stage.root());
  // Undoes the scale for the label that may follow, and drops the source that was set to the
  // renderer's pixels.
  cairo_restore(canvas);
  cairo_surface_destroy(drawn);
}

// One scene large, or many in a grid.
void savePicture(engine::Stage& stage, const Clip& holder, const Words& scenes, const fs::path& out,
                 const Words& options) {
  const int count = static_cast<int>(scenes.size());
  // With 13 scenes there are 5 columns, each cell is 384 by 230, and the rounded-up division below
  // gives (13 + 4) / 5 = 3 rows.
  const int columns = count == 1 ? 1 : (count <= 12 ? 3 : 5);
  const int width = count == 1 ? 1200 : 1920 / columns;
  const int height = width * 3 / 5;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * columns, height * ((count + columns - 1) / columns));
  cairo_t* canvas = cairo_create(sheet);
  for (int index = 0; index < count; ++index) {
    holder.gotoAndStop(scenes[index]);
    // Clears the move to the previous cell, which the next one would otherwise add to. In 5
    // columns, index 6 then lands at 384, 230.
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, index % columns * width, index / columns * height);
    drawStage(canvas, stage, width, height, options);
    if (count > 1) preview::markLabel(canvas, {}, scenes[index], 15);
  }
  // The result is kept until both cairo objects have been freed, as the throw below would skip
  // that.
  const bool saved = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(canvas);
  cairo_surface_destroy(sheet);
  if (!saved) throw std::runtime_error("cannot write " + out.string());
}

// Keeps the order of the holder's labels, and drops those without an SVG of their own in the
// folder.
Words drawnScenes(const Clip& holder, const fs::path& folder) {
  Words scenes = holder.labels();
  std::erase_if(scenes, [&](const std::string& label) { return !fs::exists(folder / (label + ".svg")); });
  return scenes;
}

}  // namespace

int main(int argc, char** argv) try {
  Words arguments(argv + 1, argv + argc);
  // A lone SVG has no scene, so an empty one is put in: "a.svg out.png" becomes "a.svg", "",
  // "out.png". The output is then always the third argument, and the options follow it.
  if (!arguments.empty() && arguments[0].ends_with(".svg")) arguments.insert(arguments.begin() + 1, "");
  if (arguments.size() < 3) throw std::runtime_error(usage);
  const fs::path source = arguments[0];
  const std::string scene = arguments[1];
  const bool wantsSheet = scene == "--sheet";

  bake::Order order{scene.empty() ? source : source / "module.svg", BAKE_CACHE};
  if (!wantsSheet) order.onlyScene = scene;
  const auto module = std::make_shared<engine::Module>(bake::bakeModule(order).module);
  std::cout << "baked what changed in " << 1.0 * std::clock() / CLOCKS_PER_SEC << " s of one core\n";

  engine::Stage stage;
  const Clip holder = sceneHolder(stage.root().attach(module, "module"));
  // Frame 0 means that the holder has no such label. A sheet needs no check, as its scenes come
  // from the labels themselves.
  if (!wantsSheet && !scene.empty() && holder.frameOf(scene) == 0) throw std::runtime_error("no scene " + scene);
  savePicture(stage, holder, wantsSheet ? drawnScenes(holder, source) : Words{scene}, arguments[2],
              Words(arguments.begin() + 3, arguments.end()));
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

/*
 * Paints an outline's drawings, or takes them from the cache, and puts the pictures into its
 * module. Drawings are merged twice: those with the same key become one job before painting, and
 * those with the same picture id share one picture after it. runAll fills in the jobs on worker
 * threads, and results gives each drawing's outcome by its index.
 */
#include "bake/painter.h"

#include <future>
#include <sstream>
#include <thread>

#include "bake/encoder.h"
#include "bake/files.h"
#include "bake/words.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Changing how pictures are painted or encoded must change this, or old ones are reused.
constexpr char painterVersion[] = "7";

struct Painted {
  engine::Rect box;
  engine::Picture picture;
};

// The window counts, as it is part of what is painted, but the place in the source does not, so
// markup that only moved to another line still finds its picture.
std::string keyOf(const Drawing& drawing) {
  std::string text = painterVersion + drawing.markup;
  for (double side : {drawing.window.x, drawing.window.y, drawing.window.w, drawing.window.h})
    text += " " + fromNumber(side);
  return digest(text);
}

// A line of numbers, a line of the stripes' lengths, then the stripes one after the other.
std::string toCacheEntry(const Painted& painted) {
  std::ostringstream out;
  for (const engine::Rect& r : {painted.box, painted.picture.solid})
    out << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << ' ';
  for (int turn : painted.picture.coverage) out << turn << ' ';
  out << '\n';
  for (const std::string& stripe : painted.picture.stripes) out << stripe.size() << ' ';
  out << '\n';
  for (const std::string& stripe : painted.picture.stripes) out << stripe;
  return std::move(out).str();
}

Painted fromCacheEntry(const std::string& entry) {
  std::istringstream in(entry);
  std::string line;
  std::getline(in, line);
  std::istringstream numbers(line);
  Painted painted;
  for (engine::Rect* r : {&painted.box, &painted.picture.solid}) numbers >> r->x >> r->y >> r->w >> r->h;
  for (int turn; numbers >> turn;) painted.picture.coverage.push_back(turn);
  std::getline(in, line);
  std::istringstream lengths(line);
  std::string allStripes;
  for (std::size_t length; lengths >> length;) {
    std::string& stripe = painted.picture.stripes.emplace_back(length, '\0');
    // Stripes are raw bytes that may hold line breaks, so they are read by length and not by line.
    in.read(stripe.data(), static_cast<std::streamsize>(length));
    allStripes += stripe;
  }
  // The box's width is part of the id, but its x and y are not, so equal pictures at different
  // places are stored once.
  painted.picture.id = digest(allStripes + fromNumber(painted.box.w));
  return painted;
}

Painted paintOne(const Drawing& drawing, const fs::path& cacheFile) {
  std::optional<std::string> entry = readFile(cacheFile);
  if (!entry) {
    const Raster raster = rasterize(drawing);
    // A blank drawing is stored as well, so that it is not painted again next time.
    entry = toCacheEntry(raster.box.empty() ? Painted{} : Painted{raster.box, encode(raster)});
    writeFile(cacheFile, *entry);
  }
  return fromCacheEntry(*entry);
}

struct Job {
  const Drawing* drawing;
  Painted painted;
};

void runAll(std::map<std::string, Job>& jobs, const fs::path& cache) {
  std::vector<std::pair<const std::string, Job>*> queue;
  for (auto& job : jobs) queue.push_back(&job);
  // The longest first, so that no core is left with a whole room at the end.
  std::ranges::sort(queue, std::greater(), [](const auto* job) { return job->second.drawing->markup.size(); });
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each index goes to one worker, which writes only to that job, so the jobs need no lock.
    for (std::size_t index; (index = next++) < queue.size();) {
      auto& [key, job] = *queue[index];
      job.painted = paintOne(*job.drawing, cache / key);
    }
  };
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get passes on what a worker threw.
  for (auto& worker : workers) worker.get();
}

}  // namespace

engine::Module paint(Outline outline, const fs::path& cache) {
  std::map<std::string, Job> jobs;
  std::vector<const Painted*> results;
  for (const Drawing& drawing : outline.drawings) {
    // emplace keeps a job that is already there. The pointers stay good because a map never moves
    // its entries.
    results.push_back(&jobs.emplace(keyOf(drawing), Job{&drawing}).first->second.painted);
  }
  runAll(jobs, cache);

  engine::Module& module = outline.module;
  std::map<std::string, std::size_t> indexById;
  for (engine::Timeline& timeline : module.timelines) {
    std::erase_if(timeline.layers, [&](const engine::Layer& layer) {
      const auto* shown = std::get_if<engine::PictureLayer>(&layer.content);
      return shown && results[shown->picture]->box.empty();
    });
    for (engine::Layer& layer : timeline.layers) {
      auto* shown = std::get_if<engine::PictureLayer>(&layer.content);
      if (!shown) continue;
      // The layer's index still names a drawing here and names a picture afterwards, so each layer
      // may be converted only once.
      const Painted& painted = *results[shown->picture];
      const auto [entry, isNew] = indexById.emplace(painted.picture.id, module.pictures.size());
      if (isNew) module.pictures.push_back(painted.picture);
      *shown = {entry->second, painted.box};
    }
  }
  // module is a reference, so without the move it would be copied.
  return std::move(module);
}

}  // namespace bake

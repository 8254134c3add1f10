#include "platform/sprite_cache.h"

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "platform/heap.h"

namespace platform {
namespace {

// A room is cut into about four stripes, and a scene has several large pictures: beyond eight threads, starting
// them costs more than they save.
const std::size_t mostDecoders = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);

// A picture to be made for an order.
struct Job {
  const SpriteOrder* order;
  Sprite* sprite;

  const engine::DrawnPicture& picture() const { return std::get<engine::DrawnPicture>(order->drawn->content); }
  std::size_t pixels() const { return static_cast<std::size_t>(order->size.width()) * order->size.height(); }
};

// Runs work(0) to work(count - 1), the lower first, on a few threads at once.
void onThreads(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto each = [&] {
    for (std::size_t index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::jthread> others;
  while (others.size() + 1 < std::min(count, mostDecoders)) others.emplace_back(each);
  each();
}

std::string keyOf(std::string name, std::initializer_list<double> numbers) {
  return name.append(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(double));
}

// Equal for exactly those orders that give equal pixels.
std::string keyOf(const SpriteOrder& order) {
  const double light = order.drawn->light;
  if (const auto* text = std::get_if<engine::DrawnText>(&order.drawn->content)) {
    const engine::TextStyle& style = text->style;
    return keyOf("text " + text->text, {light, order.scale.x, order.scale.y, style.size, 1.0 * style.color,
                                        static_cast<double>(style.align), style.wrapWidth});
  }
  const auto& picture = std::get<engine::DrawnPicture>(order.drawn->content);
  const std::string key = keyOf("picture " + picture.id, {light, 1.0 * order.size.right, 1.0 * order.size.bottom});
  const auto& glow = picture.glow;
  return glow ? keyOf(key, {1.0 * glow->color, glow->blur * order.scale.y, glow->strength}) : key;
}

Sprite finished(Sprite sprite, const SpriteOrder& order) {
  mixLight(sprite, order.drawn->light);
  findInk(sprite);
  return sprite;
}

// Every stripe of every picture is decoded on its own, the largest first, so that the threads share even one large
// picture and end at about the same time. A picture that will not decode is left empty.
void makePictures(std::vector<Job> jobs) {
  std::vector<std::pair<std::size_t, std::size_t>> stripes;  // Job and stripe.
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    *jobs[job].sprite =
        undecodedPicture(*jobs[job].picture().stripes, jobs[job].order->size.width(), jobs[job].order->size.height());
    for (std::size_t stripe = 0; stripe < jobs[job].picture().stripes->size(); ++stripe)
      stripes.emplace_back(job, stripe);
  }
  const auto stripePixels = [&](const auto& each) {
    return jobs[each.first].pixels() / jobs[each.first].picture().stripes->size();
  };
  std::ranges::stable_sort(stripes, std::greater(), stripePixels);
  std::vector<std::atomic<bool>> failed(jobs.size());
  onThreads(stripes.size(), [&](std::size_t index) {
    const auto [job, stripe] = stripes[index];
    if (!jobs[job].sprite->pixels || !decodeStripe(*jobs[job].picture().stripes, stripe, *jobs[job].sprite))
      failed[job] = true;
  });
  onThreads(jobs.size(), [&](std::size_t index) {
    const Job& job = jobs[index];
    const auto& glow = job.picture().glow;
    if (failed[index]) {
      *job.sprite = Sprite();
    } else {
      *job.sprite =
          finished(glow ? haloAround(*job.sprite, *glow, job.order->scale.y) : std::move(*job.sprite), *job.order);
    }
  });
}

}  // namespace

std::vector<std::shared_ptr<const Sprite>> SpriteCache::fetch(const std::vector<SpriteOrder>& orders) {
  ++fetches_;
  std::vector<std::shared_ptr<const Sprite>> sprites;
  std::vector<Job> jobs;
  std::size_t pixelsToCome = 0;
  for (const SpriteOrder& order : orders) {
    Entry& entry = entries_[keyOf(order)];
    entry.lastFetch = fetches_;
    if (!entry.sprite) {
      entry.sprite = std::make_shared<Sprite>();
      if (const auto* text = std::get_if<engine::DrawnText>(&order.drawn->content)) {
        *entry.sprite = finished(typesetter_.set(*text, order.scale), order);
      } else {
        pixelsToCome += jobs.emplace_back(Job{&order, entry.sprite.get()}).pixels();
      }
    }
    sprites.push_back(entry.sprite);
  }
  makeRoom(pixelsToCome);
  makePictures(std::move(jobs));
  return sprites;
}

bool SpriteCache::prepare(const std::vector<SpriteOrder>& foreseen) {
  for (auto& [key, entry] : entries_) entry.foreseen = false;
  const SpriteOrder* missing = nullptr;
  for (const SpriteOrder& order : foreseen) {
    const auto found = entries_.find(keyOf(order));
    if (found != entries_.end()) {
      found->second.foreseen = true;
    } else if (!missing && std::holds_alternative<engine::DrawnPicture>(order.drawn->content)) {
      missing = &order;
    }
  }
  // What was foreseen before and is not now has become spare.
  makeRoom(0);
  const std::size_t pixels = missing ? static_cast<std::size_t>(missing->size.width()) * missing->size.height() : 0;
  if (!missing || pixelsKept(false) + pixels > budget_) {
    // The pixels of dropped sprites lie scattered in the heap, which would otherwise keep them. Handing them back
    // takes a moment, so it waits for this one, when the player looks and nothing else is to be done.
    if (std::exchange(dropped_, false)) giveBackFreeMemory();
    return false;
  }
  makeRoom(pixels);
  auto sprite = std::make_shared<Sprite>();
  makePictures({{missing, sprite.get()}});
  entries_[keyOf(*missing)] = {std::move(sprite), 0, true};
  return true;
}

std::size_t SpriteCache::pixelsKept(bool countSpare) const {
  std::size_t pixels = 0;
  for (const auto& [key, entry] : entries_) {
    if (countSpare || isShown(entry) || entry.foreseen) pixels += entry.sprite->size();
  }
  return pixels;
}

// Spare sprites go first, the oldest of them first; foreseen ones only when those shown need their room.
void SpriteCache::makeRoom(std::size_t pixels) {
  std::size_t kept = pixelsKept(true);
  std::size_t spare = kept - pixelsKept(false);
  const auto rank = [](const auto& each) { return std::pair(each.second.foreseen, each.second.lastFetch); };
  while (kept + pixels > budget_ || spare > spare_) {
    auto victim = entries_.end();
    for (auto each = entries_.begin(); each != entries_.end(); ++each) {
      if (!isShown(each->second) && (victim == entries_.end() || rank(*each) < rank(*victim))) victim = each;
    }
    if (victim == entries_.end() || (victim->second.foreseen && kept + pixels <= budget_)) break;
    const std::size_t size = victim->second.sprite->size();
    kept -= size;
    if (!victim->second.foreseen) spare -= size;
    entries_.erase(victim);
    dropped_ = true;
  }
}

}  // namespace platform

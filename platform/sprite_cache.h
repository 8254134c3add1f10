#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sprite.h"
#include "platform/typesetter.h"

namespace platform {

struct SpriteOrder {
  const engine::Drawn* drawn = nullptr;
  engine::Point scale;  // Pixels to the unit of the content, across and down.
  PixelBox size;        // Of a picture, without its halo.
};

// Makes sprites, and keeps those shown last, those foreseen, and a few more that were used lately.
class SpriteCache {
 public:
  SpriteCache(const std::filesystem::path& font, std::size_t pixelBudget, std::size_t sparePixels)
      : typesetter_(font), budget_(pixelBudget), spare_(sparePixels) {}

  // One sprite for each order. The budget gives way only to what this one call needs.
  std::vector<std::shared_ptr<const Sprite>> fetch(const std::vector<SpriteOrder>& orders);
  // Keeps these orders' sprites, and makes the first that is missing if the budget has room for it.
  // False when there is nothing left to make.
  bool prepare(const std::vector<SpriteOrder>& foreseen);

 private:
  struct Entry {
    std::shared_ptr<Sprite> sprite;
    unsigned long lastFetch = 0;
    bool foreseen = false;
  };

  bool isShown(const Entry& entry) const { return entry.lastFetch == fetches_; }
  std::size_t pixelsKept(bool countSpare) const;
  void makeRoom(std::size_t pixels);
  void drop(bool foreseen);

  Typesetter typesetter_;
  std::size_t budget_;
  std::size_t spare_;     // For sprites neither shown nor foreseen.
  bool dropped_ = false;  // Since the heap last gave memory back.
  std::unordered_map<std::string, Entry> entries_;
  unsigned long fetches_ = 0;
};

}  // namespace platform

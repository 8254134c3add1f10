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

// Makes sprites, and keeps those that were used last.
class SpriteCache {
 public:
  SpriteCache(const std::filesystem::path& font, std::size_t pixelBudget) : typesetter_(font), budget_(pixelBudget) {}

  // One sprite for each order. The budget gives way only to what this one call needs.
  std::vector<std::shared_ptr<const Sprite>> fetch(const std::vector<SpriteOrder>& orders);

 private:
  struct Entry {
    std::shared_ptr<Sprite> sprite;
    unsigned long lastFetch = 0;
  };

  void makeRoom(std::size_t pixels);

  Typesetter typesetter_;
  std::size_t budget_;
  std::unordered_map<std::string, Entry> entries_;
  unsigned long fetches_ = 0;
};

}  // namespace platform

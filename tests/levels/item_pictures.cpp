/*
 * Checks that the order of a level's items agrees with the order of the drawings. Each item yields
 * an expected name, the drawing at the item's position yields the drawn one, and a mismatch
 * becomes a fault tied to the item's table row. An item gets at most one fault, and the check goes
 * on to the next, so one call covers the whole table.
 */
#include "item_pictures.h"

#include <fstream>
#include <sstream>

#include "bake/sources.h"

using runtime::Item;

namespace {

// An explicit picture wins; otherwise the item's name is joined in camel case, so "Screw Driver"
// gives "screwDriver". The first letter kept is lowered even after a leading space.
std::string pictureOf(const Item& item) {
  if (!item.picture.empty()) return item.picture;
  std::string name;
  bool startsWord = false;
  for (char each : item.name) {
    if (each == ' ') {
      startsWord = true;
      continue;
    }
    name += static_cast<char>(name.empty() ? std::tolower(each) : startsWord ? std::toupper(each) : each);
    startsWord = false;
  }
  return name;
}

// With no '#' in the reference, find gives npos, and npos + 1 wraps to 0, so the whole reference
// is kept.
std::string drawnName(pugi::xml_node picture) {
  if (const std::string id = picture.attribute("id").value(); !id.empty()) return id;
  const std::string reference = picture.attribute("href").value();
  return reference.substr(reference.find('#') + 1);
}

Cell cellOf(const Item& item) {
  std::vector<std::string> quoted{item.name};
  if (!item.picture.empty()) quoted.push_back(item.picture);
  return {{".items", runtime::numbered("item ", item.id) + " (" + item.name + ")", quoted}};
}

// Drawings and tables spell a name's capitals as they please: "screwdriver" stands for "Screw Driver".
bool sameName(const std::string& one, const std::string& other) {
  return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

std::vector<TableFault> itemPictureFaults(const runtime::Level& level, const std::filesystem::path& itemsFile,
                                          const std::string& shownAs) {
  std::ostringstream text;
  text << std::ifstream(itemsFile).rdbuf();
  const bake::SourceFile file(itemsFile, text.str());
  std::vector<pugi::xml_node> pictures;
  for (pugi::xml_node child : file.byId("items").children()) {
    // Text and comment nodes are left out, since counting them would shift the positions that ids
    // are matched to.
    if (child.type() == pugi::node_element) pictures.push_back(child);
  }

  std::vector<TableFault> faults;
  std::map<std::string, int> idOfPicture;
  for (const Item& item : level.items) {
    const std::string wanted = pictureOf(item);
    // emplace keeps the first entry, so a third item with the same picture is also reported
    // against the first.
    if (const auto [other, isNew] = idOfPicture.emplace(wanted, item.id); !isNew) {
      faults.push_back({cellOf(item), runtime::numbered("is drawn as " + wanted + ", as item ", other->second) +
                                          " is; set .picture to tell them apart"});
      continue;
    }
    // Ids count from 1 and the vector from 0; this range check must come before the indexing
    // below.
    if (item.id < 1 || item.id > static_cast<int>(pictures.size())) {
      faults.push_back({cellOf(item), "has no picture in " + shownAs});
      continue;
    }
    const pugi::xml_node picture = pictures[item.id - 1];
    if (sameName(drawnName(picture), wanted)) continue;
    const std::string where = shownAs + ":" + std::to_string(file.where(picture).line);
    faults.push_back({cellOf(item), "its picture, at " + where + ", is " + drawnName(picture) + ", not " + wanted});
  }
  return faults;
}

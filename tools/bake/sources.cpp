/*
 * Reads SVG files on demand, keeps them parsed, and finds the elements that references name. A
 * reference is first made absolute against the file it stands in; find() then splits it at the #
 * and goes through rootOf(), which reads a file if it is not yet in the map. The nodes handed out
 * belong to documents in that map, so they must not be used after the Sources object is gone.
 */
#include "bake/sources.h"

#include <algorithm>

#include "bake/files.h"

namespace bake {

namespace fs = std::filesystem;

SourceFile::SourceFile(fs::path path, const std::string& text) : path_(std::move(path)) {
  // The line starts must be known before parsing, because the error for bad XML already needs
  // them.
  for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineStarts_.push_back(at + 1);
  const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
  if (!result) throw Error(whereIs(result.offset), std::string("bad XML: ") + result.description());
  collectIds(root());
}

pugi::xml_node SourceFile::byId(const std::string& id) const {
  const auto found = ids_.find(id);
  if (found == ids_.end()) throw BadValue("no element '" + id + "' in " + path_.string());
  return found->second;
}

Where SourceFile::whereIs(std::ptrdiff_t offset) const {
  return {path_.string(), static_cast<int>(std::ranges::upper_bound(lineStarts_, offset) - lineStarts_.begin())};
}

void SourceFile::collectIds(pugi::xml_node node) {
  const std::string id = node.attribute("id").value();
  // Elements without an id, or with an empty one, are passed over.
  if (!id.empty() && !ids_.emplace(id, node).second) throw Error(where(node), "the id '" + id + "' is used twice");
  for (pugi::xml_node child : node.children()) collectIds(child);
}

Sources::Sources(const fs::path& moduleFolder) : moduleFolder_(fs::absolute(moduleFolder).lexically_normal()) {}

SourceElement Sources::rootOf(const fs::path& path) {
  // Different spellings of one path, such as a/../b.svg and b.svg, get the same key and share one
  // document.
  const fs::path key = fs::absolute(path).lexically_normal();
  if (!files_.contains(key)) {
    const auto text = readFile(key);
    if (!text) throw BadValue("no file " + key.string());
    files_.emplace(key, std::make_unique<SourceFile>(key, *text));
  }
  const SourceFile& file = *files_[key];
  return {&file, file.root()};
}

// From /m/a/b.svg, "#x" gives /m/a/b.svg#x and "c.svg#x" gives /m/a/c.svg#x. Dots in the path are
// left for rootOf() to tidy.
std::string Sources::absolute(const std::string& reference, const SourceFile& from) const {
  if (reference.starts_with('#')) return from.path().string() + reference;
  if (reference.starts_with("@/")) return (moduleFolder_ / reference.substr(2)).string();
  return (from.path().parent_path() / reference).string();
}

SourceElement Sources::find(const std::string& absoluteReference) {
  const std::size_t mark = absoluteReference.rfind('#');
  if (mark == std::string::npos) throw BadValue("the reference '" + absoluteReference + "' names no #id");
  const SourceFile* file = rootOf(absoluteReference.substr(0, mark)).file;
  return {file, file->byId(absoluteReference.substr(mark + 1))};
}

std::vector<fs::path> Sources::filesRead() const {
  std::vector<fs::path> paths;
  // The map is sorted, so the order does not depend on which file was read first.
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

}  // namespace bake

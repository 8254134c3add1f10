#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/error.h"

namespace bake {

// One SVG file as it was written.
class SourceFile {
 public:
  SourceFile(std::filesystem::path path, const std::string& text);

  const std::filesystem::path& path() const { return path_; }
  pugi::xml_node root() const { return document_.document_element(); }
  pugi::xml_node byId(const std::string& id) const;
  Where where(pugi::xml_node node) const { return whereIs(node.offset_debug()); }

 private:
  Where whereIs(std::ptrdiff_t offset) const;
  void collectIds(pugi::xml_node node);

  std::filesystem::path path_;
  pugi::xml_document document_;
  std::vector<std::ptrdiff_t> lineStarts_{0};
  std::map<std::string, pugi::xml_node> ids_;
};

struct SourceElement {
  const SourceFile* file = nullptr;
  pugi::xml_node node;
};

// The files that one module is made of, each read once.
class Sources {
 public:
  explicit Sources(const std::filesystem::path& moduleFolder);

  const std::filesystem::path& moduleFolder() const { return moduleFolder_; }
  SourceElement rootOf(const std::filesystem::path& path);
  // Spells "#id", "other.svg#id" or "@/other.svg#id", as written in `from`, so that it means the same anywhere.
  std::string absolute(const std::string& reference, const SourceFile& from) const;
  SourceElement find(const std::string& absoluteReference);
  std::vector<std::filesystem::path> filesRead() const;

 private:
  std::filesystem::path moduleFolder_;
  std::map<std::filesystem::path, std::unique_ptr<SourceFile>> files_;
};

}  // namespace bake

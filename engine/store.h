#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// An unset number is NaN.
using Scalar = std::variant<bool, double, std::string>;
using List = std::vector<Scalar>;
using Value = std::variant<bool, double, std::string, List>;
using Entries = std::map<std::string, Value, std::less<>>;

// One module's named set of saved values.
class Store {
 public:
  explicit Store(Entries entries) : entries_(std::move(entries)) {}

  // A value of another type reads as absent.
  template <typename T>
  std::optional<T> get(std::string_view key) const {
    const auto found = entries_.find(key);
    const T* value = found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }
  const Entries& entries() const { return entries_; }

  void set(const std::string& key, Value value);
  void clear();

 private:
  friend class Stores;

  Entries entries_;
  bool changed_ = false;
};

struct StoreId {
  std::string module;
  std::string name;

  auto operator<=>(const StoreId&) const = default;
};

// Where stores are kept between runs.
class SaveFile {
 public:
  using Changes = std::map<StoreId, Entries>;

  virtual ~SaveFile() = default;
  virtual Entries read(const StoreId& id) = 0;
  // Replaces all of these stores or none. False if they could not be written.
  virtual bool write(const Changes& changes) = 0;
  // Keeps a copy of all that has been written, to fall back on if the file is damaged later.
  virtual void keepCopy() {}
  // Where progress cannot be kept at the moment; empty while it can.
  virtual std::string failingFolder() const { return {}; }
};

// The open stores. Their owner commits after every event, so that a kill never parts what one event wrote.
class Stores {
 public:
  explicit Stores(SaveFile& file) : file_(file) {}
  Stores(const Stores&) = delete;
  Stores& operator=(const Stores&) = delete;
  ~Stores() { keepWantedCopy(); }

  Store& open(const StoreId& id);
  void commit();
  // Asks for a copy of all that is stored.
  void keepCopy() { copyWanted_ = true; }
  // Commits and makes the copy asked for, unless the file cannot be written now. Its owner calls this while the
  // player looks, so that the time it takes holds up no picture.
  void keepWantedCopy();
  std::string failingFolder() const { return file_.failingFolder(); }

 private:
  SaveFile& file_;
  std::map<StoreId, Store> open_;
  // What a failed write left behind. It goes with the next change, so the file never holds half of the story.
  SaveFile::Changes unwritten_;
  bool copyWanted_ = false;
};

}  // namespace engine

#pragma once

#include <filesystem>

namespace platform {

// Whether the write-ahead log of an SQLite file holds a commit that SQLite will not replay, because a frame before
// it is damaged. SQLite then quietly goes back to the last commit before the damage. A kill in the middle of a
// commit leaves only frames that no whole commit follows, which is no damage.
bool logLosesCommits(const std::filesystem::path& log);

}  // namespace platform

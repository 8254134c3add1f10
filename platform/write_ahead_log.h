#pragma once

#include <filesystem>

namespace platform {

// Whether the write-ahead log of an SQLite file has been damaged or cut short where it may have held commits. SQLite
// then quietly goes back to the last commit before the damage. A kill in the middle of a commit leaves only frames
// that no whole commit follows, which is no damage.
bool logLosesCommits(const std::filesystem::path& log);

}  // namespace platform

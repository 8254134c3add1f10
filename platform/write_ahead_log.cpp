#include "platform/write_ahead_log.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t headerSize = 32;
constexpr std::size_t frameHeaderSize = 24;
constexpr std::uint32_t magic = 0x377f0682;  // Its lowest bit says whether the sums read words big-endian.

using Sums = std::array<std::uint32_t, 2>;

std::size_t systemPageSize() {
  return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t index = 0; index < 4; ++index) word = word << 8 | static_cast<unsigned char>(bytes[at + index]);
  return word;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t index = 4; index > 0; --index) word = word << 8 | static_cast<unsigned char>(bytes[at + index - 1]);
  return word;
}

struct Log {
  // SQLite's running sum over `size` bytes, a multiple of 8.
  Sums summed(Sums sums, std::size_t at, std::size_t size) const {
    for (std::size_t end = at + size; at < end; at += 8) {
      sums[0] += word(at) + sums[1];
      sums[1] += word(at + 4) + sums[0];
    }
    return sums;
  }
  std::uint32_t word(std::size_t at) const { return bigEndianSums ? bigEndian(bytes, at) : littleEndian(bytes, at); }
  Sums storedSums(std::size_t at) const { return {bigEndian(bytes, at), bigEndian(bytes, at + 4)}; }

  std::size_t frameSize() const { return frameHeaderSize + pageSize; }
  std::size_t frameAt(std::size_t index) const { return headerSize + index * frameSize(); }
  std::size_t frameCount() const { return (bytes.size() - headerSize) / frameSize(); }
  bool isCommit(std::size_t frame) const { return bigEndian(bytes, frame + 4) != 0; }
  // A frame belongs to this log if it carries the header's salts, and is whole if its sum, run on from `before`,
  // is the one it stores.
  bool isWhole(std::size_t frame, Sums before) const {
    if (bigEndian(bytes, frame) == 0 || bytes.compare(frame + 8, 8, bytes, 16, 8) != 0) return false;
    return summed(summed(before, frame, 8), frame + frameHeaderSize, pageSize) == storedSums(frame + 16);
  }

  std::string bytes;
  bool bigEndianSums = false;
  std::size_t pageSize = 0;
};

}  // namespace

bool logLosesCommits(const std::filesystem::path& log) {
  std::ifstream file(log, std::ios::binary);
  Log wal{{std::istreambuf_iterator<char>(file), {}}};
  if (wal.bytes.size() < headerSize) return false;
  wal.bigEndianSums = bigEndian(wal.bytes, 0) & 1;
  wal.pageSize = bigEndian(wal.bytes, 8);
  const bool headerWhole = (bigEndian(wal.bytes, 0) | 1) == (magic | 1) && wal.pageSize >= 512 &&
                           wal.pageSize <= 65536 && wal.summed({}, 0, 24) == wal.storedSums(24);
  // A header is written at once, so one that does not add up was damaged, and with it all frames after it.
  if (!headerWhole) return wal.bytes.size() > headerSize;
  // A kill leaves whole frames, or a frame's header without its page, or a write that stopped at a page of the
  // system's cache. Any other length was cut short by something else.
  const std::size_t tail = (wal.bytes.size() - headerSize) % wal.frameSize();
  if (tail != 0 && tail != frameHeaderSize && wal.bytes.size() % systemPageSize() != 0) return true;

  std::size_t frame = 0;
  for (Sums sums = wal.storedSums(24); frame < wal.frameCount(); ++frame) {
    if (!wal.isWhole(wal.frameAt(frame), sums)) break;
    sums = wal.storedSums(wal.frameAt(frame) + 16);
  }
  // Past the break, each frame can still be checked against the sums that its predecessor stores.
  for (++frame; frame < wal.frameCount(); ++frame) {
    const std::size_t at = wal.frameAt(frame);
    if (wal.isCommit(at) && wal.isWhole(at, wal.storedSums(wal.frameAt(frame - 1) + 16))) return true;
  }
  return false;
}

}  // namespace platform

#include "rodheat/table_size.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace rodheat {

namespace {

constexpr auto kLargestSize = std::numeric_limits<std::size_t>::max();

std::string overflow_text(std::string_view what) {
  return std::string(what) + " are more than " + std::to_string(kLargestSize) +
         ", the most this computer can count";
}

// MemAvailable of /proc/meminfo, in bytes; Linux alone has the file (a
// WebAssembly page has no files to read).
std::optional<std::uint64_t> linux_available_memory() {
#ifdef __linux__
  constexpr std::string_view kKey = "MemAvailable:";  // then the kilobytes and "kB"
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    if (!line.starts_with(kKey)) continue;
    std::istringstream value(line.substr(kKey.size()));
    std::uint64_t kilobytes = 0;
    if (value >> kilobytes) return kilobytes * 1024;
  }
#endif
  return std::nullopt;
}

}  // namespace

std::size_t count_product(std::size_t a, std::size_t b, std::string_view what) {
  std::size_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw TableSizeError(overflow_text(what));
  return product;
}

std::size_t count_sum(std::size_t a, std::size_t b, std::string_view what) {
  std::size_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw TableSizeError(overflow_text(what));
  return sum;
}

std::optional<std::uint64_t> available_memory() {
  std::optional<std::uint64_t> bytes = linux_available_memory();
  if (!bytes) {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return std::nullopt;
    bytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page_size);
  }
  return std::min<std::uint64_t>(*bytes, kLargestSize);
}

std::string size_text(double bytes) {
  constexpr std::array<const char*, 7> kUnits = {"bytes", "kB", "MB", "GB", "TB", "PB", "EB"};
  std::size_t power = 0;
  while (power + 1 < kUnits.size() && bytes >= 1000) {
    bytes /= 1000;
    ++power;
  }
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.3g %s", bytes, kUnits[power]);
  return text.data();
}

void check_table_memory(double bytes, std::string_view what, std::string_view advice) {
  const std::optional<std::uint64_t> free = available_memory();
  const double limit = static_cast<double>(free.value_or(kLargestSize));
  if (!(bytes > limit)) return;
  throw TableSizeError(std::string(what) + " would need about " + size_text(bytes) +
                       " of memory, more than the " + size_text(limit) + " free; " +
                       std::string(advice));
}

}  // namespace rodheat

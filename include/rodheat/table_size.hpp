// Sizes of what many cases need: counts multiplied without overflow, and
// tables refused before anything is allocated when they would not fit in the
// memory there is (uncertainty studies, sweeps held in memory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rodheat {

// The most radii the faces ask a radial profile for (CaseInput::profile_points).
inline constexpr std::size_t kMostProfilePoints = 100000;

// A count that overflows, or a table larger than the memory free for it. The
// message gives the size and what to do instead.
class TableSizeError : public std::length_error {
 public:
  using std::length_error::length_error;
};

// a * b and a + b of counts of `what` ("the study's runs"); TableSizeError
// when the result does not fit in a std::size_t of this target (32 bits in
// WebAssembly).
std::size_t count_product(std::size_t a, std::size_t b, std::string_view what);
std::size_t count_sum(std::size_t a, std::size_t b, std::string_view what);

// The bytes of memory free for a new table: the system's available memory
// (MemAvailable on Linux, the heap's limit in WebAssembly), at most what a
// std::size_t can address; nullopt where the system does not say.
std::optional<std::uint64_t> available_memory();

// "3.84 GB": a number of bytes in three digits.
std::string size_text(double bytes);

// Throws TableSizeError "<what> would need about <size> of memory, more than
// the <free> free; <advice>" when `bytes` exceed the memory free, or what a
// std::size_t can address.
void check_table_memory(double bytes, std::string_view what, std::string_view advice);

}  // namespace rodheat

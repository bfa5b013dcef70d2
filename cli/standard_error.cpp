#include "cli/standard_error.hpp"

#include <cstdio>

namespace rodheat::cli {

void write_standard_error(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

}  // namespace rodheat::cli

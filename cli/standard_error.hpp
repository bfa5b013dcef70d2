// Messages and the progress line of the commands, on standard error.
#pragma once

#include <string_view>

namespace rodheat::cli {

// Writes the bytes unbuffered; a failure is ignored, since nothing is left to
// report it to.
void write_standard_error(std::string_view bytes);

}  // namespace rodheat::cli

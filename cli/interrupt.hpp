// SIGINT, SIGTERM and SIGHUP (a closed terminal) during a command: the
// unfinished output file is removed, an open progress line is ended, and the
// command exits with 128 plus the signal number (130, 143, 129), as an
// interrupted Unix tool does.
#pragma once

#include <string>

namespace rodheat::cli {

void install_interrupt_handlers();

// The file an interruption removes; set while an output file is unfinished.
void set_unfinished_file(const std::string& path);
void clear_unfinished_file();

// Whether a progress line stands open on standard error.
void set_progress_line_open(bool open);

}  // namespace rodheat::cli

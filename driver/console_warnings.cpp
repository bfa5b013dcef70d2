#include "driver/console_warnings.hpp"

#include "records/free_form.hpp"

namespace rodheat {

void ConsoleWarnings::warn(std::string_view text) {
  write_free_form(units_, kConsoleUnit, text);
}

}  // namespace rodheat

#include "console/run.hpp"

#include <string>

#include "console/case_loop.hpp"
#include "errors/floating_point.hpp"
#include "records/case_record.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

// The orderly stop: the stop message on its own line. An open console line is
// ended here and once more by the end-of-run processing.
void write_stop_message(Units& units) {
  std::string message;
  if (units.console_line_open()) message += "\r\n";
  message += kStopMessage;
  message += "\r\n";
  units.write_console_bytes(message);
}

}  // namespace

int run_calculator(ConsoleStreams streams) {
  clear_arithmetic_faults();
  Units units(streams);
  CaseInput record = zero_case_record();
  int status = 0;
  try {
    run_case_loop(units, record);
  } catch (const RunStopped&) {
    write_stop_message(units);
  } catch (const RunError& error) {
    units.flush_console();
    write_standard_error(error_report(error));
    status = 1;
  }
  units.close_all_units();
  return status;
}

}  // namespace rodheat

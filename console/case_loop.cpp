#include "console/case_loop.hpp"

#include "console/run_case.hpp"
#include "records/case_record.hpp"
#include "records/free_form.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

void read_one(Units& units, ReadTarget target) {
  read_free_form(units, kKeyboardUnit, std::span<const ReadTarget>(&target, 1));
}

// Writes the prompt of a field, reads its answer and echoes it to the case
// file.
void ask(Units& units, std::string_view prompt, ReadTarget target) {
  write_free_form(units, kConsoleUnit, prompt);
  read_one(units, target);
  std::visit([&units](auto* field) { write_free_form(units, kCaseUnit, *field); }, target);
}

// The eighteen prompts after the mode answer.
void ask_case_dialogue(Units& units, CaseInput& record) {
  const auto targets = case_record_targets(record);
  for (std::size_t field = 1; field < kCaseFieldCount; ++field) {
    ask(units, kValuePrompts[field - 1], targets[field]);
  }
}

void read_case(Units& units, CaseInput& record) {
  const auto targets = case_record_targets(record);
  read_free_form(units, kCaseUnit, targets);
}

// The answer 0 is echoed like any other answer, unless that first write would
// cut cases of the case file that were never read: then the file is left as
// it was.
[[noreturn]] void stop_on_zero(Units& units, CaseInput& record) {
  if (!units.write_would_cut_unread(kCaseUnit)) {
    write_free_form(units, kCaseUnit, record.QLIN);
  }
  stop_run();
}

}  // namespace

void run_case_loop(Units& units, CaseInput& record) {
  units.connect_unit(kReportUnit, kReportFileName);
  for (;;) {
    record.ISS = 0;
    write_free_form(units, kConsoleUnit, kModePrompt);
    read_one(units, &record.QLIN);
    units.connect_unit(kCaseUnit, kCaseFileName);
    if (record.QLIN != 1) {
      if (record.QLIN == 0) stop_on_zero(units, record);
      // The case is computed from its echo records, read back from the first.
      const off_t echo_start = write_free_form(units, kCaseUnit, record.QLIN);
      ask_case_dialogue(units, record);
      units.read_from(kCaseUnit, echo_start);
    }
    read_case(units, record);
    run_case(units, record);
  }
}

}  // namespace rodheat

#include "driver/case_loop.hpp"

#include "driver/case_record.hpp"
#include "driver/run_case.hpp"
#include "texts/fixed_texts.hpp"
#include "records/free_form.hpp"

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
void ask_case_dialogue(Units& units, WorkingStore& store) {
  const auto targets = case_record_targets(store);
  for (std::size_t field = 1; field < kCaseFieldCount; ++field) {
    ask(units, kValuePrompts[field - 1], targets[field]);
  }
}

void read_case(Units& units, WorkingStore& store) {
  const auto targets = case_record_targets(store);
  read_free_form(units, kCaseUnit, targets);
}

// The answer 0 is echoed like any other answer, unless that first write would
// cut cases of the case file that were never read: then the file is left as
// it was.
[[noreturn]] void stop_on_zero(Units& units, WorkingStore& store) {
  if (!units.write_would_cut_unread(kCaseUnit)) {
    write_free_form(units, kCaseUnit, store.QLIN.value());
  }
  stop_run();
}

}  // namespace

void run_case_loop(Units& units, WorkingStore& store) {
  units.connect_unit(kReportUnit, kReportFileName);
  for (;;) {
    store.ISS = 0;
    write_free_form(units, kConsoleUnit, kModePrompt);
    read_one(units, &store.QLIN.storage());
    units.connect_unit(kCaseUnit, kCaseFileName);
    if (store.QLIN != 1) {
      if (store.QLIN == 0) stop_on_zero(units, store);
      // The case is computed from its echo records, read back from the first.
      const off_t echo_start = write_free_form(units, kCaseUnit, store.QLIN.value());
      ask_case_dialogue(units, store);
      units.read_from(kCaseUnit, echo_start);
    }
    read_case(units, store);
    run_case(units, store);
  }
}

}  // namespace rodheat

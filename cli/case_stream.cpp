#include "cli/case_stream.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "cli/case_messages.hpp"
#include "cli/case_window.hpp"
#include "cli/message_summary.hpp"
#include "cli/progress_bar.hpp"
#include "cli/standard_error.hpp"
#include "rodheat/parallel.hpp"

namespace rodheat::cli {
namespace {

// Cases solved ahead of the output: enough that no thread ever waits for
// room while the output keeps up, few enough that their text stays small
// (a few MB of CSV).
constexpr std::size_t kWindowCases = 8192;

// How long the writer waits before it looks again for the next case: waking
// it for every case would cost the solving threads more than the case.
constexpr auto kWriterPause = std::chrono::milliseconds(1);

// Writes the standard-error lines gathered since the last time, after the
// text of the cases before them, and shows the progress.
void end_batch(std::size_t written, std::string& messages, OutputFile& out, ProgressBar& progress) {
  if (!messages.empty()) {
    out.flush();
    progress.clear();
    write_standard_error(messages);
    messages.clear();
  }
  progress.update(written);
}

// Writes the cases in case order as they are filled; returns how many failed.
std::size_t write_in_order(CaseWindow& window, std::size_t count, OutputFile& out, bool quiet) {
  ProgressBar progress(count);
  MessageSummary summary(quiet);
  std::size_t failed = 0;
  std::string messages;
  for (std::size_t next = 0; next < count;) {
    CaseSlot* slot = window.filled_slot(next);
    if (slot == nullptr) {
      if (window.closed()) return failed;
      end_batch(next, messages, out, progress);
      std::this_thread::sleep_for(kWriterPause);
      continue;
    }
    out.write(slot->text);
    summary.add(slot->messages, slot->warning_kinds, slot->failed, messages);
    failed += slot->failed ? 1 : 0;
    window.release(next++);
  }
  messages += summary.closing(count);
  end_batch(count, messages, out, progress);
  progress.clear();
  return failed;
}

void fill_slot(CaseSlot& slot, const CaseFormat& format, const CaseOutcome& outcome) {
  slot.text.clear();
  format.add_case(slot.text, outcome);
  slot.messages.clear();
  append_case_messages(slot.messages, outcome);
  slot.warning_kinds = warning_kinds(outcome.result);
  slot.failed = outcome.result.error.has_value();
  CaseWindow::mark_filled(slot);
}

}  // namespace

std::size_t stream_cases(const CaseSource& cases, unsigned jobs, const CaseFormat& format,
                         OutputFile& out, bool quiet) {
  std::string text;
  format.begin(text);
  out.write(text);

  // The cases are solved on `jobs` threads while one more writes them out.
  CaseWindow window(std::clamp<std::size_t>(cases.count, 1, kWindowCases));
  std::size_t failed = 0;
  std::exception_ptr write_failure;
  std::jthread writer([&] {
    try {
      failed = write_in_order(window, cases.count, out, quiet);
    } catch (...) {
      write_failure = std::current_exception();
      window.close();
    }
  });
  // A format that shows no radial profile has none computed.
  const auto input = [&](std::size_t i) {
    CaseInput case_input = cases.input(i);
    if (!format.shows_profile()) case_input.profile_points = 0;
    return case_input;
  };
  try {
    solve_all(
        cases.count, jobs, input,
        [&](std::size_t i, const CaseInput& input, const CaseResult& result) {
          const auto source = cases.source ? std::optional(cases.source(i)) : std::nullopt;
          fill_slot(window.slot_for(i), format, {i + 1, cases.title(i), source, input, result});
        });
  } catch (const CaseWindow::WindowClosed&) {
    // The writer stopped; its failure is reported below.
  } catch (...) {
    window.close();
    throw;
  }
  writer.join();
  if (write_failure) std::rethrow_exception(write_failure);

  text.clear();
  format.end(text);
  out.write(text);
  out.finish();
  return failed;
}

}  // namespace rodheat::cli

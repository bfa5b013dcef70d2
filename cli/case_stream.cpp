#include "cli/case_stream.hpp"

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "cli/case_messages.hpp"
#include "cli/progress_bar.hpp"
#include "errors/run_end.hpp"
#include "rodheat/parallel.hpp"

namespace rodheat::cli {
namespace {

// Cases solved before their text is written out: enough to keep every
// thread busy for milliseconds, few enough that two chunks of text stay
// small (a few MB of CSV).
constexpr std::size_t kChunkCases = 4096;

// The text of consecutive cases, kept by position until it is written.
struct Chunk {
  std::size_t first = 0;
  std::size_t count = 0;
  std::vector<std::string> texts = std::vector<std::string>(kChunkCases);
  std::vector<std::string> messages = std::vector<std::string>(kChunkCases);
  std::vector<char> failed = std::vector<char>(kChunkCases);
};

void solve_chunk(Chunk& chunk, const CaseSource& cases, unsigned jobs, const CaseFormat& format) {
  solve_all(
      chunk.count, jobs, [&](std::size_t i) { return cases.input(chunk.first + i); },
      [&](std::size_t i, const CaseInput& input, const CaseResult& result) {
        const std::size_t index = chunk.first + i;
        const CaseOutcome outcome{index + 1, cases.title(index), input, result};
        chunk.texts[i].clear();
        format.add_case(chunk.texts[i], outcome);
        chunk.messages[i].clear();
        append_case_messages(chunk.messages[i], outcome);
        chunk.failed[i] = result.error.has_value();
      });
}

// Writes a chunk's text in case order, then its standard-error lines.
std::size_t write_chunk(const Chunk& chunk, OutputFile& out, ProgressBar& progress) {
  std::size_t failed = 0;
  std::string messages;
  for (std::size_t i = 0; i < chunk.count; ++i) {
    out.write(chunk.texts[i]);
    messages += chunk.messages[i];
    failed += chunk.failed[i] ? 1 : 0;
  }
  out.flush();
  if (!messages.empty()) {
    progress.clear();
    write_standard_error(messages);
  }
  progress.update(chunk.first + chunk.count);
  return failed;
}

}  // namespace

std::size_t stream_cases(const CaseSource& cases, unsigned jobs, const CaseFormat& format,
                         OutputFile& out) {
  std::string text;
  format.begin(text);
  out.write(text);

  // One chunk is solved while the one before it is written.
  ProgressBar progress(cases.count);
  std::vector<Chunk> chunks(cases.count > kChunkCases ? 2 : 1);
  std::future<std::size_t> writing;
  std::size_t failed = 0;
  for (std::size_t first = 0, n = 0; first < cases.count; first += kChunkCases, ++n) {
    Chunk& chunk = chunks[n % chunks.size()];
    chunk.first = first;
    chunk.count = std::min(kChunkCases, cases.count - first);
    solve_chunk(chunk, cases, jobs, format);
    if (writing.valid()) failed += writing.get();
    writing = std::async(std::launch::async, write_chunk, std::cref(chunk), std::ref(out),
                         std::ref(progress));
  }
  if (writing.valid()) failed += writing.get();
  progress.clear();

  text.clear();
  format.end(text);
  out.write(text);
  out.finish();
  return failed;
}

}  // namespace rodheat::cli

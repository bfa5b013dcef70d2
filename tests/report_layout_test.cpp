// The lines and columns of the report blocks as the three report writes put
// them in the report file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/report_writes.hpp"
#include "model/store_results.hpp"
#include "model/working_store.hpp"
#include "records/report_renderer.hpp"
#include "records/units.hpp"
#include "support/temp_dir.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {
namespace {

using testing::TempDir;

// One label or one value of a line, with the columns it occupies (from 1).
struct Cell {
  int first;
  int last;
  std::string_view label;
  Single WorkingStore::*value = nullptr;
};

Cell text(int first, int last, std::string_view label) {
  return {first, last, label};
}
Cell field(int first, int last, Single WorkingStore::*value) {
  return {first, last, {}, value};
}

// A line of the given length: its cells, blanks everywhere else.
struct Line {
  int length;
  std::vector<Cell> cells;
};

const Line kEmpty{0, {}};

std::vector<Line> with_empty_lines(std::vector<Line> lines, int count) {
  lines.insert(lines.end(), static_cast<std::size_t>(count), kEmpty);
  return lines;
}

const std::vector<Line> kHeadingLines = {
    {37, {text(2, 37, "****************************        ")}},
    {29, {text(4, 29, "THERMAL MODEL FOR FUEL ROD")}},
    {28, {text(2, 28, "***************************")}},
    kEmpty,
    {13, {text(4, 13, "INPUT DATA")}},
    kEmpty,
    kEmpty,
};

const std::vector<Line> kInputLines = with_empty_lines(
    {
        {82,
         {text(4, 13, "LOC LIN HR"), text(18, 27, "FILM COEFF"), text(32, 40, "BULK TEMP"),
          text(47, 53, "PEL DIA"), text(62, 68, "ROD DIA"), text(75, 82, "CLAD THK")}},
        {83,
         {field(4, 13, &WorkingStore::QLIN), field(18, 27, &WorkingStore::HFILM),
          field(32, 41, &WorkingStore::TBULK), field(46, 55, &WorkingStore::DPEL),
          field(60, 69, &WorkingStore::DROD), field(74, 83, &WorkingStore::CLTHK)}},
        kEmpty,
        {73,
         {text(4, 15, "MOL FRAC HEL"), text(18, 30, "MOL FRAC XEON"), text(35, 47, "FLUX DEPR FAC"),
          text(52, 60, "CONT PRES"), text(69, 73, "ALPHA")}},
        {77,
         {field(4, 13, &WorkingStore::XHE), field(18, 27, &WorkingStore::XXE),
          field(36, 45, &WorkingStore::FDF), field(52, 61, &WorkingStore::PCON),
          field(68, 77, &WorkingStore::ALPHA)}},
        kEmpty,
        {57,
         {text(4, 11, "FUEL EMS"), text(18, 25, "CLAD EMS"), text(34, 42, "EMP CONST"),
          text(51, 57, "MEYER H")}},
        {61,
         {field(4, 13, &WorkingStore::EMFUEL), field(18, 27, &WorkingStore::EMCLAD),
          field(32, 41, &WorkingStore::EMPC), field(52, 61, &WorkingStore::HMEYER)}},
        kEmpty,
        {40, {text(4, 10, "RMS PEL"), text(19, 26, "RMS CLAD"), text(33, 40, "DIAM GAP")}},
        {41,
         {field(4, 13, &WorkingStore::RPEL), field(18, 27, &WorkingStore::RCLAD),
          field(32, 41, &WorkingStore::GAP)}},
        kEmpty,
        {76,
         {text(4, 54, "******************* E N D  O F  I N P U T  D A T A "),
          text(58, 76, "*******************")}},
    },
    5);

std::vector<Line> title_lines(int last, std::string_view title) {
  return with_empty_lines({{last, {text(2, last, title)}}}, 2);
}

// The first three lines of every result block: labels, the cladding values
// and the model's surface temperature, then an empty line.
std::vector<Line> result_head(Single WorkingStore::*surface) {
  return {
      {74,
       {text(4, 12, "BULK TEMP"), text(17, 28, "CLAD OD TEMP"), text(33, 44, "CLAD ID TEMP"),
        text(49, 61, "PEL SURF TEMP"), text(70, 74, "T 3/4")}},
      {77,
       {field(4, 13, &WorkingStore::TBULK), field(18, 27, &WorkingStore::TCO),
        field(34, 43, &WorkingStore::TCI), field(50, 59, surface),
        field(68, 77, &WorkingStore::T34)}},
      kEmpty,
  };
}

std::vector<Line> operator+(std::vector<Line> first, const std::vector<Line>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const std::vector<Line> kDeanLines =
    result_head(&WorkingStore::TSD) +
    with_empty_lines(
        {
            {80,
             {text(7, 11, "T 1/2"), text(20, 24, "T 1/4"), text(35, 36, "TO"),
              text(47, 52, "HGAPM1"), text(63, 67, "HGAPR"), text(76, 80, "XKMIX")}},
            {83,
             {field(4, 13, &WorkingStore::T12), field(18, 27, &WorkingStore::T14),
              field(32, 41, &WorkingStore::TO), field(46, 55, &WorkingStore::HGAPM1),
              field(60, 69, &WorkingStore::HGAPR), field(74, 83, &WorkingStore::XKMIX)}},
            kEmpty,
            {55,
             {text(4, 27, "************ E N D  O F "),
              text(28, 55, " R E S U L T S *************")}},
        },
        5);

const std::vector<Line> kRossStouteLines =
    result_head(&WorkingStore::TSR) +
    with_empty_lines(
        {
            {80,
             {text(7, 11, "T 1/2"), text(20, 24, "T 1/4"), text(35, 36, "TO"),
              text(47, 52, "HGAPM2"), text(63, 68, "HSOLID"), text(77, 80, "HGAS")}},
            {83,
             {field(4, 13, &WorkingStore::T12), field(18, 27, &WorkingStore::T14),
              field(32, 41, &WorkingStore::TO), field(46, 55, &WorkingStore::HGAPM2),
              field(60, 69, &WorkingStore::HSOLID), field(74, 83, &WorkingStore::HGAS)}},
            kEmpty,
            {11, {text(7, 11, "XKMIX")}},
            {13, {field(4, 13, &WorkingStore::XKMIX)}},
            kEmpty,
            {56, {text(4, 56, "************ E N D  O F  R E S U L T S ************  ")}},
        },
        5);

const std::vector<Line> kWeismanMcDonaldLines =
    result_head(&WorkingStore::TSW) +
    with_empty_lines(
        {
            {79,
             {text(7, 11, "T 1/2"), text(20, 24, "T 1/4"), text(35, 36, "TO"),
              text(47, 52, "HGAPM3"), text(63, 66, "FCON"), text(77, 79, "FAC")}},
            {83,
             {field(4, 13, &WorkingStore::T12), field(18, 27, &WorkingStore::T14),
              field(32, 41, &WorkingStore::TO), field(46, 55, &WorkingStore::HGAPM3),
              field(60, 69, &WorkingStore::FCON), field(74, 83, &WorkingStore::FAC)}},
            kEmpty,
            {11, {text(7, 11, "XKMIX")}},
            {13, {field(4, 13, &WorkingStore::XKMIX)}},
            kEmpty,
            {55, {text(4, 55, "************ E N D  O F  R E S U L T S ************ ")}},
        },
        5);

// The lines a layout gives for the quantities as they stand, each with CR LF.
std::string expected_report(const std::vector<Line>& lines, const WorkingStore& store) {
  std::string report;
  for (const Line& line : lines) {
    std::string characters(static_cast<std::size_t>(line.length), ' ');
    for (const Cell& cell : line.cells) {
      const std::string content =
          cell.value ? e10_4((store.*cell.value).value()) : std::string(cell.label);
      EXPECT_EQ(content.size(), static_cast<std::size_t>(cell.last - cell.first + 1))
          << "layout cell at column " << cell.first;
      characters.replace(static_cast<std::size_t>(cell.first - 1), content.size(), content);
    }
    EXPECT_EQ(characters.size(), static_cast<std::size_t>(line.length));
    report += characters + "\r\n";
  }
  return report;
}

std::size_t line_count(const std::string& report) {
  std::size_t count = 0;
  for (std::size_t at = report.find("\r\n"); at != std::string::npos;
       at = report.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

// The case record of the worked case; the block values are set block by
// block below, as the models leave them.
WorkingStore worked_case_record(float contact_pressure, float meyer_hardness,
                                float empirical_constant) {
  WorkingStore w;
  w.QLIN = 6.0f;
  w.HFILM = 5000.0f;
  w.TBULK = 580.0f;
  w.DPEL = 0.36f;
  w.DROD = 0.42f;
  w.CLTHK = 0.024f;
  w.XHE = 1.0f;
  w.XXE = 1E-08f;  // floored by the gas mixture rule before the input block
  w.FDF = 1.0f;
  w.PCON = contact_pressure;
  w.ALPHA = 1.0f;
  w.EMFUEL = 0.8f;
  w.EMCLAD = 0.8f;
  w.EMPC = empirical_constant;
  w.HMEYER = meyer_hardness;
  w.RPEL = 40.0f;
  w.RCLAD = 20.0f;
  w.GAP = 0.006f;
  w.TCO = 617.3f;
  w.TCI = 657.4f;
  return w;
}

void set_interior(WorkingStore& w, float centre, float quarter, float half, float three_quarters) {
  w.TO = centre;
  w.T14 = quarter;
  w.T12 = half;
  w.T34 = three_quarters;
}

struct ReportFile {
  TempDir dir;
  Units units;
  ReportFile() { units.connect_unit(kReportUnit, dir.file("rodheat.out")); }
  std::string close_and_read() {
    units.close_all_units();
    return testing::read_file(dir.file("rodheat.out"));
  }
};

// Values of the worked open-gap case (Dean, Ross/Stoute and Weisman/McDonald
// worked examples); the interior temperatures of the later blocks are made
// up, only their places matter here.
TEST(ReportLayout, OpenGapCaseHasSeventySixLinesInTheirColumns) {
  ReportFile file;
  WorkingStore w = worked_case_record(0.0f, 1.0f, 1.0f);
  std::string expected;

  w.TSD = 1007.5f;
  set_interior(w, 1854.8f, 1792.5f, 1615.8f, 1344.7f);
  w.HGAPM1 = 617.9f;
  w.HGAPR = 22.61f;
  w.XKMIX = 0.1574f;
  write_dean_report(file.units, record_of(w, {}), cladding_of(w), dean_of(w));
  expected += expected_report(kHeadingLines + kInputLines, w);
  expected +=
      expected_report(title_lines(38, "****** RESULTS FOR DEANS MODEL ******") + kDeanLines, w);

  w.RPEL = 3.3333E-06f;  // converted to feet after the input block
  w.RCLAD = 1.6667E-06f;
  w.TSR = 1098.5f;
  set_interior(w, 1932.1f, 1873.0f, 1701.4f, 1437.9f);
  w.HSOLID = 0.0f;
  w.HGAS = 489.1f;
  w.HGAPM2 = 489.1f;
  w.XKMIX = 0.1611f;
  write_ross_stoute_report(file.units, w.TBULK.value(), cladding_of(w), ross_stoute_of(w));
  expected += expected_report(
      title_lines(44, "****** RESULTS FOR ROSS/STOUTE MODEL ******") + kRossStouteLines, w);

  w.TSW = 721.9f;
  set_interior(w, 1630.2f, 1566.6f, 1383.3f, 1085.0f);
  w.HGAPM3 = 3373.0f;
  w.FCON = 0.3000f;
  w.FAC = 0.7036f;
  w.XKMIX = 0.1520f;
  write_weisman_mcdonald_report(file.units, w.TBULK.value(), cladding_of(w),
                                weisman_mcdonald_of(w));
  expected += expected_report(
      title_lines(49, "****** RESULTS FOR WEISMAN/McDONALD MODEL ******") + kWeismanMcDonaldLines,
      w);

  const std::string report = file.close_and_read();
  EXPECT_EQ(report, expected);
  EXPECT_EQ(line_count(report), 76u);
}

// Values of the worked closed-gap case of the Ross/Stoute model, with a
// negative solid conductance put in to show the sign filling its field.
TEST(ReportLayout, ClosedGapCaseHasFiftyEightLinesInTheirColumns) {
  ReportFile file;
  WorkingStore w = worked_case_record(1000.0f, 100000.0f, 0.1f);
  std::string expected;

  w.TSD = 890.2f;
  set_interior(w, 1700.3f, 1640.7f, 1466.1f, 1205.5f);
  w.HGAPM1 = 11950.0f;
  w.HGAPR = 18.93f;
  w.XKMIX = 0.1523f;
  write_dean_report(file.units, record_of(w, {}), cladding_of(w), dean_of(w));
  expected += expected_report(kHeadingLines + kInputLines, w);
  expected +=
      expected_report(title_lines(38, "****** RESULTS FOR DEANS MODEL ******") + kDeanLines, w);

  w.TSR = 962.4f;
  set_interior(w, 1802.6f, 1741.0f, 1563.7f, 1298.1f);
  w.HSOLID = -239.7f;
  w.HGAS = 473.5f;
  w.HGAPM2 = 713.3f;
  w.XKMIX = 0.1556f;
  write_ross_stoute_report(file.units, w.TBULK.value(), cladding_of(w), ross_stoute_of(w));
  expected += expected_report(
      title_lines(44, "****** RESULTS FOR ROSS/STOUTE MODEL ******") + kRossStouteLines, w);

  const std::string report = file.close_and_read();
  EXPECT_EQ(report, expected);
  EXPECT_EQ(line_count(report), 58u);
  EXPECT_NE(report.find(" .7133E+03    -.2397E+03     .4735E+03\r\n"), std::string::npos);
}

// The example line of the input block, byte for byte.
TEST(ReportLayout, InputBlockValueLineOfTheExample) {
  WorkingStore w;
  w.QLIN = 6.0f;
  w.HFILM = 5000.0f;
  w.TBULK = 550.0f;
  w.DPEL = 0.37f;
  w.DROD = 0.43f;
  w.CLTHK = 0.025f;
  const std::string block = render_records(FMT_INPUT, input_values(record_of(w, {})));
  const std::size_t second_line = block.find("\r\n") + 2;
  EXPECT_EQ(block.substr(second_line, block.find("\r\n", second_line) - second_line),
            "    .6000E+01     .5000E+04     .5500E+03     .3700E+00     .4300E+00     .2500E-01");
}

}  // namespace
}  // namespace rodheat

// Case files of the scriptable interface: labelled TOML files with defaults,
// aliases, titles, units and physics, their errors naming file, line and key;
// classic decks with their end and their incomplete last case.
#include "rodheat/case_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

CaseFile read_text(const TempDir& dir, const std::string& name, const std::string& text) {
  write_file(dir.file(name), text);
  return read_case_file(dir.file(name));
}

TEST(LabelledCaseFile, CasesInheritTheDefaultsAndNameQuantitiesEitherWay) {
  const TempDir dir;
  const CaseFile file = read_text(dir, "study.toml", R"(
# a heat-rate study
[defaults]
HFILM = 6000
gap = 0.005            # report names in any case
helium_fraction = 0.9  # aliases, '_' for '-'
xenon-fraction = 0.1

[[case]]
title = "low"
heat-rate = 4

[[case]]
QLIN = 8
GAP = 0.004
interior = "integral"
radiation = "grey-body"
)");
  EXPECT_EQ(file.units, UnitSystem::us);
  ASSERT_EQ(file.cases.size(), 2u);
  const CaseInput& low = file.cases[0].input;
  EXPECT_EQ(file.cases[0].title, "low");
  EXPECT_EQ(low.QLIN, 4);
  EXPECT_EQ(low.HFILM, 6000);
  EXPECT_EQ(low.GAP, 0.005f);
  EXPECT_EQ(low.XHE, 0.9f);
  EXPECT_EQ(low.XXE, 0.1f);
  EXPECT_EQ(low.TBULK, 580);  // the reference rod where nothing is given
  EXPECT_EQ(low.physics.interior, InteriorMethod::classic);
  const CaseInput& high = file.cases[1].input;
  EXPECT_EQ(file.cases[1].title, "");
  EXPECT_EQ(high.GAP, 0.004f);
  EXPECT_EQ(high.physics.interior, InteriorMethod::integral);
  EXPECT_EQ(high.physics.radiation, RadiationForm::grey_body);
}

TEST(LabelledCaseFile, SiValuesAreConvertedToTheModelUnitsAndOthersPassUnchanged) {
  const TempDir dir;
  const CaseFile file = read_text(dir, "si.toml", R"(
units = "si"
[[case]]
QLIN = 19.685039370078740   # kW/m: 6 kW/ft
TBULK = 300                 # C: 572 F
DPEL = 9.144                # mm: 0.36 in
RPEL = 1.016                # um: 40 micro-in
HFILM = 28391.316705        # W/m2K: 5000 BTU/hr-ft2-F
PCON = 1000                 # as entered
)");
  EXPECT_EQ(file.units, UnitSystem::si);
  const CaseInput& c = file.cases.at(0).input;
  EXPECT_FLOAT_EQ(c.QLIN, 6);
  EXPECT_FLOAT_EQ(c.TBULK, 572);
  EXPECT_FLOAT_EQ(c.DPEL, 0.36f);
  EXPECT_FLOAT_EQ(c.RPEL, 40);
  EXPECT_FLOAT_EQ(c.HFILM, 5000);
  EXPECT_EQ(c.PCON, 1000);
}

TEST(LabelledCaseFile, AFileWithoutCasesIsOneCaseOfItsDefaults) {
  const TempDir dir;
  const CaseFile file = read_text(dir, "base.toml", "[defaults]\nQLIN = 9\n");
  ASSERT_EQ(file.cases.size(), 1u);
  EXPECT_EQ(file.cases[0].input.QLIN, 9);
}

struct BadFile {
  const char* text;
  const char* message;  // after "FILE:"
};

TEST(LabelledCaseFile, ErrorsNameTheFileTheLineAndTheKey) {
  const BadFile cases[] = {
      {"[[case]]\nQLIN = 6\nQLNI = 7\n", "3: QLNI: unknown quantity"},
      {"[[case]]\nQLIN = = 6\n", "2: "},
      {"[[case]]\nGAP = \"wide\"\n", "2: GAP: must be a number"},
      {"[[case]]\nISS = 0.5\n", "2: ISS: must be 0 or 1"},
      {"[[case]]\nQLIN = 6\nheat-rate = 7\n",
       "3: heat-rate: given twice (by its name and its alias)"},
      {"unit = \"si\"\n", "1: unit: unknown key (units, [defaults] or [[case]])"},
      {"units = \"imperial\"\n", "1: units: must be \"us\" or \"si\""},
      {"[[case]]\ninterior = \"exact\"\n", "2: interior: must be \"classic\" or \"integral\""},
  };
  const TempDir dir;
  for (const BadFile& bad : cases) {
    const std::string path = dir.file("bad.toml");
    write_file(path, bad.text);
    try {
      read_case_file(path);
      ADD_FAILURE() << "read: " << bad.text;
    } catch (const CaseFileError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(path + ":" + bad.message)) << error.what();
    }
  }
}

// Decimals at and beside the halfway point between two neighbouring floats,
// where a reader that rounds differently would show: a labelled file gives
// the very float the classic reader makes of the same text.
TEST(LabelledCaseFile, AValueIsTheFloatTheClassicReaderMakesOfItsText) {
  const TempDir dir;
  std::mt19937 draw(20261213);
  std::uniform_real_distribution<float> magnitude(-3, 4);
  std::vector<std::string> texts;
  for (int i = 0; i < 700; ++i) {
    const float below = std::pow(10.0f, magnitude(draw));
    const double halfway = (double(below) + double(std::nextafter(below, 2 * below))) / 2;
    for (const double value :
         {std::nextafter(halfway, 0.0), halfway, std::nextafter(halfway, 1e9)}) {
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", value);
      texts.push_back(text);
    }
    // Just above halfway, by far less than a double's spacing: the digits of
    // the exact halfway double and one more.
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.30e", halfway);
    std::string above(exact);
    above.insert(above.find('e'), "1");
    texts.push_back(above);
  }
  std::string labelled;
  std::string deck;
  for (const std::string& text : texts) {
    labelled += "[[case]]\nQLIN = " + text + "\n";
    deck += text + " 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006\n";
  }
  const CaseFile from_labelled = read_text(dir, "values.toml", labelled);
  const CaseFile from_deck = read_text(dir, "values.in", deck);
  ASSERT_EQ(from_labelled.cases.size(), texts.size());
  ASSERT_EQ(from_deck.cases.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(from_labelled.cases[i].input.QLIN, from_deck.cases[i].input.QLIN) << texts[i];
  }
}

TEST(ClassicDeck, ReadsToTheStopAnswerAndRefusesAnIncompleteCase) {
  const TempDir dir;
  const std::string one_case = "6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006\n";
  const CaseFile deck = read_text(dir, "rodheat.in", one_case + one_case + "    0.000000E+00\r\n");
  ASSERT_EQ(deck.cases.size(), 2u);
  EXPECT_EQ(deck.cases[1].input.GAP, 0.006f);

  write_file(dir.file("short.in"), one_case + "6 5000 580\n");
  try {
    read_case_file(dir.file("short.in"));
    ADD_FAILURE() << "an incomplete case was read";
  } catch (const CaseFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              dir.file("short.in") + ": case 2, value 4 (DPEL): F6501 end of file encountered");
  }
}

TEST(CaseFiles, AMissingFileIsAnErrorAndIsNotCreated) {
  const TempDir dir;
  EXPECT_THROW(read_case_file(dir.file("none.in")), CaseFileError);
  EXPECT_THROW(read_case_file(dir.file("none.toml")), CaseFileError);
  EXPECT_FALSE(file_exists(dir.file("none.in")));
}

}  // namespace
}  // namespace rodheat::testing

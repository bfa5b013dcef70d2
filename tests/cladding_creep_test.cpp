// The creep of cold-worked Zircaloy-4 by the modified Limbäck–Andersson law:
// the rates, the primary saturation and the tube's stresses against the
// worked numbers of fuel-life-equations §9 (three significant figures, so a
// relative 5E-3), the hoop creep of the sheet's tube with the primary spent
// against its -1.37E-6/h and -8.3 µm per 1000 h, and the primary transient,
// its restart, zero load and the 10-h sub-steps against closed forms.
#include "life/cladding_creep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rodheat::testing {
namespace {

constexpr double kSheetTolerance = 5E-3;  // relative: the sheet's three significant figures
constexpr double kSecondsPerHour = 3600;
// A primary restarted this long ago at the sheet tube's stress (e_s = 1.42E-6/h,
// e_sat = 1.27E-3) is spent: exp(-52 sqrt(e_s 1E5 h)) = 3.1E-9 of it is left,
// and over 10 h it adds 3.8E-15 of strain against 1.42E-5 of secondary creep,
// below 1E-9 of it.
constexpr double kSpentPrimaryHours = 1E5;
constexpr double kSpentPrimaryTolerance = 1E-9;  // relative to the 10 h of creep

void expect_near_sheet(double value, double sheet) {
  EXPECT_NEAR(value, sheet, kSheetTolerance * std::abs(sheet));
}

// The sheet's tube (§9): r_i 5.306, r_o 6.033 mm, gas 5 MPa, coolant 15.5 MPa,
// 620 K, fast flux 1E18 n/m2 s.
CreepConditions sheet_tube(double hours) {
  return {5.306E-3, 6.033E-3, 5E6, 15.5E6, 620, 1E18, hours * kSecondsPerHour};
}

// The signed effective stress of the sheet's tube: its Lamé stress, compressive.
double sheet_tube_signed_stress() {
  const CreepConditions tube = sheet_tube(0);
  return -lame_effective_stress(tube.inner_radius, tube.outer_radius, tube.inside, tube.outside);
}

// The hoop strain per effective strain of the law's rate in the sheet's tube:
// the coded 1.1547 times the Prandtl–Reuss share 1.5 (s_h - s_m)/s_e.
double sheet_tube_hoop_share() {
  const CreepConditions tube = sheet_tube(0);
  const TubeStresses s =
      thin_shell_stresses(tube.inner_radius, tube.outer_radius, tube.inside, tube.outside);
  return 1.1547 * 1.5 * (s.hoop - (s.hoop + s.axial) / 3) / s.effective;
}

// The secondary rate (1/h) of the sheet's tube conditions at a stress, no fluence.
double sheet_tube_rate(double sigma) {
  return limback_andersson_rates(std::abs(sigma), 620, 1E18, 0).total();
}

// The primary strain t hours after a change whose secondary rate is e_s.
double primary_after(double secondary_rate, double hours) {
  return primary_saturation_strain(secondary_rate) *
         (1 - std::exp(-52 * std::sqrt(secondary_rate * hours)));
}

// The sheet's worked point: 80 MPa, 620 K, 1E18 n/m2 s, without fluence
// e_th = 8.18E-7/h, e_irr = 9.21E-7/h; the primary saturates at 1.31E-3.
TEST(CladdingCreep, WorkedPointRates) {
  const CreepRates rates = limback_andersson_rates(80, 620, 1E18, 0);
  expect_near_sheet(rates.thermal, 8.18E-7);
  expect_near_sheet(rates.irradiation, 9.21E-7);
  expect_near_sheet(primary_saturation_strain(rates.total()), 1.31E-3);
}

// The worked point's sum and hardening without fluence (a_i = 650, the
// closed form) and at 1E21 n/cm2 = 1E25 n/m2 (§9: a_i = 308, 1.09E-6/h).
TEST(CladdingCreep, FluenceHardensTheThermalCreep) {
  struct Case {
    double fluence;  // n/m2
    double hardening;
    double rate;  // 1/h
  };
  for (const Case& c : std::vector<Case>{{0, 650, 1.74E-6}, {1E25, 308, 1.09E-6}}) {
    expect_near_sheet(irradiation_hardening(c.fluence), c.hardening);
    expect_near_sheet(limback_andersson_rates(80, 620, 1E18, c.fluence).total(), c.rate);
  }
}

// The sheet's tube (§9): thin shell s_h = -92.2, s_z = -51.4, s_e = 80.0 MPa;
// Lamé sig = 70.4 MPa.
TEST(CladdingCreep, SheetTubeStresses) {
  const CreepConditions tube = sheet_tube(0);
  const TubeStresses shell =
      thin_shell_stresses(tube.inner_radius, tube.outer_radius, tube.inside, tube.outside);
  expect_near_sheet(shell.hoop, -92.2);
  expect_near_sheet(shell.axial, -51.4);
  expect_near_sheet(shell.effective, 80.0);
  expect_near_sheet(-sheet_tube_signed_stress(), 70.4);
}

// The sheet's tube without primary and fluence (§9): hoop creep -1.37E-6/h,
// inner surface -8.3 µm per 1000 h. One 10-h sub-step from zero fluence (its
// rate takes the fluence at its start) with the primary spent, its restart
// 1E5 h back at the present stress; the 1000 h at the 10 h's rate, as the
// sheet's figure is. u_i = ((r_o + r_i) e_h - (r_o - r_i) e_r)/2 with
// e_r = -e_h - e_z (§7); 8.3 µm is within half its last digit.
TEST(CladdingCreep, SheetTubeSecondaryHoopCreep) {
  const double signed_stress = sheet_tube_signed_stress();
  CladdingCreep creep{.stress_at_change = signed_stress,
                      .stress_change = signed_stress,
                      .hours_since_change = kSpentPrimaryHours};
  const CreepConditions tube = sheet_tube(10);
  advance_creep(creep, tube);
  expect_near_sheet(creep.hoop_strain / 10, -1.37E-6);
  const double hoop = 100 * creep.hoop_strain;
  const double radial = -100 * (creep.hoop_strain + creep.axial_strain);
  const double displacement = ((tube.outer_radius + tube.inner_radius) * hoop -
                               (tube.outer_radius - tube.inner_radius) * radial) /
                              2;
  EXPECT_NEAR(displacement, -8.3E-6, 0.05E-6);
}

// A primary restart when the signed stress has moved by more than 5 MPa
// since the last one, from states whose primary (at the present stress) is spent: its 10 h add the
// closed form share × (e_s t ± e_sat(dsig) (1 - exp(-52 sqrt(e_s(dsig) t)))),
// + when the compression grows, - when it eases; within 5 MPa nothing restarts.
TEST(CladdingCreep, PrimaryRestartsOnAStressChange) {
  struct Case {
    const char* name;
    double stress_at_change;  // MPa, the present stress being about -70.3 MPa
    bool restarts;
    double primary_sign;
  };
  const double stress = sheet_tube_signed_stress();
  const double hours = 10;
  for (const Case& c : std::vector<Case>{{"loaded from none", 0, true, 1},
                                         {"compressed by about 20 MPa more", -50, true, 1},
                                         {"eased by about 20 MPa", -90, true, -1},
                                         {"moved by 4.3 MPa", -66, false, 0}}) {
    CladdingCreep creep{.stress_at_change = c.stress_at_change,
                        .stress_change = stress,
                        .hours_since_change = kSpentPrimaryHours};
    advance_creep(creep, sheet_tube(hours));
    const double change = stress - c.stress_at_change;
    const double primary = c.primary_sign * primary_after(sheet_tube_rate(change), hours);
    const double expected_hoop =
        sheet_tube_hoop_share() * (sheet_tube_rate(stress) * hours + primary);
    const double tolerance = kSpentPrimaryTolerance * std::abs(expected_hoop);
    EXPECT_NEAR(creep.hoop_strain, expected_hoop, tolerance) << c.name;
    EXPECT_NEAR(creep.primary, primary, tolerance) << c.name;
    EXPECT_DOUBLE_EQ(creep.hours_since_change, c.restarts ? hours : kSpentPrimaryHours + hours)
        << c.name;
    EXPECT_DOUBLE_EQ(creep.stress_change, c.restarts ? change : stress) << c.name;
  }
}

// No primary strain before 0.1 h after a restart, then all of it since.
TEST(CladdingCreep, NoPrimaryBeforeATenthOfAnHour) {
  CladdingCreep creep;
  advance_creep(creep, sheet_tube(0.05));
  EXPECT_EQ(creep.primary, 0);
  advance_creep(creep, sheet_tube(0.15));
  // The second step's rate takes the fluence of the first.
  const double rate =
      limback_andersson_rates(-sheet_tube_signed_stress(), 620, 1E18, 1E18 * 0.05 * kSecondsPerHour)
          .total();
  EXPECT_DOUBLE_EQ(creep.primary, primary_after(rate, 0.2));
}

// Without pressures the tube carries no stress: no strain, and no division
// by its zero effective stress; the fluence still grows.
TEST(CladdingCreep, ZeroLoadGivesNoStrain) {
  CreepConditions unloaded = sheet_tube(100);
  unloaded.inside = unloaded.outside = 0;
  CladdingCreep creep;
  advance_creep(creep, unloaded);
  EXPECT_EQ(creep.hoop_strain, 0);
  EXPECT_EQ(creep.axial_strain, 0);
  EXPECT_EQ(creep.primary, 0);
  EXPECT_DOUBLE_EQ(creep.fluence, 1E18 * 100 * kSecondsPerHour);
}

// A step is cut into 10-h sub-steps and a remainder: one long step equals
// the same sub-steps taken as steps, to rounding.
TEST(CladdingCreep, StepsAreCutIntoTenHourSubSteps) {
  struct Case {
    double step_hours;
    std::vector<double> sub_step_hours;
  };
  const std::vector<double> ten_tens(10, 10);
  std::vector<double> ten_tens_and_five = ten_tens;
  ten_tens_and_five.push_back(5);
  for (const Case& c : std::vector<Case>{{100, ten_tens}, {105, ten_tens_and_five}}) {
    CladdingCreep whole;
    advance_creep(whole, sheet_tube(c.step_hours));
    CladdingCreep stepped;
    for (const double hours : c.sub_step_hours) advance_creep(stepped, sheet_tube(hours));
    EXPECT_DOUBLE_EQ(whole.hoop_strain, stepped.hoop_strain) << c.step_hours;
    EXPECT_DOUBLE_EQ(whole.axial_strain, stepped.axial_strain) << c.step_hours;
    EXPECT_DOUBLE_EQ(whole.fluence, stepped.fluence) << c.step_hours;
    EXPECT_DOUBLE_EQ(whole.primary, stepped.primary) << c.step_hours;
    EXPECT_DOUBLE_EQ(whole.hours_since_change, stepped.hours_since_change) << c.step_hours;
  }
}

}  // namespace
}  // namespace rodheat::testing

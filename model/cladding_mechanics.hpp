// The Zircaloy cladding as a thin elastic shell under the gap gas and the
// coolant pressures, and pushed outwards by a pellet in contact, with the
// material properties that sets: elastic modulus, Meyer hardness, and the
// yield stress of irradiated Zircaloy. SI units and plain double arithmetic:
// temperatures in K, lengths in m or any one unit, pressures and stresses in Pa.
#pragma once

namespace rodheat {

// Zircaloy's elastic modulus (Pa) at T (K), alpha phase, no oxygen, cold
// work or fluence correction (FRAPCON-4 matpro/Zirconium.f90, celmod;
// fuel-at-burnup sheet, section 4): E = 1.088E11 - 5.475E7 T.
double zircaloy_elastic_modulus(double T);

// Zircaloy's Meyer hardness (Pa) at T (K) (FRAPCON-4 matpro/Zirconium.f90,
// cmhard; fuel-at-burnup sheet, section 5).
double zircaloy_meyer_hardness(double T);

// The true yield stress (Pa) of irradiated Zircaloy-4 at T (K), to 1090 K.
double irradiated_zircaloy_yield_stress(double T);

// The cladding's wall: inner and outer radius.
struct CladdingWall {
  double inner;
  double outer;
  double thickness() const { return outer - inner; }
  double mean() const { return (inner + outer) / 2; }
};

// The thin shell's hoop stress under the gas pressure inside and the
// coolant's outside: sigma = (P_gas r_i - P_cool r_o) / t.
double hoop_stress(const CladdingWall& wall, double gas, double coolant);

// The inner radius's elastic change under a hoop stress: r_m sigma / E.
double elastic_displacement(const CladdingWall& wall, double stress, double modulus);

// The pellet, taken as rigid, pushing the cladding outwards by an
// interference (the closed mechanical gap, radial): the hoop stress grows by
// E delta / r_m, and the contact pressure balances it (FRAPCON-4
// frap/Deformation.f90, couple; fuel-at-burnup sheet, section 3),
//   P_c = (t sigma + r_o P_cool) / r_i,
// which is the gas pressure at the onset of contact.
struct Contact {
  double stress;    // hoop stress, Pa
  double pressure;  // contact pressure, Pa
};
Contact contact(const CladdingWall& wall, double gas, double coolant, double interference,
                double modulus);

}  // namespace rodheat

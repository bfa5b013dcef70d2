// The conversions between the model's English units and SI that the opt-in
// mechanics and conductances use, each with its units.
#pragma once

namespace rodheat {

inline constexpr double kPascalPerPsi = 6894.757293168;        // Pa per psi
inline constexpr double kWattPerBtuConductance = 5.678263341;  // W/m2K per BTU/hr-ft2-F
inline constexpr double kKilogramPerCm2PerPsi = 0.0703069578;  // kg/cm2 per psi
inline constexpr double kMetrePerMicroInch = 2.54E-8;          // m per micro-inch
inline constexpr double kKelvinOfCelsius = 273.15;             // K at 0 C
inline constexpr double kMetrePerInch = 0.0254;                // m per in
inline constexpr double kMetrePerFoot = 0.3048;                // m per ft
inline constexpr double kWattPerKilowatt = 1000;               // W per kW
inline constexpr double kSecondsPerDay = 86400;                // s per day
inline constexpr double kSecondsPerHour = 3600;                // s per hour

}  // namespace rodheat

// Opt-in physics of a case. The classic choices are the model of the classic
// console and the default everywhere; the others are corrected forms that a
// case selects explicitly.
#pragma once

namespace rodheat {

// How the pellet interior temperatures are found.
enum class InteriorMethod {
  classic,   // conductivity at the mean of the centre and point temperatures
  integral,  // exact conductivity integral of KFUEL between point and centre
};

// How the Dean model's radiation conductance is formed.
enum class RadiationForm {
  classic,    // SIGMA times (1/EMCLAD + 1/EMFUEL - 1)
  grey_body,  // grey-body exchange between long coaxial cylinders
};

struct PhysicsOptions {
  InteriorMethod interior = InteriorMethod::classic;
  RadiationForm radiation = RadiationForm::classic;
};

}  // namespace rodheat

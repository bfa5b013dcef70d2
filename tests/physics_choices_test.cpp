// The physics options by position: every choice a face offers sets the very
// option the commands' and case files' own names set.
#include <gtest/gtest.h>

#include "rodheat/quantities.hpp"

namespace rodheat {
namespace {

TEST(PhysicsChoices, EachChoiceSetsItsOptionAndReadsBack) {
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    const auto choices = physics_choices(option);
    EXPECT_EQ(physics_choice(PhysicsOptions{}, option), choices[0]) << "classic first";
    PhysicsOptions physics;
    ASSERT_TRUE(set_physics_choice(physics, option, choices[1]));
    EXPECT_EQ(physics_choice(physics, option), choices[1]);
    for (std::size_t other = 0; other < kPhysicsOptionCount; ++other) {
      if (other != option) {
        EXPECT_EQ(physics_choice(physics, other), physics_choices(other)[0]);
      }
    }
  }
}

TEST(PhysicsChoices, TheModernPresetReadsAsItsSingleOptions) {
  const PhysicsOptions modern = *parse_physics_preset("modern", 0);
  const char* expected[] = {"integral", "grey-body", "nfi", "matpro",
                            "brokaw",   "classic",   "hot", "classic"};
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    EXPECT_EQ(physics_choice(modern, option), expected[option]) << kPhysicsOptions[option].name;
  }
}

TEST(PhysicsChoices, ANameThatIsNoChoiceSetsNothing) {
  PhysicsOptions physics;
  EXPECT_FALSE(set_physics_choice(physics, 2, "matpro"));
  EXPECT_FALSE(set_physics_choice(physics, 0, ""));
  EXPECT_EQ(physics_choice(physics, 2), "classic");
  EXPECT_TRUE(set_physics_choice(physics, 1, "GREY_BODY"));
  EXPECT_EQ(physics.radiation, RadiationForm::grey_body);
}

}  // namespace
}  // namespace rodheat

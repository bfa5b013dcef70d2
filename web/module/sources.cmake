# The sources of the model and of the library's solve, input checks and
# quantities: what the page needs, without file, thread or parser code.
# ROOT is the source tree's top.
file(GLOB RODHEAT_SOLVE_SOURCES CONFIGURE_DEPENDS ${ROOT}/model/*.cpp)
list(APPEND RODHEAT_SOLVE_SOURCES
  ${ROOT}/errors/floating_point.cpp
  ${ROOT}/errors/stored_value_faults.cpp
  ${ROOT}/errors/run_end.cpp
  ${ROOT}/library/solve.cpp
  ${ROOT}/library/pellet_outputs.cpp
  ${ROOT}/library/input_checks.cpp
  ${ROOT}/library/usual_ranges.cpp
  ${ROOT}/library/quantities.cpp
  ${ROOT}/library/case_lines.cpp)

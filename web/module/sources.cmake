# The sources of the model and of the library's solve, input checks,
# quantities, whole rod, a rod's life and uncertainty studies: what the page
# needs, without file or parser code (without threads the library's team runs its members
# one after another). ROOT is the source tree's top.
file(GLOB RODHEAT_SOLVE_SOURCES CONFIGURE_DEPENDS ${ROOT}/model/*.cpp)
list(APPEND RODHEAT_SOLVE_SOURCES
  ${ROOT}/errors/floating_point.cpp
  ${ROOT}/errors/stored_value_faults.cpp
  ${ROOT}/errors/run_end.cpp
  ${ROOT}/library/solve.cpp
  ${ROOT}/library/pellet_outputs.cpp
  ${ROOT}/library/input_checks.cpp
  ${ROOT}/library/result_checks.cpp
  ${ROOT}/library/value_text.cpp
  ${ROOT}/library/pellet_at_burnup_warnings.cpp
  ${ROOT}/library/unused_fuel_inputs.cpp
  ${ROOT}/library/usual_ranges.cpp
  ${ROOT}/library/quantities.cpp
  ${ROOT}/library/decimal_text.cpp
  ${ROOT}/library/physics_choices.cpp
  ${ROOT}/library/case_lines.cpp
  ${ROOT}/library/thread_team.cpp
  ${ROOT}/library/parallel.cpp
  ${ROOT}/library/rod.cpp
  ${ROOT}/library/rod_checks.cpp
  ${ROOT}/library/rod_quantities.cpp
  ${ROOT}/library/rod_shape.cpp
  ${ROOT}/library/rod_warnings.cpp
  ${ROOT}/library/rod_rows.cpp
  ${ROOT}/library/uncertainty_study.cpp
  ${ROOT}/library/spread_distributions.cpp
  ${ROOT}/library/unit_samples.cpp
  ${ROOT}/library/sample_statistics.cpp
  ${ROOT}/library/sobol_indices.cpp
  ${ROOT}/library/random_streams.cpp
  ${ROOT}/library/table_size.cpp
  ${ROOT}/life/cladding_creep.cpp
  ${ROOT}/life/forsberg_massih.cpp
  ${ROOT}/life/free_volume.cpp
  ${ROOT}/life/life_checks.cpp
  ${ROOT}/life/life_quantities.cpp
  ${ROOT}/life/life_run.cpp
  ${ROOT}/life/life_warnings.cpp
  ${ROOT}/life/rod_gas.cpp
  ${ROOT}/life/slice_release.cpp
  ${ROOT}/life/step_cases.cpp)

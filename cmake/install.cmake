# `cmake --install`: the program and its manual page, and the library for
# other programs: the public headers, the static libraries, a CMake package
# (find_package(rodheat CONFIG) gives rodheat::rodheat) and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS rodheat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES rodheat.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set_target_properties(rodheat_library PROPERTIES EXPORT_NAME rodheat OUTPUT_NAME rodheat)
# Libraries built instrumented need the sanitizer runtimes in every program
# that links them.
set(RODHEAT_PC_SANITIZE_LIBS "")
if(RODHEAT_SANITIZE)
  target_link_options(rodheat_library INTERFACE -fsanitize=address,undefined)
  set(RODHEAT_PC_SANITIZE_LIBS " -fsanitize=address,undefined")
endif()
set_target_properties(rodheat_model PROPERTIES EXPORT_NAME model)
set_target_properties(rodheat_records PROPERTIES EXPORT_NAME records)
install(TARGETS rodheat_library rodheat_model rodheat_records EXPORT rodheatTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/rodheat DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING
  PATTERN "*.hpp")
install(FILES ${PROJECT_BINARY_DIR}/include/rodheat/version.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rodheat)

set(RODHEAT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rodheat)
install(EXPORT rodheatTargets NAMESPACE rodheat:: DESTINATION ${RODHEAT_CMAKE_DIR})
configure_package_config_file(cmake/rodheatConfig.cmake.in
  ${PROJECT_BINARY_DIR}/rodheatConfig.cmake INSTALL_DESTINATION ${RODHEAT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/rodheatConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/rodheatConfig.cmake
  ${PROJECT_BINARY_DIR}/rodheatConfigVersion.cmake DESTINATION ${RODHEAT_CMAKE_DIR})

configure_file(cmake/rodheat.pc.in ${PROJECT_BINARY_DIR}/rodheat.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/rodheat.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

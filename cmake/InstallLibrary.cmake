# The library's install, in the component "pokolib":
#   P/include/pokolib/el/..., P/include/pokolib/platform/...   the headers
#   P/lib/libpokolib.a                                          the static library
#   P/lib/cmake/pokolib/                                        the CMake package
#   P/lib/pkgconfig/pokolib.pc                                  the pkg-config file
# Another CMake project then takes it with find_package(pokolib CONFIG
# REQUIRED) and links pokolib::pokolib, which carries the libraries it
# needs. With the game built too, a plain install lays out only the game;
# `cmake --install BUILD --component pokolib` lays out the library.
include(CMakePackageConfigHelpers)
set(POKOLIB_VERSION 1.0.0)
if(POKO_GAME)
  set(library_only EXCLUDE_FROM_ALL)
else()
  set(library_only)
endif()

install(TARGETS pokolib EXPORT pokolibTargets
  ARCHIVE DESTINATION lib COMPONENT pokolib ${library_only})
# The headers keep their folders, so a program includes them as the
# library's own code does ("el/draw/el_draw.h").
install(DIRECTORY ${PROJECT_SOURCE_DIR}/el ${PROJECT_SOURCE_DIR}/platform
  DESTINATION include/pokolib COMPONENT pokolib ${library_only}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT pokolibTargets NAMESPACE pokolib:: DESTINATION lib/cmake/pokolib
  COMPONENT pokolib ${library_only})

set(package_dir ${PROJECT_BINARY_DIR}/pokolib-package)
# The system libraries of POKO_LIBRARY_MODULES, for the package to find
# (PREFIX:module items) and for the pkg-config file to require (modules).
string(REPLACE ";" " " POKOLIB_MODULE_ITEMS "${POKO_LIBRARY_MODULES}")
string(REGEX REPLACE "[A-Z0-9_]+:" "" POKOLIB_REQUIRES "${POKOLIB_MODULE_ITEMS}")
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/pokolibConfig.cmake.in
  ${package_dir}/pokolibConfig.cmake INSTALL_DESTINATION lib/cmake/pokolib)
write_basic_package_version_file(${package_dir}/pokolibConfigVersion.cmake
  VERSION ${POKOLIB_VERSION} COMPATIBILITY SameMajorVersion)
configure_file(${PROJECT_SOURCE_DIR}/cmake/pokolib.pc.in ${package_dir}/pokolib.pc @ONLY)
install(FILES ${package_dir}/pokolibConfig.cmake ${package_dir}/pokolibConfigVersion.cmake
  DESTINATION lib/cmake/pokolib COMPONENT pokolib ${library_only})
install(FILES ${package_dir}/pokolib.pc DESTINATION lib/pkgconfig COMPONENT pokolib ${library_only})

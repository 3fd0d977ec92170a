set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(TARNVALE_ASSETS ${CMAKE_BINARY_DIR}/assets)

set(TARNVALE_OPTIMISE "-O2" CACHE STRING "Optimisation flag")
set(TARNVALE_SANITIZE "" CACHE STRING "Comma-separated sanitizers")
option(TARNVALE_FUZZ "Build the libFuzzer targets" OFF)

# The server computes prices and powers in single precision, so multiplies and adds must not be fused.
add_compile_options(${TARNVALE_OPTIMISE} -g1 -pthread -ffp-contract=off -Wall -Wextra -Werror
                    -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these falsely inside std::string, std::vector and std::optional when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
else()
  # g++ is the reference compiler; these are clang's additions to the same warning groups.
  add_compile_options(-Wno-unused-private-field -Wno-overloaded-virtual -Wno-mismatched-tags -Wno-unused-const-variable
                      -Wno-inconsistent-missing-override -Wno-unused-lambda-capture -Wno-deprecated-declarations)
endif()

if(TARNVALE_SANITIZE)
  add_compile_options(-fsanitize=${TARNVALE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TARNVALE_SANITIZE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the source tree, so that several checkouts share one cache.
# clang's precompiled header names the checkout it was made in, and must not be shared.
find_program(CCACHE ccache)
if(CCACHE AND (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_DISABLE_PRECOMPILE_HEADERS))
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

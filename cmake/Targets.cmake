# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h precompiled_headers REGEX "^#include")
list(TRANSFORM precompiled_headers REPLACE "#include " "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# Gives a target every source file below FOLDERS, less those whose path matches EXCEPT.
# OWN_FLAGS marks a target whose compiler flags rule out the shared precompiled header.
function(tarnvale_sources target)
  cmake_parse_arguments(ARG "OWN_FLAGS" "EXCEPT" "FOLDERS;LINK" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  if(ARG_OWN_FLAGS)
    target_precompile_headers(${target} PRIVATE ${precompiled_headers})
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()

function(tarnvale_library target)
  add_library(${target} STATIC)
  tarnvale_sources(${target} ${ARGN})
endfunction()

# A program is its main file and the libraries it names.
function(tarnvale_program target main)
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

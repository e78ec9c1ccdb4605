# Compiler settings, and the two ways in which a folder becomes a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings one cache serves every checkout, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Tables name only the fields that differ from their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)
include_directories(${CMAKE_SOURCE_DIR})

if(VELUNIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  set(VELUNIA_HOT_CODE -O1)
else()
  # A frame's time is spent in the engine and a bake's in the baker. The rest is built for compile time.
  add_compile_options(-Og)
  set(VELUNIA_HOT_CODE -O2)
endif()

set(VELUNIA_COMMON_HEADERS <algorithm> <any> <array> <cmath> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector>)

# A library of every source under a folder, other than a program's main.cpp.
function(velunia_library name folder)
  cmake_parse_arguments(ARG "OBJECT" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_precompile_headers(${name} PRIVATE ${VELUNIA_COMMON_HEADERS})
endfunction()

# A GoogleTest program of every source under some folders. CTest runs each test in a process of its own.
function(velunia_tests name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE ${VELUNIA_COMMON_HEADERS} <filesystem> <gmock/gmock.h>)
  target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

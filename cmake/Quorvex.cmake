# Shared build settings and helpers for every target of the project.

set(QUORVEX_WARNINGS -Wall -Wextra -Wpedantic)
# Every product and sum is rounded to single precision on its own, as the
# game's arithmetic expects: no fused multiply-add, which would skip a
# rounding on processors that have it (every phone) and move results across
# thresholds such as the 20-pixel tap limit.
add_compile_options(-ffp-contract=off)
set(QUORVEX_SOURCE_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content")

# quorvex_library(NAME SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library per folder; include paths are rooted at the project root,
# so headers are included as "engine/core/GameObject.h".
function(quorvex_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${QUORVEX_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
endfunction()

# quorvex_test(NAME LABEL label SOURCES ... DEPS ...)
# One GoogleTest executable, registered with CTest under its label
# (unit, scene, interop, render, fuzz).
function(quorvex_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a test folder whose files are still to come
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QUORVEX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QUORVEX_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    QUORVEX_SOURCE_CONTENT_DIR="${QUORVEX_SOURCE_CONTENT_DIR}"
    QUORVEX_CONTENT_DIR="${QUORVEX_CONTENT_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT ${ARG_TIMEOUT})
endfunction()

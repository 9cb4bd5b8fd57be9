# Registers a test executable with ctest one test per suite: each ctest test
# runs the suite's cases in one process. A process costs far more to start
# (loading Qt, the application object, the resources) than most cases take
# to run, so one process per case spent most of the run starting programs.
# The cases still each get a fresh config directory and environment
# (tests/support/TestMain.cpp); gtest's output names the case that failed.
#
# The suites are listed when ctest starts (as gtest_discover_tests does in
# PRE_TEST mode), anew whenever the executable is newer than the list.

set(HX5_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# hx5_add_test_suites(<target> WORKING_DIRECTORY <dir> PROPERTIES <prop> <value>...)
function(hx5_add_test_suites target)
  cmake_parse_arguments(arg "" "WORKING_DIRECTORY" "PROPERTIES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${base}.cmake\" OR\n"
    "     NOT \"${base}.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${base}.cmake\" IS_NEWER_THAN \"${HX5_GTEST_SUITES_SCRIPT}\")\n"
    "    include(\"${HX5_GTEST_SUITES_SCRIPT}\")\n"
    "    hx5_write_suite_tests([==[$<TARGET_FILE:${target}>]==] [==[${arg_WORKING_DIRECTORY}]==]\n"
    "                          [==[${base}.cmake]==] [==[${arg_PROPERTIES}]==])\n"
    "  endif()\n"
    "  include(\"${base}.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# The suites of `gtest_list_tests` output in order, with their case counts:
# "Suite" lines end in a dot, case lines are indented; parameterised cases
# carry a "# GetParam() = ..." note, which names no suite.
function(hx5_list_suites executable dir out_suites)
  execute_process(COMMAND "${executable}" --gtest_list_tests
                  WORKING_DIRECTORY "${dir}" TIMEOUT 30
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${executable} --gtest_list_tests failed (${result}):\n${listing}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" heads "${listing}")
  set(suites)
  foreach(head IN LISTS heads)
    string(STRIP "${head}" head)
    string(REGEX REPLACE "\\.( +#.*)?$" "" suite "${head}")
    list(APPEND suites "${suite}")
  endforeach()
  set(${out_suites} ${suites} PARENT_SCOPE)
endfunction()

function(hx5_write_suite_tests executable dir file properties)
  hx5_list_suites("${executable}" "${dir}" suites)
  set(script "")
  foreach(suite IN LISTS suites)
    string(APPEND script
      "add_test([==[${suite}]==] [==[${executable}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${dir}]==]")
    foreach(item IN LISTS properties)
      string(APPEND script " [==[${item}]==]")
    endforeach()
    string(APPEND script ")\n")
  endforeach()
  file(WRITE "${file}" "${script}")
endfunction()

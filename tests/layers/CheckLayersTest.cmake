# The include-direction check (cmake/CheckLayers.cmake) against a copy of the
# tree: it passes on the tree as it stands and fails on each include planted
# below, naming the file and the include.
#   cmake -DHX5_SOURCE_DIR=<root> -DHX5_WORK_DIR=<scratch> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.24)
set(copy ${HX5_WORK_DIR}/tree)
file(REMOVE_RECURSE ${copy})
file(GLOB entries RELATIVE ${HX5_SOURCE_DIR} ${HX5_SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${HX5_SOURCE_DIR}/${entry} AND NOT entry MATCHES "^(build.*|\\..*)$")
    file(COPY ${HX5_SOURCE_DIR}/${entry} DESTINATION ${copy}
         FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp" PATTERN "*.cmake")
  endif()
endforeach()

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DHX5_LAYER_ROOT=${copy}
                          -P ${copy}/cmake/CheckLayers.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failed FALSE)
run_check(result text)
if(NOT result EQUAL 0)
  message(SEND_ERROR "The check refuses the tree itself:\n${text}")
  set(failed TRUE)
endif()

# Each row: the planted file, its include line, what the report must say.
set(rows
  "ladder/PlantedModel.cpp|#include \"CLADView.h\"|ladder/PlantedModel.cpp (ladder_model) includes ladder/CLADView.h (ladder)"
  "ladder/PlantedModel.cpp|#include <app/CMainFrame.h>|ladder/PlantedModel.cpp (ladder_model) includes app/CMainFrame.h (app)"
  "ladder/PlantedModel.cpp|#include \"../app/CHX5Doc.h\"|ladder/PlantedModel.cpp includes ../app/CHX5Doc.h: `..` is not allowed"
  "tests/ladder_model/PlantedTest.cpp|#include \"app/CHX5Doc.h\"|tests/ladder_model/PlantedTest.cpp (ladder_model) includes app/CHX5Doc.h (app)"
  "tests/ladder_model/PlantedTest.cpp|#include \"tests/support/StationToolFixture.h\"|tests/ladder_model/PlantedTest.cpp (ladder_model) includes tests/support/StationToolFixture.h (app)"
  "panel/PlantedPage.cpp|#include \"fbd/CFBDProgram.h\"|panel/PlantedPage.cpp (panel_model) includes fbd/CFBDProgram.h (fbd_model)"
  "panel/PlantedPage.cpp|#include \"platform/CWnd.h\"|panel/PlantedPage.cpp (panel_model) includes platform/CWnd.h (platform)"
  "panel/BlockPages_Planted.cpp|#include \"ladder/CoilRecords.h\"|panel/BlockPages_Planted.cpp (panel_model) includes ladder/CoilRecords.h (ladder_model)"
  "panel/CLadderPanel_Planted.cpp|#include \"ladder/CLadderProgram.h\"|panel/CLadderPanel_Planted.cpp (panel_model) includes ladder/CLadderProgram.h (ladder_model)"
  "bench/PlantedBench.cpp|#include \"../ladder/CLadderProgram.h\"|bench/PlantedBench.cpp includes ../ladder/CLadderProgram.h: `..` is not allowed")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 planted)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  file(WRITE ${copy}/${planted} "${line}\n")
  run_check(result text)
  file(REMOVE ${copy}/${planted})
  string(FIND "${text}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "Planted `${line}` in ${planted}: expected a failure naming\n  ${expected}\ngot (${result}):\n${text}")
    set(failed TRUE)
  endif()
endforeach()
file(REMOVE_RECURSE ${copy})
if(failed)
  message(FATAL_ERROR "The layer check let a planted include through")
endif()
message(STATUS "The layer check passes the tree and refuses every planted include")

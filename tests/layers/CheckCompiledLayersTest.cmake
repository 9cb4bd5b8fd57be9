# The layer check of what the compiler read (cmake/CheckCompiledLayers.cmake):
# it passes the build as it stands, and on a small project of planted
# sources, built with Ninja in a scratch folder, it names each object that
# read a header above its layer, the header and the include chain. The
# planted lines are those the include check before the build could misread:
# continued lines, a comment's end spliced, a NUL byte.
#   cmake -DHX5_SOURCE_DIR=<root> -DHX5_BUILD_DIR=<build> -DHX5_WORK_DIR=<scratch>
#         -DHX5_NINJA=<ninja> -DHX5_CXX=<compiler> -P CheckCompiledLayersTest.cmake
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/WritePlanted.cmake)
set(failed FALSE)

function(run_check root build out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DHX5_LAYER_ROOT=${root} -DHX5_BUILD_DIR=${build}
                          -DHX5_NINJA=${HX5_NINJA} -P ${root}/cmake/CheckCompiledLayers.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(${HX5_SOURCE_DIR} ${HX5_BUILD_DIR} result text)
if(NOT result EQUAL 0)
  message(SEND_ERROR "The check refuses the build itself:\n${text}")
  set(failed TRUE)
endif()

# The small project: the real layer definitions and check, stand-ins for the
# headers the planted sources read, and the planted sources, each an object
# of one library.
set(tree ${HX5_WORK_DIR}/tree)
file(REMOVE_RECURSE ${HX5_WORK_DIR})
foreach(name Layers LayerOrder CheckCompiledLayers)
  configure_file(${HX5_SOURCE_DIR}/cmake/${name}.cmake ${tree}/cmake/${name}.cmake COPYONLY)
endforeach()
foreach(stand_in ladder/CLadderProgram.h fbd/CFBDProgram.h link/CProgramBase.h)
  file(WRITE ${tree}/${stand_in} "// stand-in\n")
endforeach()
file(WRITE ${tree}/app/CMainFrame.h "#include \"app/CHX5Doc.h\"\n")
file(WRITE ${tree}/app/CHX5Doc.h "// stand-in\n")
file(WRITE ${tree}/ladder/PlantedBridge.h "#include \"link/CProgramBase.h\"\n#include \"app/CMainFrame.h\"\n")

set(include_app "#include \"app/CMainFrame.h\"")
set(include_fbd "#include \"fbd/CFBDProgram.h\"")
set(include_ladder "#include \"ladder/CLadderProgram.h\"")
# Each planted source as <file> <text>; a <NUL> is written as a NUL byte.
set(planted_sources
  ladder/PlantedLoneBackslash.cpp "\\\n${include_app}"
  ladder/PlantedBlankBackslash.cpp "   \\\n${include_app}"
  ladder/PlantedCommentBackslash.cpp "/* why */ \\\n${include_app}"
  ladder/PlantedSplicedComment.cpp "/* why *\\\n/ ${include_app}"
  ladder/PlantedNul.cpp "// why <NUL>\n${include_app}"
  ladder/PlantedChain.cpp "#include \"ladder/PlantedBridge.h\""
  panel/PlantedPage.cpp "${include_fbd}"
  panel/FbdPanelStation_Planted.cpp "${include_fbd}\n${include_ladder}"
  panel_fbd/PlantedPage.cpp "${include_fbd}"
  panel_fbd/FbdPanelStation.cpp "${include_fbd}"
  panel_fbd/FbdPanelStation_Planted.cpp "${include_fbd}"
  panel_ladder/LadderPanelStation.cpp "${include_ladder}\n${include_fbd}")
set(sources)
set(rest ${planted_sources})
while(rest)
  list(POP_FRONT rest file content)
  write_planted(${tree}/${file} "${content}")
  list(APPEND sources ${file})
endwhile()
file(WRITE ${tree}/CMakeLists.txt "cmake_minimum_required(VERSION 3.24)
project(planted CXX)
add_library(planted OBJECT ${sources})
target_include_directories(planted PRIVATE \${CMAKE_SOURCE_DIR})
")
set(build ${HX5_WORK_DIR}/build)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${build} -G Ninja
                        -DCMAKE_MAKE_PROGRAM=${HX5_NINJA} -DCMAKE_CXX_COMPILER=${HX5_CXX}
                COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
# Before the build the log holds nothing to judge: the check fails rather
# than pass it.
run_check(${tree} ${build} result report)
# The error box rewraps the message where the paths make it long.
string(REGEX REPLACE "[ \n]+" " " flat "${report}")
if(result EQUAL 0 OR NOT flat MATCHES "holds no object of the layers")
  message(SEND_ERROR "The check passed a build without objects:\n${report}")
  set(failed TRUE)
endif()
execute_process(COMMAND ${HX5_NINJA} -C ${build} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)

# expect_reads(<report> <text>): the report names what it should, read
# with each run of white space as one space (the error box rewraps it).
function(expect_reads report text)
  string(REGEX REPLACE "[ \n]+" " " report "${report}")
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  string(FIND "${report}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "Expected the check to name\n  ${text}\ngot:\n${report}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()
function(expect_no_reads report text)
  string(REGEX REPLACE "[ \n]+" " " report "${report}")
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  string(FIND "${report}" "${text}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "Expected the check not to name\n  ${text}\ngot:\n${report}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

set(objects CMakeFiles/planted.dir)
run_check(${tree} ${build} result report)
if(result EQUAL 0)
  message(SEND_ERROR "The check let the planted reads through:\n${report}")
  set(failed TRUE)
endif()
# Each line the include check once misread is read by the compiler.
foreach(name LoneBackslash BlankBackslash CommentBackslash SplicedComment Nul)
  expect_reads("${report}"
    "${objects}/ladder/Planted${name}.cpp.o (ladder_model) read app/CMainFrame.h (app)\n    through ladder/Planted${name}.cpp > app/CMainFrame.h\n")
endforeach()
# The chain runs to where the includes cross the line; what is read
# behind that is counted.
expect_reads("${report}" "${objects}/ladder/PlantedChain.cpp.o (ladder_model) read app/CMainFrame.h (app)
    through ladder/PlantedChain.cpp > ladder/PlantedBridge.h > app/CMainFrame.h
    and 1 more headers against the layers behind these")
expect_no_reads("${report}" "read app/CHX5Doc.h")
# A panel page reads no program class, panel/ has no adapter, and an adapter
# reads its own kind's program only.
expect_reads("${report}" "${objects}/panel/PlantedPage.cpp.o (panel_model) read fbd/CFBDProgram.h (fbd_model)")
expect_reads("${report}" "${objects}/panel/FbdPanelStation_Planted.cpp.o (panel_model) read fbd/CFBDProgram.h (fbd_model)")
expect_reads("${report}" "${objects}/panel_fbd/PlantedPage.cpp.o (panel_fbd_model) read fbd/CFBDProgram.h (fbd_model)")
expect_reads("${report}" "${objects}/panel_ladder/LadderPanelStation.cpp.o (panel_ladder_model) read fbd/CFBDProgram.h (fbd_model)")
expect_no_reads("${report}" "panel_fbd/FbdPanelStation.cpp.o")
# The adapter is one file: a split file beside it reads no program class.
expect_reads("${report}" "${objects}/panel_fbd/FbdPanelStation_Planted.cpp.o (panel_fbd_model) read fbd/CFBDProgram.h (fbd_model)")
expect_no_reads("${report}" "read ladder/CLadderProgram.h (ladder_model)\n    through panel_ladder/")

if(NOT failed)
file(REMOVE_RECURSE ${HX5_WORK_DIR})
endif()
if(failed)
  message(FATAL_ERROR "The check of what the compiler read let a planted read through")
endif()
message(STATUS "The check of what the compiler read passes the build and names every planted read")

# The layer check (cmake/CheckLayers.cmake): it passes the tree as it stands,
# and on a small tree of stand-in files it refuses each planted include or
# link line, naming it. The build's own link check (cmake/LayerOrder.cmake)
# refuses a planted link on real targets of a small project.
#   cmake -DHX5_SOURCE_DIR=<root> -DHX5_WORK_DIR=<scratch> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/WritePlanted.cmake)
set(failed FALSE)

function(run_check root out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DHX5_LAYER_ROOT=${root}
                          -P ${root}/cmake/CheckLayers.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(${HX5_SOURCE_DIR} result text)
if(NOT result EQUAL 0)
  message(SEND_ERROR "The check refuses the tree itself:\n${text}")
  set(failed TRUE)
endif()

# The small tree: the real layer definitions and check, and empty stand-ins
# for the files the planted lines name.
set(tree ${HX5_WORK_DIR}/tree)
file(REMOVE_RECURSE ${HX5_WORK_DIR})
foreach(name Layers LayerOrder CheckLayers)
  configure_file(${HX5_SOURCE_DIR}/cmake/${name}.cmake ${tree}/cmake/${name}.cmake COPYONLY)
endforeach()
foreach(stand_in ladder/CLADView.h ladder/CLadderProgram.h ladder/CoilRecords.h app/CMainFrame.h app/CHX5Doc.h
                 fbd/CFBDProgram.h platform/CWnd.h tools/relay_emulator/CRelayEmulator.h)
  file(WRITE ${tree}/${stand_in} "")
endforeach()
file(WRITE ${tree}/tests/support/StationToolFixture.h "#include \"app/CMainFrame.h\"\n")
foreach(stand_in ladder/ParamCell.h panel_ladder/LadderPages.h panel_fbd/FbdMenuPages.h)
  file(WRITE ${tree}/${stand_in} "")
endforeach()
# The adapters include their kind's program; a ladder page builder reads a
# plain record header.
file(WRITE ${tree}/panel_ladder/LadderPanelStation.cpp "#include \"ladder/CLadderProgram.h\"\n")
file(WRITE ${tree}/panel_ladder/BlockPages_Timer.cpp "#include \"ladder/ParamCell.h\"\n")
file(WRITE ${tree}/panel_fbd/FbdPanelStation.cpp "#include \"fbd/CFBDProgram.h\"\n")
file(WRITE ${tree}/data/models.csv "")
run_check(${tree} result text)
if(NOT result EQUAL 0)
  message(SEND_ERROR "The check refuses the stand-in tree:\n${text}")
  set(failed TRUE)
endif()

# planted(<expected report> <file> <text> [<file> <text>]...): the check on
# the small tree with the files written fails, naming the expected report.
function(planted expected)
  set(files)
  set(new_folders)
  while(ARGN)
    list(POP_FRONT ARGN file content)
    string(REGEX MATCH "^[^/]+" folder "${file}")
    if(NOT EXISTS ${tree}/${folder})
      list(APPEND new_folders ${tree}/${folder})
    endif()
    write_planted(${tree}/${file} "${content}")
    list(APPEND files ${file})
    string(APPEND shown "  ${file}: ${content}\n")
  endwhile()
  run_check(${tree} result text)
  foreach(file IN LISTS files)
    file(REMOVE ${tree}/${file})
  endforeach()
  if(new_folders)
    file(REMOVE_RECURSE ${new_folders})
  endif()
  string(FIND "${text}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "Planted\n${shown}expected a failure naming\n  ${expected}\ngot (${result}):\n${text}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# Includes upward, as the compiler finds them.
planted("ladder/PlantedModel.cpp (ladder_model) includes ladder/CLADView.h (ladder)"
        ladder/PlantedModel.cpp "#include \"CLADView.h\"")
planted("ladder/PlantedModel.cpp (ladder_model) includes app/CMainFrame.h (app)"
        ladder/PlantedModel.cpp "#include <app/CMainFrame.h>")
planted("tests/ladder_model/PlantedTest.cpp (ladder_model) includes app/CHX5Doc.h (app)"
        tests/ladder_model/PlantedTest.cpp "#include \"app/CHX5Doc.h\"")
planted("tests/ladder_model/PlantedTest.cpp (ladder_model) includes tests/support/StationToolFixture.h (app)"
        tests/ladder_model/PlantedTest.cpp "#include \"tests/support/StationToolFixture.h\"")
planted("panel/PlantedPage.cpp (panel_model) includes fbd/CFBDProgram.h (fbd_model)"
        panel/PlantedPage.cpp "#include \"fbd/CFBDProgram.h\"")
planted("panel/PlantedPage.cpp (panel_model) includes platform/CWnd.h (platform)"
        panel/PlantedPage.cpp "#include \"platform/CWnd.h\"")
# The panel's rule is by folder: panel/ knows no program, a kind's folder
# knows its program from the station adapter only, and the kinds' pages do
# not use each other.
planted("panel/LadderPanelStation_Planted.cpp (panel_model) includes ladder/CLadderProgram.h (ladder_model)"
        panel/LadderPanelStation_Planted.cpp "#include \"ladder/CLadderProgram.h\"")
planted("panel/PlantedPage.cpp (panel_model) includes ladder/ParamCell.h (ladder_model)"
        panel/PlantedPage.cpp "#include \"ladder/ParamCell.h\"")
planted("panel_ladder/PlantedPage.cpp (panel_ladder_model) includes ladder/CoilRecords.h (ladder_model)"
        panel_ladder/PlantedPage.cpp "#include \"ladder/CoilRecords.h\"")
# The adapter is one file: a split file beside it reads no program header.
planted("panel_ladder/LadderPanelStation_Planted.cpp (panel_ladder_model) includes ladder/CLadderProgram.h (ladder_model)"
        panel_ladder/LadderPanelStation_Planted.cpp "#include \"ladder/CLadderProgram.h\"")
planted("panel_fbd/PlantedPage.cpp (panel_fbd_model) includes fbd/CFBDProgram.h (fbd_model)"
        panel_fbd/PlantedPage.cpp "#include \"fbd/CFBDProgram.h\"")
planted("panel_fbd/PlantedPage.cpp (panel_fbd_model) includes panel_ladder/LadderPages.h (panel_ladder_model)"
        panel_fbd/PlantedPage.cpp "#include \"panel_ladder/LadderPages.h\"")
planted("panel_ladder/PlantedPage.cpp (panel_ladder_model) includes panel_fbd/FbdMenuPages.h (panel_fbd_model)"
        panel_ladder/PlantedPage.cpp "#include \"panel_fbd/FbdMenuPages.h\"")
planted("panel/PlantedPage.cpp (panel_model) includes panel_fbd/FbdMenuPages.h (panel_fbd_model)"
        panel/PlantedPage.cpp "#include \"panel_fbd/FbdMenuPages.h\"")
planted("ladder/PlantedModel.cpp includes ../app/CHX5Doc.h: `..` is not allowed"
        ladder/PlantedModel.cpp "#include \"../app/CHX5Doc.h\"")
planted("bench/PlantedBench.cpp includes ../ladder/CLadderProgram.h: `..` is not allowed"
        bench/PlantedBench.cpp "#include \"../ladder/CLadderProgram.h\"")

# Include lines the check cannot read are refused, not skipped.
planted("ladder/PlantedModel.cpp: not a plain include: #include PLANTED_HEADER"
        ladder/PlantedModel.cpp "#define PLANTED_HEADER \"app/CMainFrame.h\"\n#include PLANTED_HEADER")
planted("ladder/PlantedModel.cpp: not a plain include: #include /* why */ \"app/CMainFrame.h\""
        ladder/PlantedModel.cpp "#include /* why */ \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp: a directive the check cannot read: # /* why */ include"
        ladder/PlantedModel.cpp "# /* why */ include \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp: a directive behind a comment: */ #include \"app/CMainFrame.h\""
        ladder/PlantedModel.cpp "/* why\n */ #include \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp: not a plain include: #include \\ \"app/CMainFrame.h\""
        ladder/PlantedModel.cpp "#include \\\n\"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp: a directive the check cannot read: #inc\\ lude \"app/CMainFrame.h\""
        ladder/PlantedModel.cpp "#inc\\\nlude \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp: not a plain include: %:include \"app/CMainFrame.h\""
        ladder/PlantedModel.cpp "%:include \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp: not a plain include: ??=include \"app/CMainFrame.h\""
        ladder/PlantedModel.cpp "??=include \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp includes /tree/app/CMainFrame.h: an absolute path is not allowed"
        ladder/PlantedModel.cpp "#include \"/tree/app/CMainFrame.h\"")
# Read as the compiler reads the text: a byte-order mark, a lone CR, a form
# feed or vertical tab before the directive; a trigraph that continues a
# line only for some compilers.
string(ASCII 239 187 191 byte_order_mark)
string(ASCII 12 form_feed)
string(ASCII 11 vertical_tab)
foreach(before "${byte_order_mark}" "int a\r" "${form_feed}" "${vertical_tab}")
  planted("ladder/PlantedModel.cpp (ladder_model) includes app/CMainFrame.h (app)"
          ladder/PlantedModel.cpp "${before}#include \"app/CMainFrame.h\"")
endforeach()
planted("ladder/PlantedModel.cpp: a line ending in a trigraph: // why ??/"
        ladder/PlantedModel.cpp "// why ??/\n#include \"app/CMainFrame.h\"")
# Continued lines are joined before the check looks for a directive or a
# comment's end, as the compiler joins them: each line below is an include
# of app/ for the compiler. A NUL byte, past which the check would read
# nothing, is refused.
foreach(before "\\\n" "   \\\n")
  planted("ladder/PlantedModel.cpp (ladder_model) includes app/CMainFrame.h (app)"
          ladder/PlantedModel.cpp "${before}#include \"app/CMainFrame.h\"")
endforeach()
foreach(before "/* why */ \\\n" "/* why *\\\n/ ")
  planted("ladder/PlantedModel.cpp: a directive behind a comment: */ #include \"app/CMainFrame.h\""
          ladder/PlantedModel.cpp "${before}#include \"app/CMainFrame.h\"")
endforeach()
planted("ladder/PlantedModel.cpp: a NUL byte"
        ladder/PlantedModel.cpp "// why <NUL>\n#include \"app/CMainFrame.h\"")

# Only a folder's adapters reach the program classes, each its own kind's;
# panel/ has none, and one kind's pages do not use the other's.
planted("panel/FbdPanelStation_Planted.cpp (panel_model) includes fbd/CFBDProgram.h (fbd_model)"
        panel/FbdPanelStation_Planted.cpp "#include \"fbd/CFBDProgram.h\"")
planted("panel_fbd/PlantedPage.cpp (panel_fbd_model) includes fbd/CFBDProgram.h (fbd_model)"
        panel_fbd/PlantedPage.cpp "#include \"fbd/CFBDProgram.h\"")
planted("panel_fbd/FbdPanelStation_Planted.cpp (panel_fbd_model) includes ladder/CLadderProgram.h (ladder_model)"
        panel_fbd/FbdPanelStation_Planted.cpp "#include \"ladder/CLadderProgram.h\"")
planted("panel_ladder/LadderPanelStation_Planted.cpp (panel_ladder_model) includes fbd/CFBDProgram.h (fbd_model)"
        panel_ladder/LadderPanelStation_Planted.cpp "#include \"fbd/CFBDProgram.h\"")
planted("panel_fbd/PlantedPage.cpp (panel_fbd_model) includes panel_ladder/LadderPages.h (panel_ladder_model)"
        panel_fbd/PlantedPage.cpp "#include \"panel_ladder/LadderPages.h\"")

# Laundering: through a folder the layers do not know, tools/, a file of
# another extension, a symbolic link.
planted("shim/ is a folder the layers do not know"
        shim/Bridge.h "#include \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp includes shim/Bridge.h: shim/ holds no layer"
        ladder/PlantedModel.cpp "#include \"shim/Bridge.h\"" shim/Bridge.h "// stand-in")
planted("ladder/PlantedModel.cpp includes data/Bridge.h: data/ holds no layer"
        ladder/PlantedModel.cpp "#include \"data/Bridge.h\"" data/Bridge.h "// stand-in")
planted("ladder/PlantedModel.cpp includes tools/relay_emulator/CRelayEmulator.h: system code does not include tools/"
        ladder/PlantedModel.cpp "#include \"tools/relay_emulator/CRelayEmulator.h\"")
planted("tools/datagen/Bridge.h (platform) includes app/CMainFrame.h (app)"
        tools/datagen/Bridge.h "#include \"app/CMainFrame.h\"")
planted("ladder/Bridge.inl (ladder_model) includes app/CMainFrame.h (app)"
        ladder/PlantedModel.cpp "#include \"Bridge.inl\"" ladder/Bridge.inl "#include \"app/CMainFrame.h\"")
planted("ladder/Bridge.hpp (ladder_model) includes app/CMainFrame.h (app)"
        ladder/PlantedModel.cpp "#include \"Bridge.hpp\"" ladder/Bridge.hpp "#include \"app/CMainFrame.h\"")
planted("ladder/PlantedModel.cpp includes ladder/Bridge.txt: not a C++ source or header"
        ladder/PlantedModel.cpp "#include \"Bridge.txt\"" ladder/Bridge.txt "#include \"app/CMainFrame.h\"")
file(CREATE_LINK ${tree}/app/CMainFrame.h ${tree}/ladder/Bridge.h SYMBOLIC)
planted("ladder/Bridge.h is a symbolic link")
file(REMOVE ${tree}/ladder/Bridge.h)

# Link lines keep the same order, also through a target outside the layers.
# (The command names are spliced, so that this file's own text holds none.)
set(links target_link_libraries)
set(links_all link_libraries)
planted("hx5_ladder_model (ladder_model) links hx5_app (app)"
        ladder/CMakeLists.txt "${links}(hx5_ladder_model\n  PUBLIC hx5_link_model hx5_app)")
planted("hx5_controls (controls) links hx5_link_model (link_model)"
        controls/CMakeLists.txt "${links}(hx5_controls PRIVATE hx5_link_model)")
planted("hx5_ladder_model (ladder_model) links hx5_app (app) through hx5_shim"
        ladder/Shim.cmake "${links}(hx5_shim PUBLIC hx5_app)\n${links}(hx5_ladder_model PUBLIC hx5_shim)")
planted("tests_ladder_model (ladder_model) links hx5_fbd_model (fbd_model)"
        tests/CMakeLists.txt "${links}(tests_ladder_model PRIVATE hx5_fbd_model)")
planted("hx5_ladder_model (ladder_model) links hx5_app (app)"
        ladder/Shim.cmake "${links}(\"hx5_ladder_model\" PUBLIC \"hx5_app\")")
planted("hx5_ladder_model (ladder_model) links hx5_app (app)"
        ladder/Shim.cmake "${links}(hx5_ladder_model PUBLIC $<$<CONFIG:Debug>:hx5_app>)")
planted("ladder/Shim.cmake: link_libraries links every target of a folder"
        ladder/Shim.cmake "${links_all}(hx5_app)")

# The build's check on a project of empty libraries with the lines added:
# it fails to configure, naming the expected report.
function(planted_project expected lines)
  set(project ${HX5_WORK_DIR}/project)
  file(REMOVE_RECURSE ${project})
  file(WRITE ${project}/app/Planted.cpp "")
  file(WRITE ${project}/ladder/Planted.cpp "")
  file(WRITE ${project}/ladder/Planted.txt "")
  file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.24)
project(planted NONE)
include(${HX5_SOURCE_DIR}/cmake/LayerOrder.cmake)
hx5_layer_ranks()
foreach(name hx5_platform hx5_link_model hx5_ladder_model hx5_app hx5_shim)
  add_library(\${name} INTERFACE)
endforeach()
${lines}
hx5_check_target_links()
")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}${err}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "The build let through\n${lines}\nexpected a failure naming\n  ${expected}\ngot:\n${out}${err}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# A link upward through a variable and a target outside the layers, or
# inside a generator expression.
planted_project("hx5_ladder_model (ladder_model) links hx5_app (app) through hx5_shim"
  "set(upward hx5_app)
${links}(hx5_shim INTERFACE \${upward})
${links}(hx5_ladder_model INTERFACE hx5_link_model hx5_shim)")
planted_project("hx5_ladder_model (ladder_model) links hx5_app (app)"
  "${links}(hx5_ladder_model INTERFACE $<$<CONFIG:Debug>:hx5_app>)")
# A folder below the root searched for includes, where `#include "X.h"`
# would find a file the include check looks for beside the includer only.
planted_project("hx5_ladder_model looks for includes in app/: only the root"
  "target_include_directories(hx5_ladder_model INTERFACE \${CMAKE_SOURCE_DIR}/app)")
planted_project("hx5_ladder_model looks for includes in app/: only the root"
  "target_compile_options(hx5_ladder_model INTERFACE -iquote \${CMAKE_SOURCE_DIR}/app)")
planted_project("ladder/Planted.cpp looks for includes in app/: only the root"
  "target_sources(hx5_ladder_model PRIVATE \${CMAKE_SOURCE_DIR}/ladder/Planted.cpp)
set_source_files_properties(ladder/Planted.cpp PROPERTIES INCLUDE_DIRECTORIES \${CMAKE_SOURCE_DIR}/app)")
planted_project("CMAKE_CXX_FLAGS looks for includes in app/: only the root"
  "string(APPEND CMAKE_CXX_FLAGS \" -I\${CMAKE_SOURCE_DIR}/app\")")
# An include that no line says: forced on the command line or as a
# precompiled header.
planted_project("hx5_ladder_model forces an include: -include"
  "target_compile_options(hx5_ladder_model INTERFACE \"SHELL:-include app/CMainFrame.h\")")
planted_project("hx5_ladder_model forces an include: a precompiled header"
  "target_precompile_headers(hx5_ladder_model INTERFACE app/CMainFrame.h)")
# A file of a higher layer compiled into a lower library, and a file the
# include check does not read compiled as C++.
planted_project("hx5_ladder_model (ladder_model) compiles app/Planted.cpp"
  "target_sources(hx5_ladder_model PRIVATE \${CMAKE_SOURCE_DIR}/app/Planted.cpp)")
planted_project("hx5_ladder_model compiles ladder/Planted.txt, which the include check does not read"
  "target_sources(hx5_ladder_model PRIVATE \${CMAKE_SOURCE_DIR}/ladder/Planted.txt)
set_source_files_properties(ladder/Planted.txt PROPERTIES LANGUAGE CXX)")

file(REMOVE_RECURSE ${HX5_WORK_DIR})
if(failed)
  message(FATAL_ERROR "The layer check let a planted include or link through")
endif()
message(STATUS "The layer check passes the tree and refuses every planted include and link")

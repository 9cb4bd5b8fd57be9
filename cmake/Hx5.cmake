# Build helpers shared by every folder of the project.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LayerOrder.cmake)
hx5_layer_ranks()

# The sources of a folder's model part (model TRUE) or window part.
function(hx5_layer_sources folder model out_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER all EXCLUDE REGEX "/hx5_main\\.cpp$")
  set(picked)
  foreach(src IN LISTS all)
    hx5_is_window_source(${folder} ${src} is_window)
    if((model AND NOT is_window) OR (NOT model AND is_window))
      list(APPEND picked ${src})
    endif()
  endforeach()
  set(${out_var} ${picked} PARENT_SCOPE)
endfunction()

# One library of one layer: hx5_<name> made of the sources, linking the
# libraries below it. A layer without sources yet is an interface library
# that only passes the ones below on, so every layer has a target.
function(hx5_layer_library name sources below)
  if(sources)
    add_library(hx5_${name} STATIC ${sources})
    target_include_directories(hx5_${name} PUBLIC ${CMAKE_SOURCE_DIR}
                               ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(hx5_${name} PUBLIC ${below})
  else()
    add_library(hx5_${name} INTERFACE)
    target_link_libraries(hx5_${name} INTERFACE ${below})
  endif()
endfunction()

# The system libraries, from the bottom up: <folder>_model for the model part
# of each model folder, controls, then <folder> for the window part of each
# window folder. Each links the one below it only, so the libraries form a
# chain and a call upward fails to link.
function(hx5_system_libraries)
  set(below hx5_resources hx5_platform)
  foreach(folder IN LISTS HX5_MODEL_FOLDERS)
    hx5_layer_sources(${folder} TRUE sources)
    hx5_layer_library(${folder}_model "${sources}" "${below}")
    set(below hx5_${folder}_model)
  endforeach()
  file(GLOB controls CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/controls/*.cpp)
  hx5_layer_library(controls "${controls}" "hx5_resources;hx5_platform")
  list(APPEND below hx5_controls)
  foreach(folder IN LISTS HX5_WINDOW_FOLDERS)
    hx5_layer_sources(${folder} FALSE sources)
    hx5_layer_library(${folder} "${sources}" "${below}")
    set(below hx5_${folder})
  endforeach()
endfunction()

# An executable on the whole system (the program, benchmarks).
function(hx5_link_system target)
  target_link_libraries(${target} PRIVATE hx5_app
    Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort Qt6::Network dl pthread)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}
                             ${CMAKE_BINARY_DIR}/generated)
endfunction()

# A test executable per folder of tests/, linking the libraries given (the
# folder's own layer: tests/ladder_model links hx5_ladder_model and what is
# below it, nothing above), registered with ctest one test per suite.
function(hx5_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources})
  target_link_libraries(tests_${folder} PRIVATE ${ARGN} hx5_test_support
    GTest::gtest GTest::gmock
    Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort Qt6::Network dl pthread)
  target_include_directories(tests_${folder} PRIVATE ${CMAKE_SOURCE_DIR}
                             ${CMAKE_BINARY_DIR}/generated)
  add_dependencies(tests_${folder} hx5_data radizudodu)
  hx5_add_test_suites(tests_${folder}
    WORKING_DIRECTORY ${HX5_BIN_DIR}
    PROPERTIES ENVIRONMENT "HX5_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp"
    # A suite that hangs fails instead of holding the run.
               TIMEOUT 300)
endfunction()

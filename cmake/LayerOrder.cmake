# The order of the layers (cmake/Layers.cmake) as ranks, and the link-line
# rule built on it. Read by the include-direction check (CheckLayers.cmake,
# which also reads the link lines of the CMake files) and by the build, which
# checks the link libraries of its real targets when it is configured.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# RANK_<unit> for every unit, from the bottom up. Model units sit below
# controls/, which sits below the window units; controls/ and the model do
# not include or link each other.
macro(hx5_layer_ranks)
  set(RANK_platform 0)
  set(RANK_resources 1)
  set(_rank 2)
  foreach(_folder IN LISTS HX5_MODEL_FOLDERS)
    set(RANK_${_folder}_model ${_rank})
    math(EXPR _rank "${_rank} + 1")
  endforeach()
  set(RANK_controls ${_rank})
  math(EXPR _rank "${_rank} + 1")
  foreach(_folder IN LISTS HX5_WINDOW_FOLDERS)
    set(RANK_${_folder} ${_rank})
    math(EXPR _rank "${_rank} + 1")
  endforeach()
  list(GET HX5_MODEL_FOLDERS -1 HX5_TOP_MODEL)
endmacro()

# The unit whose layer a test folder sits at: the library its executable
# links (cmake/Hx5.cmake, tests/CMakeLists.txt). Window tests link the
# application. Empty for a folder that is not a test folder.
function(hx5_test_unit folder out_var)
  set(unit "")
  string(REGEX REPLACE "_model$" "" model_folder "${folder}")
  if(folder STREQUAL "platform")
    set(unit resources) # the platform tests link the resources too
  elseif(folder STREQUAL "controls")
    set(unit ${folder})
  elseif(folder MATCHES "_model$" AND model_folder IN_LIST HX5_MODEL_FOLDERS)
    set(unit ${folder})
  elseif(folder IN_LIST HX5_WINDOW_FOLDERS)
    set(unit app)
  elseif(folder STREQUAL "tools")
    set(unit link_model) # the relay emulator sits on link/'s model
  elseif(folder STREQUAL "fuzz")
    set(unit ${HX5_TOP_MODEL}_model)
  elseif(folder STREQUAL "support")
    set(unit platform) # headers get theirs from what they include
  endif()
  set(${out_var} "${unit}" PARENT_SCOPE)
endfunction()

# The unit of a build target by its name: hx5_<unit> for the layer
# libraries, tests_<folder> for the test executables, and the few helpers
# beside them. Empty for a target outside the layers.
function(hx5_target_unit target out_var)
  set(unit "")
  string(REGEX REPLACE "^hx5_" "" layer "${target}")
  if(target MATCHES "^hx5_" AND DEFINED RANK_${layer})
    set(unit ${layer})
  elseif(target MATCHES "^tests_(.+)$")
    hx5_test_unit(${CMAKE_MATCH_1} unit)
  elseif(target STREQUAL "hx5_relay_emulator")
    set(unit link_model)
  elseif(target MATCHES "^hx5_(test|datagen)_support$")
    set(unit platform)
  elseif(target STREQUAL "hx5" OR target MATCHES "^bench_")
    set(unit app)
  endif()
  set(${out_var} "${unit}" PARENT_SCOPE)
endfunction()

# TRUE in out_var when code of the unit `own` may not use the unit `target`.
function(hx5_unit_refused own target out_var)
  set(bad FALSE)
  if(RANK_${target} GREATER RANK_${own})
    set(bad TRUE)
  elseif(own STREQUAL "controls" AND target MATCHES "_model$")
    set(bad TRUE)
  endif()
  set(${out_var} ${bad} PARENT_SCOPE)
endfunction()

# The link lines against the layers, from edges "target>library" (direct
# links). A target is judged by everything it reaches, so a link through a
# target outside the layers does not hide a library above it. One line per
# refused link in out_var.
function(hx5_link_failures edges out_var)
  set(targets)
  foreach(edge IN LISTS edges)
    string(REPLACE ">" ";" pair "${edge}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    list(APPEND LINKS_${from} ${to})
    list(APPEND targets ${from})
  endforeach()
  list(REMOVE_DUPLICATES targets)
  set(failures)
  foreach(target IN LISTS targets)
    hx5_target_unit(${target} own)
    if(own STREQUAL "")
      continue()
    endif()
    # Everything reached, each with the first target it was reached from.
    set(seen ${target})
    set(queue ${target})
    while(queue)
      list(POP_FRONT queue at)
      foreach(lib IN LISTS LINKS_${at})
        if(lib IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${lib})
        list(APPEND queue ${lib})
        hx5_target_unit(${lib} unit)
        if(unit STREQUAL "")
          continue()
        endif()
        hx5_unit_refused(${own} ${unit} bad)
        if(bad AND at STREQUAL target)
          list(APPEND failures "  ${target} (${own}) links ${lib} (${unit})")
        elseif(bad)
          list(APPEND failures "  ${target} (${own}) links ${lib} (${unit}) through ${at}")
        endif()
      endforeach()
    endwhile()
  endforeach()
  set(${out_var} ${failures} PARENT_SCOPE)
endfunction()

# The build's own check of its link lines, on the real targets once every
# folder is configured: what each target links directly or through its
# interface, variables and functions resolved. Fails the configure with one
# line per refused link.
function(hx5_check_target_links)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(edges)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(direct ${target} LINK_LIBRARIES)
      get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
      foreach(lib IN LISTS direct passed)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib MATCHES "^[A-Za-z0-9_]+$")
          list(APPEND edges "${target}>${lib}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  hx5_link_failures("${edges}" failures)
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "Link lines against the layers (see docs/LAYERS.md):\n${text}")
  endif()
endfunction()

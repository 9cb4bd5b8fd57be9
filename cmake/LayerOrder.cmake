# The order of the layers (cmake/Layers.cmake) as ranks, and the link-line
# rule built on it. Read by the include-direction check (CheckLayers.cmake,
# which also reads the link lines of the CMake files) and by the build, which
# checks the link libraries of its real targets when it is configured.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Extensions of what the compiler reads: the include check reads every file
# with one, and the build compiles no other file of the tree.
set(HX5_SOURCE_EXTENSIONS c cc cpp cxx c++ h hh hpp hxx h++ inl ipp tpp tcc txx inc def)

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

# The layer unit of a file of the layer folders, by its path below the root:
# <folder>_model or <folder> in a folder with model code (by its list of
# window sources), the folder elsewhere; empty outside the layer folders.
function(hx5_layer_unit_of relpath out_var)
  string(REGEX MATCH "^[^/]+" folder "${relpath}")
  set(unit "")
  if(folder IN_LIST HX5_MODEL_FOLDERS)
    hx5_is_window_source(${folder} ${relpath} is_window)
    if(is_window)
      set(unit ${folder})
    else()
      set(unit ${folder}_model)
    endif()
  elseif(folder MATCHES "^(platform|resources|controls)$" OR folder IN_LIST HX5_WINDOW_FOLDERS)
    set(unit ${folder})
  endif()
  set(${out_var} "${unit}" PARENT_SCOPE)
endfunction()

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

# The unit of a file of the code folders by its path below the root: its
# layer's, or for tests, benchmarks and tools the layer of what they link. A
# fixture of tests/support/ takes SUPPORT_UNIT_<path> where the caller sets
# it (the highest layer of what the fixture includes). Empty outside.
function(hx5_file_unit relpath out_var)
  string(REGEX MATCH "^[^/]+" folder "${relpath}")
  hx5_layer_unit_of(${relpath} unit)
  if(NOT unit STREQUAL "")
    # a file of a layer folder
  elseif(folder STREQUAL "bench")
    set(unit app) # benchmarks link the whole program
  elseif(relpath MATCHES "^tools/relay_emulator/")
    set(unit link_model)
  elseif(relpath MATCHES "^tools/")
    set(unit platform) # the build's generators compile platform sources
  elseif(relpath MATCHES "^tests/([^/]+)/")
    if(DEFINED SUPPORT_UNIT_${relpath})
      set(unit ${SUPPORT_UNIT_${relpath}})
    else()
      hx5_test_unit(${CMAKE_MATCH_1} unit)
    endif()
  endif()
  set(${out_var} "${unit}" PARENT_SCOPE)
endfunction()

# TRUE in out_var when `src`, a file of the unit `own`, may not read `inc`
# (a file of the unit `target`): a higher layer; for model code one of the
# platform headers that bring in windows (the list `window_headers`); for a
# model file of an adapted folder a program folder's header that is no
# record header, unless `src` is one of the folder's adapters that reaches
# it (HX5_ADAPTED_FOLDERS); for a file of one kind's folder a file of another
# kind's (HX5_APART_FOLDERS).
function(hx5_read_refused src own inc target window_headers out_var)
  hx5_unit_refused(${own} ${target} bad)
  string(REGEX MATCH "^[^/]+" folder "${src}")
  string(REGEX MATCH "^[^/]+" inc_folder "${inc}")
  if(NOT bad AND own MATCHES "_model$" AND inc IN_LIST window_headers)
    set(bad TRUE)
  elseif(NOT bad AND folder IN_LIST HX5_APART_FOLDERS AND inc_folder IN_LIST HX5_APART_FOLDERS
         AND NOT folder STREQUAL inc_folder)
    set(bad TRUE)
  elseif(NOT bad AND own STREQUAL "${folder}_model" AND folder IN_LIST HX5_ADAPTED_FOLDERS
         AND inc_folder IN_LIST HX5_PROGRAM_FOLDERS AND NOT inc IN_LIST HX5_RECORD_HEADERS_${folder})
    get_filename_component(base ${src} NAME_WE)
    set(bad TRUE)
    foreach(adapter IN LISTS HX5_ADAPTERS_${folder})
      string(REPLACE "=" ";" adapter "${adapter}")
      list(GET adapter 0 name)
      list(GET adapter 1 reaches)
      if((inc STREQUAL reaches OR inc MATCHES "^${reaches}/") AND base STREQUAL name)
        set(bad FALSE)
      endif()
    endforeach()
  endif()
  set(${out_var} ${bad} PARENT_SCOPE)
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

# The targets a link item names: the item itself, or the targets named
# inside a generator expression ($<LINK_ONLY:...>, $<$<CONFIG:...>:...>).
function(hx5_linked_targets item out_var)
  set(found)
  if(item MATCHES "^[A-Za-z0-9_]+$")
    set(found ${item})
  else()
    string(REGEX REPLACE "\\$<|[>:,]" ";" parts "${item}")
    foreach(part IN LISTS parts)
      if(part MATCHES "^[A-Za-z0-9_]+$" AND TARGET ${part})
        list(APPEND found ${part})
      endif()
    endforeach()
  endif()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# The values of the properties a target or a source file has, NOTFOUND
# left out: `hx5_values(out TARGET <target> <property>...)` or
# `hx5_values(out SOURCE <file> <target> <property>...)`.
function(hx5_values out_var scope name)
  set(values)
  if(scope STREQUAL "SOURCE")
    list(POP_FRONT ARGN target)
  endif()
  foreach(property IN LISTS ARGN)
    if(scope STREQUAL "SOURCE")
      get_source_file_property(value ${name} TARGET_DIRECTORY ${target} ${property})
    else()
      get_target_property(value ${name} ${property})
    endif()
    if(value)
      list(APPEND values ${value})
    endif()
  endforeach()
  set(${out_var} ${values} PARENT_SCOPE)
endfunction()

# The folder below the root (not in the build tree) a search path names, or
# empty: the path absolute or relative to the root, a generator expression
# reduced to the path inside it.
function(hx5_folder_below_root dir out_var)
  set(below "")
  if(dir MATCHES "\\$<")
    string(REGEX MATCH "/[^>]*" dir "${dir}")
  endif()
  if(NOT dir STREQUAL "")
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${dir}" NORMALIZE in_tree)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${dir}" NORMALIZE in_build)
    if(in_tree AND NOT in_build)
      file(RELATIVE_PATH below ${CMAKE_SOURCE_DIR} ${dir})
    endif()
  endif()
  set(${out_var} "${below}" PARENT_SCOPE)
endfunction()

# What the compiler is told beside the include lines: it searches for
# includes only at the root and outside the source tree (include
# directories, -I, -iquote, -isystem, -idirafter), and is forced to include
# nothing (-include, -imacros). A folder below the root would let
# `#include "CMainFrame.h"` find a file the include check looks for only
# beside the includer; a forced include has no line the check could read.
function(hx5_search_failures who dirs options out_var)
  set(failures)
  set(words)
  foreach(option IN LISTS options)
    string(REGEX REPLACE "^SHELL:" "" option "${option}")
    separate_arguments(parts UNIX_COMMAND "${option}")
    list(APPEND words ${parts})
  endforeach()
  set(next_is_dir FALSE)
  foreach(word IN LISTS words)
    if(next_is_dir)
      list(APPEND dirs "${word}")
      set(next_is_dir FALSE)
    elseif(word MATCHES "(^|[:>])-(include|imacros)")
      list(APPEND failures "  ${who} forces an include: ${word}")
    elseif(word MATCHES "^-(I|iquote|isystem|idirafter)(.*)$")
      if("${CMAKE_MATCH_2}" STREQUAL "")
        set(next_is_dir TRUE)
      else()
        list(APPEND dirs "${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
  foreach(dir IN LISTS dirs)
    if(NOT dir MATCHES "^\\$<INSTALL_INTERFACE:")
      hx5_folder_below_root("${dir}" below)
      if(NOT below STREQUAL "")
        list(APPEND failures "  ${who} looks for includes in ${below}/: only the root")
      endif()
    endif()
  endforeach()
  set(${out_var} ${failures} PARENT_SCOPE)
endfunction()

# A target's search folders, forced includes and precompiled headers.
function(hx5_target_search_failures target out_var)
  hx5_values(dirs TARGET ${target} INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
  hx5_values(options TARGET ${target} COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS COMPILE_FLAGS)
  hx5_search_failures(${target} "${dirs}" "${options}" failures)
  hx5_values(headers TARGET ${target} PRECOMPILE_HEADERS INTERFACE_PRECOMPILE_HEADERS)
  if(headers)
    list(APPEND failures "  ${target} forces an include: a precompiled header")
  endif()
  set(${out_var} ${failures} PARENT_SCOPE)
endfunction()

# The sources a layer library compiles are its own layer's C++ files: a
# file of a higher layer compiled into a lower library would pass the
# include check (judged by its folder) and hand the lower layer its calls
# upward, and a file of another extension is not read by the check.
function(hx5_source_failures target unit out_var)
  set(failures)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT sources OR source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source}" NORMALIZE in_tree)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE in_build)
    if(NOT in_tree OR in_build)
      continue()
    endif()
    file(RELATIVE_PATH relpath ${CMAKE_SOURCE_DIR} ${source})
    hx5_layer_unit_of(${relpath} own)
    if(NOT own STREQUAL unit)
      list(APPEND failures "  ${target} (${unit}) compiles ${relpath}")
    endif()
    get_filename_component(ext ${relpath} LAST_EXT)
    string(TOLOWER "${ext}" ext)
    string(REGEX REPLACE "^\\." "" ext "${ext}")
    if(NOT ext IN_LIST HX5_SOURCE_EXTENSIONS)
      list(APPEND failures "  ${target} compiles ${relpath}, which the include check does not read")
    endif()
    hx5_values(dirs SOURCE ${source} ${target} INCLUDE_DIRECTORIES)
    hx5_values(options SOURCE ${source} ${target} COMPILE_OPTIONS COMPILE_FLAGS)
    hx5_search_failures(${relpath} "${dirs}" "${options}" found)
    list(APPEND failures ${found})
  endforeach()
  set(${out_var} ${failures} PARENT_SCOPE)
endfunction()

# The build's own check of its targets once every folder is configured:
# what each target links directly or through its interface, variables,
# functions and generator expressions resolved; where it looks for includes
# and what it is forced to include; the sources each layer library compiles. Fails the configure
# with one line per offence.
function(hx5_check_target_links)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(edges)
  set(failures)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(direct ${target} LINK_LIBRARIES)
      get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
      foreach(item IN LISTS direct passed)
        hx5_linked_targets("${item}" libs)
        foreach(lib IN LISTS libs)
          list(APPEND edges "${target}>${lib}")
        endforeach()
      endforeach()
      hx5_target_search_failures(${target} found)
      list(APPEND failures ${found})
      string(REGEX REPLACE "^hx5_" "" layer "${target}")
      if(target MATCHES "^hx5_" AND DEFINED RANK_${layer})
        hx5_source_failures(${target} ${layer} found)
        list(APPEND failures ${found})
      endif()
    endforeach()
  endwhile()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  foreach(flags CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${config})
    hx5_search_failures(${flags} "" "${${flags}}" found)
    list(APPEND failures ${found})
  endforeach()
  hx5_link_failures("${edges}" link_failures)
  list(PREPEND failures ${link_failures})
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "Targets against the layers (see docs/LAYERS.md):\n${text}")
  endif()
endfunction()

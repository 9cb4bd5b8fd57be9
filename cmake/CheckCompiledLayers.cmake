# The layer check of what the compiler read, run by ctest after the build:
# every object's header dependencies, as the build recorded them (Ninja's
# deps log), are judged by the rules of the include check
# (cmake/CheckLayers.cmake, cmake/Layers.cmake). The include check reads the
# text before the build and is only as good as its reading of it; this one
# sees each header the compiler opened, however the line that opened it was
# written. For each object that read against the layers it prints the object,
# each header where its includes cross the line with the include chain (the
# object's compile run again with -H) and a count of those read behind it,
# and fails.
#   cmake -DHX5_BUILD_DIR=<build> [-DHX5_NINJA=<ninja>] [-DHX5_LAYER_ROOT=<dir>]
#         -P CheckCompiledLayers.cmake
cmake_minimum_required(VERSION 3.24)
if(HX5_LAYER_ROOT)
  get_filename_component(root ${HX5_LAYER_ROOT} ABSOLUTE)
else()
  get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
if(NOT HX5_NINJA)
  set(HX5_NINJA ninja)
endif()
get_filename_component(build ${HX5_BUILD_DIR} ABSOLUTE)
include(${root}/cmake/LayerOrder.cmake)
hx5_layer_ranks()
# Objects traced at most: each is one more preprocessor run.
set(max_traced 20)

# A path of the deps log or of the compiler's -H list as a path below the
# root, or empty for one outside the tree or in the build tree (generated
# headers, the system's).
function(tree_path path out_var)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${build} NORMALIZE)
  cmake_path(IS_PREFIX root "${path}" NORMALIZE in_tree)
  cmake_path(IS_PREFIX build "${path}" NORMALIZE in_build)
  set(relpath "")
  if(in_tree AND NOT in_build)
    file(RELATIVE_PATH relpath ${root} ${path})
  endif()
  set(${out_var} "${relpath}" PARENT_SCOPE)
endfunction()

# The deps log, shortened to what is judged: the object lines, each
# object's source (its first dependency, a C or C++ source) and the headers
# in the tree. System headers, most of the log, are dropped as it is read.
function(read_deps_log out_var)
  set(log ${build}/layer-deps.txt)
  execute_process(COMMAND ${HX5_NINJA} -C ${build} -t deps
                  OUTPUT_FILE ${log} RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ninja -t deps failed in ${build}:\n${err}")
  endif()
  file(RELATIVE_PATH up ${build} ${root})
  string(REGEX REPLACE "/$" "" up "${up}")
  set(prefixes ${root})
  if(NOT up STREQUAL "")
    list(APPEND prefixes ${up})
  endif()
  list(TRANSFORM prefixes REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1")
  list(JOIN prefixes "|" prefixes)
  file(STRINGS ${log} lines
       REGEX "^[^ ]|^    (${prefixes})/|\\.(c|cc|cpp|cxx|c\\+\\+)$")
  file(REMOVE ${log})
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# TRUE in out_var when the object's source file `src` (of unit `own`) may
# not have read `inc`; remembered per unit, or per file in a folder whose
# files are judged one by one.
function(read_refused src own inc out_var)
  string(REGEX MATCH "^[^/]+" folder "${src}")
  set(key ${own})
  if(folder IN_LIST HX5_ADAPTED_FOLDERS)
    set(key ${src})
  endif()
  if(NOT DEFINED REFUSED_${key}_${inc})
    hx5_file_unit(${inc} target)
    set(bad FALSE)
    if(NOT target STREQUAL "")
      hx5_read_refused(${src} ${own} ${inc} ${target} "${HX5_WINDOW_HEADER}" bad)
    endif()
    if(bad)
      set(bad "${target}")
    endif()
    set(REFUSED_${key}_${inc} ${bad} PARENT_SCOPE)
    set(${out_var} ${bad} PARENT_SCOPE)
  else()
    set(${out_var} ${REFUSED_${key}_${inc}} PARENT_SCOPE)
  endif()
endfunction()

# The headers the object's compiler opens, each as "<depth>|<path>" in the
# order opened: its compile command run again with -H, preprocessing only.
function(opened_headers object out_var)
  execute_process(COMMAND ${HX5_NINJA} -C ${build} -t commands -s ${object}
                  OUTPUT_VARIABLE command OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(words UNIX_COMMAND "${command}")
  set(args)
  set(skip FALSE)
  foreach(word IN LISTS words)
    if(skip)
      set(skip FALSE)
    elseif(word MATCHES "^-(MT|MF|MQ|o)$")
      set(skip TRUE)
    elseif(NOT word MATCHES "^-(MD|MMD|c)$")
      list(APPEND args "${word}")
    endif()
  endforeach()
  execute_process(COMMAND ${args} -E -H -o /dev/null WORKING_DIRECTORY ${build}
                  OUTPUT_QUIET ERROR_VARIABLE listed)
  string(REPLACE ";" "<semicolon>" listed "${listed}")
  string(REGEX MATCHALL "(^|\n)\\.+ [^\n]+" listed "${listed}")
  set(opened)
  foreach(line IN LISTS listed)
    string(REGEX MATCH "^\n?(\\.+) (.*)" line "${line}")
    string(LENGTH "${CMAKE_MATCH_1}" depth)
    tree_path("${CMAKE_MATCH_2}" path)
    if(path STREQUAL "")
      set(path "${CMAKE_MATCH_2}")
    endif()
    list(APPEND opened "${depth}|${path}")
  endforeach()
  set(${out_var} "${opened}" PARENT_SCOPE)
endfunction()

# The report of one object (READ_<object>: the headers it read against the
# layers, each as "<header>|<unit>"): each header where the includes cross
# the line, with the include chain down to it; the headers reached behind
# those are counted.
function(object_report object out_var)
  set(headers ${READ_${object}})
  list(TRANSFORM headers REPLACE "[|].*" "")
  set(against ${headers})
  opened_headers(${object} opened)
  set(report)
  set(stack ${SRC_${object}})
  set(behind 0)
  foreach(entry IN LISTS opened)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 depth)
    list(GET entry 1 path)
    list(SUBLIST stack 0 ${depth} stack)
    list(FIND headers "${path}" at)
    if(at GREATER -1)
      set(crossed FALSE)
      foreach(above IN LISTS stack)
        if(above IN_LIST against)
          set(crossed TRUE)
        endif()
      endforeach()
      list(GET READ_${object} ${at} read)
      list(REMOVE_AT headers ${at})
      list(REMOVE_AT READ_${object} ${at})
      if(crossed)
        math(EXPR behind "${behind} + 1")
      else()
        string(REPLACE "|" " (" read "${read})")
        list(JOIN stack " > " chain)
        string(APPEND report "  ${object} (${OWN_${object}}) read ${read}\n"
                             "    through ${chain} > ${path}\n")
      endif()
    endif()
    list(APPEND stack "${path}")
  endforeach()
  foreach(read IN LISTS READ_${object})
    string(REPLACE "|" " (" read "${read})")
    string(APPEND report "  ${object} (${OWN_${object}}) read ${read}\n"
                         "    not opened again by the compiler's -H run\n")
  endforeach()
  if(behind GREATER 0)
    string(APPEND report "    and ${behind} more headers against the layers behind these\n")
  endif()
  set(${out_var} "${report}" PARENT_SCOPE)
endfunction()

read_deps_log(lines)
set(offenders)
set(object "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*): #deps")
    set(object "${CMAKE_MATCH_1}")
    set(src "")
    set(own "")
    set(first TRUE)
    continue()
  endif()
  string(STRIP "${line}" path)
  tree_path("${path}" path)
  if(first)
    # The object's source: objects of a generated source, of a file outside
    # the layers and of a shared fixture (which sits at the highest layer of
    # what it reads) are not judged.
    set(first FALSE)
    set(src "${path}")
    if(NOT src STREQUAL "" AND NOT src MATCHES "^tests/support/")
      hx5_file_unit(${src} own)
    endif()
  elseif(NOT own STREQUAL "" AND NOT path STREQUAL "")
    read_refused(${src} ${own} ${path} target)
    if(target)
      if(NOT DEFINED READ_${object})
        list(APPEND offenders ${object})
        set(SRC_${object} ${src})
        set(OWN_${object} ${own})
      endif()
      list(APPEND READ_${object} "${path}|${target}")
    endif()
  endif()
endforeach()

if(offenders)
  set(report)
  set(traced 0)
  foreach(object IN LISTS offenders)
    if(traced LESS max_traced)
      object_report(${object} found)
      string(APPEND report "${found}")
      math(EXPR traced "${traced} + 1")
    else()
      list(GET READ_${object} 0 read)
      list(LENGTH READ_${object} count)
      string(REPLACE "|" " (" read "${read})")
      string(APPEND report "  ${object} (${OWN_${object}}) read ${read} and ${count} headers in all"
                           " against the layers (not traced: more than ${max_traced} objects)\n")
    endif()
  endforeach()
  message(FATAL_ERROR "Read against the layers (see docs/LAYERS.md):\n${report}")
endif()
message(STATUS "Layers: every object of the build read only headers of its own layer and those below")

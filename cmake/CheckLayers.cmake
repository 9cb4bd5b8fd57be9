# The layer check, run by test.sh as `cmake -P` before the build: every
# include of the system code, its tests, benchmarks and tools must point at
# its own layer or one below it (cmake/Layers.cmake), model code must not
# include a platform header that brings in windows, and the link lines of the
# CMake files must keep the same order. Prints each offence and fails.
#
# It reads every file of every folder, whatever its extension, so nothing
# reaches the compiler unread:
# - a top folder the layers do not know is refused, and so is an include
#   into one (or into data/, docs/, the root), into tests/, bench/ or tools/
#   from system code, or of a file that is not C++ source;
# - an include must be plain, `#include "path"` or `#include <path>`: one
#   naming a macro, one with a comment before the path, a directive behind a
#   comment and a continued include line are refused, as is a path with `..`
#   or an absolute one; the text is read as the compiler reads it (a
#   byte-order mark, a lone CR, form feeds and vertical tabs, continued
#   lines joined before a `#` or a comment's end is looked for), and a file
#   holding a NUL byte is refused;
# - quoted includes are resolved as the compiler does (the including file's
#   folder first, then the root), angle includes against the root;
# - symbolic links are refused: a file is judged where it stands.
#   -DHX5_LAYER_ROOT=<dir>  checks another tree (the check's own test does)
cmake_minimum_required(VERSION 3.24)
if(HX5_LAYER_ROOT)
  get_filename_component(root ${HX5_LAYER_ROOT} ABSOLUTE)
else()
  get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
include(${root}/cmake/LayerOrder.cmake)
hx5_layer_ranks()

set(layer_folders platform resources controls ${HX5_MODEL_FOLDERS} ${HX5_WINDOW_FOLDERS})
list(REMOVE_DUPLICATES layer_folders)
# Top folders that hold code outside the layers, and those that hold none.
set(code_folders ${layer_folders} bench tests tools)
set(other_folders cmake data docs scripts)

set(failures)

function(is_source relpath out_var)
  get_filename_component(name ${relpath} NAME)
  set(result FALSE)
  if(name MATCHES "\\.([^.]+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" ext)
    if(ext IN_LIST HX5_SOURCE_EXTENSIONS)
      set(result TRUE)
    endif()
  endif()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# TRUE in out_var when the text holds a NUL byte. The text as read holds
# it, but every search of the text stops there, where the compiler reads on;
# a match of everything is cut short by it.
function(holds_nul text out_var)
  string(LENGTH "+${text}" length)
  string(REGEX MATCH "^.*" before "+${text}")
  string(LENGTH "${before}" searched)
  if(searched LESS length)
    set(${out_var} TRUE PARENT_SCOPE)
  else()
    set(${out_var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The includes of a file, each as "<kind>:<text>": "file:<path below the
# root>" for one the compiler finds in the tree, "outside:<include>" for one
# it finds elsewhere (a generated or a system header), "refused:<report>"
# for one the check will not read, the report following the file's path.
# The text is read as the compiler reads it: a byte-order mark at the start
# passed over, a lone CR ending a line as CR LF does, the form feed and the
# vertical tab blank. Continued lines are joined, as the compiler joins them,
# and marked so that a continued include is seen. `%:` and `??=` introduce
# a directive as `#` does. A line ending in `??/` is refused: it continues
# only where the compiler reads trigraphs, so the check could read the next
# line otherwise than the compiler. A NUL byte is refused.
string(ASCII 11 vertical_tab)
string(ASCII 12 form_feed)
function(read_includes relpath out_var)
  file(READ ${root}/${relpath} text)
  set(result)
  holds_nul("${text}" nul)
  if(nul)
    list(APPEND result "refused:: a NUL byte, past which the check reads nothing and the compiler reads on")
  endif()
  string(SUBSTRING "${text}" 0 3 head)
  string(HEX "${head}" head)
  if(head STREQUAL "efbbbf")
    string(SUBSTRING "${text}" 3 -1 text)
  endif()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\r" "\n" text "${text}")
  string(REPLACE "${form_feed}" " " text "${text}")
  string(REPLACE "${vertical_tab}" " " text "${text}")
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<bracket>" text "${text}")
  string(REPLACE "]" "<bracket>" text "${text}")
  string(REGEX MATCHALL "[^\n]*\\?\\?/[ \t]*\n" trigraph_ends "${text}")
  foreach(line IN LISTS trigraph_ends)
    string(STRIP "${line}" line)
    list(APPEND result "refused:: a line ending in a trigraph: ${line}")
  endforeach()
  # A continued line is joined to the next, as the compiler joins them
  # before it looks for a directive or a comment's end; the mark keeps a
  # continued include in sight.
  string(REGEX REPLACE "\\\\[ \t]*\n" "<continued>" text "\n${text}")
  get_filename_component(dir ${relpath} DIRECTORY)
  # A directive behind a block comment on its line is still a directive.
  string(REGEX MATCHALL "\\*(<continued>)*/([ \t]|<continued>)*(#|%:|\\?\\?=)[^\n]*" hidden "${text}")
  foreach(line IN LISTS hidden)
    string(REPLACE "<continued>" "" joined "${line}")
    if(joined MATCHES "(include|import)")
      list(APPEND result "refused:: a directive behind a comment: ${joined}")
    endif()
  endforeach()
  string(REGEX MATCHALL "\n([ \t]|<continued>)*(#|%:|\\?\\?=)[^\n]*" directives "${text}")
  foreach(line IN LISTS directives)
    string(REGEX REPLACE "^\n([ \t]|<continued>)*" "" line "${line}")
    string(REGEX MATCH "^(#|%:|\\?\\?=)[ \t]*([A-Za-z_]*)" head "${line}")
    set(name "${CMAKE_MATCH_2}")
    string(REPLACE "<continued>" "\\ " shown "${line}")
    if(name MATCHES "^(define|undef|if|ifdef|ifndef|elif|else|endif|pragma|error|warning|line)$"
       OR line MATCHES "^(#|%:|\\?\\?=)[ \t]*$")
      continue()
    endif()
    if(NOT name MATCHES "^(include|include_next|import)$")
      list(APPEND result "refused:: a directive the check cannot read: ${shown}")
      continue()
    endif()
    if(NOT line MATCHES "^#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)[ \t]*(//.*|/\\*.*)?$"
       OR line MATCHES "<continued>")
      list(APPEND result "refused:: not a plain include: ${shown}")
      continue()
    endif()
    string(REGEX REPLACE "^#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*" "\\1;\\2" parts "${line}")
    list(GET parts 0 quote)
    list(GET parts 1 inc)
    if(inc MATCHES "(^|/)\\.\\.(/|$)")
      list(APPEND result "refused: includes ${inc}: `..` is not allowed")
    elseif(inc MATCHES "^/")
      list(APPEND result "refused: includes ${inc}: an absolute path is not allowed")
    elseif(quote STREQUAL "\"" AND EXISTS ${root}/${dir}/${inc})
      list(APPEND result "file:${dir}/${inc}")
    elseif(EXISTS ${root}/${inc})
      list(APPEND result "file:${inc}")
    else()
      list(APPEND result "outside:${inc}")
    endif()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# The files a file includes that are in the tree, for the fixed points below.
function(included_files relpath out_var)
  set(files)
  if(DEFINED INCLUDES_${relpath})
    set(incs ${INCLUDES_${relpath}})
  else()
    read_includes(${relpath} incs)
  endif()
  foreach(inc IN LISTS incs)
    if(inc MATCHES "^file:(.*)")
      list(APPEND files ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# Every top folder is known; a build tree (it holds CMakeCache.txt) and the
# hidden folders are not the system's.
file(GLOB entries RELATIVE ${root} ${root}/*)
foreach(entry IN LISTS entries)
  if(NOT IS_DIRECTORY ${root}/${entry} OR entry MATCHES "^\\." OR EXISTS ${root}/${entry}/CMakeCache.txt)
    continue()
  endif()
  if(NOT entry IN_LIST code_folders AND NOT entry IN_LIST other_folders)
    list(APPEND failures "  ${entry}/ is a folder the layers do not know (cmake/Layers.cmake, docs/LAYERS.md)")
  endif()
endforeach()

# The folders without code hold no source the compiler could read.
foreach(folder IN LISTS other_folders)
  file(GLOB_RECURSE found RELATIVE ${root} ${root}/${folder}/*)
  foreach(path IN LISTS found)
    is_source(${path} source)
    if(source OR IS_SYMLINK ${root}/${path})
      list(APPEND failures "  ${path}: ${folder}/ holds no layer")
    endif()
  endforeach()
endforeach()

# Every file of the code folders, each read once.
set(sources)
foreach(folder IN LISTS code_folders)
  file(GLOB_RECURSE found RELATIVE ${root} LIST_DIRECTORIES TRUE ${root}/${folder}/*)
  foreach(path IN LISTS found)
    if(IS_SYMLINK ${root}/${path})
      list(APPEND failures "  ${path} is a symbolic link: a file is judged where it stands")
      continue()
    endif()
    is_source(${path} source)
    if(source AND NOT IS_DIRECTORY ${root}/${path})
      list(APPEND sources ${path})
      read_includes(${path} incs)
      set(INCLUDES_${path} ${incs})
    endif()
  endforeach()
endforeach()

# Platform headers that bring in windows: HX5_WINDOW_HEADER and every
# platform header that includes one of them, directly or through others.
set(platform_headers ${sources})
list(FILTER platform_headers INCLUDE REGEX "^platform/")
set(window_headers ${HX5_WINDOW_HEADER})
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(header IN LISTS platform_headers)
    if(header IN_LIST window_headers)
      continue()
    endif()
    included_files(${header} incs)
    foreach(inc IN LISTS incs)
      if(inc IN_LIST window_headers)
        list(APPEND window_headers ${header})
        set(grew TRUE)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

# The shared test fixtures are files that any test folder may include: each
# sits at the highest layer of what it includes, so a model test including a
# fixture that reaches the application is caught at the model test.
set(support_files ${sources})
list(FILTER support_files INCLUDE REGEX "^tests/support/")
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(file IN LISTS support_files)
    hx5_file_unit(${file} own)
    included_files(${file} incs)
    foreach(inc IN LISTS incs)
      hx5_file_unit(${inc} target)
      if(NOT target STREQUAL "" AND RANK_${target} GREATER RANK_${own})
        set(SUPPORT_UNIT_${file} ${target})
        set(own ${target})
        set(grew TRUE)
      endif()
    endforeach()
  endforeach()
endwhile()

# Why an include of `inc` (a file in the tree) by `src` of unit `own` is
# refused, or empty when it is not.
function(refusal src own inc out_var)
  string(REGEX MATCH "^[^/]+" src_folder "${src}")
  string(REGEX MATCH "^[^/]+" inc_folder "${inc}")
  is_source(${inc} source)
  hx5_file_unit(${inc} target)
  set(why "")
  if(NOT inc MATCHES "/")
    set(why "a file at the root, outside every layer")
  elseif(NOT inc_folder IN_LIST code_folders)
    set(why "${inc_folder}/ holds no layer")
  elseif(NOT source)
    set(why "not a C++ source or header")
  elseif(src_folder IN_LIST layer_folders AND inc_folder MATCHES "^(tests|bench|tools)$")
    set(why "system code does not include ${inc_folder}/")
  elseif(target STREQUAL "")
    set(why "outside the layers")
  else()
    hx5_read_refused(${src} ${own} ${inc} ${target} "${window_headers}" bad)
    if(bad)
      set(why "(${target})")
    endif()
  endif()
  set(${out_var} "${why}" PARENT_SCOPE)
endfunction()

foreach(src IN LISTS sources)
  hx5_file_unit(${src} own)
  if(own STREQUAL "")
    list(APPEND failures "  ${src} sits in no layer")
    continue()
  endif()
  foreach(inc IN LISTS INCLUDES_${src})
    if(inc MATCHES "^refused:(.*)")
      list(APPEND failures "  ${src}${CMAKE_MATCH_1}")
    elseif(inc MATCHES "^file:(.*)")
      set(path ${CMAKE_MATCH_1})
      refusal(${src} ${own} ${path} why)
      if(why MATCHES "^\\(")
        list(APPEND failures "  ${src} (${own}) includes ${path} ${why}")
      elseif(NOT why STREQUAL "")
        list(APPEND failures "  ${src} includes ${path}: ${why}")
      endif()
    endif()
  endforeach()
endforeach()

# The link lines: every target_link_libraries of the CMake files whose
# target and libraries are named outright, judged by what each target
# reaches. Link lines built from variables (cmake/Hx5.cmake) are judged by
# the build on its real targets when it is configured.
set(cmake_files)
foreach(folder IN LISTS code_folders other_folders)
  file(GLOB_RECURSE found RELATIVE ${root} ${root}/${folder}/CMakeLists.txt ${root}/${folder}/*.cmake)
  list(APPEND cmake_files ${found})
endforeach()
if(EXISTS ${root}/CMakeLists.txt)
  list(APPEND cmake_files CMakeLists.txt)
endif()
set(edges)
foreach(file IN LISTS cmake_files)
  file(READ ${root}/${file} text)
  string(REPLACE ";" " " text "${text}")
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "(target_)?link_libraries[ \t\n]*\\([^)]*\\)" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^[a-z_]*[ \t\n]*\\(|\\)$" "" args "${call}")
    # A quoted name and the names inside a generator expression
    # ($<LINK_ONLY:...>, $<$<CONFIG:...>:...>) are linked all the same.
    string(REGEX REPLACE "\\$<|[\">:,]" " " args "${args}")
    string(REGEX MATCHALL "[^ \t\n]+" args "${args}")
    if(NOT call MATCHES "^target_")
      list(APPEND failures "  ${file}: link_libraries links every target of a folder, past the layers")
      continue()
    endif()
    list(POP_FRONT args target)
    if(target MATCHES "\\$")
      continue()
    endif()
    foreach(lib IN LISTS args)
      if(lib MATCHES "^[A-Za-z0-9_]+$" AND NOT lib MATCHES "^(PUBLIC|PRIVATE|INTERFACE)$")
        list(APPEND edges "${target}>${lib}")
      endif()
    endforeach()
  endforeach()
endforeach()
hx5_link_failures("${edges}" link_failures)
list(APPEND failures ${link_failures})

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Against the layers (see docs/LAYERS.md):\n${text}")
endif()
message(STATUS "Layers: every file of every folder includes, and every named link line links, only its own layer and those below")

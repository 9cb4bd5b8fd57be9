# The kind-switch check, run by test.sh as `cmake -P`: a fixed property of an
# FBD element kind is read from its row (fbd/ElementFactory.cpp) or asked of
# its class through a virtual, so `m_nType ==`, `case ELEM_`, `IsKind(ELEM_`
# (IsKind is for a kind code held in a variable), any `==` or `!=` against a
# kind's name (`type != ELEM_SPLIT`, `ELEM_AQ == t`), `return ELEM_<kind>`
# (a letter or name mapped to a kind outside its row) and a `dynamic_cast` to
# an element class (`dynamic_cast<const CCounter*>`) may appear only in the
# kind table, the simulator's own files (fbd/sim/CFBDSimulator*,
# fbd/KindTable.h) and the element classes (the headers fbd/AllElements.h
# includes, and their sources). Files that still switch or cast wait in
# cmake/KindSwitchWaiting.txt with the number of such lines they hold; a
# file gaining one, or any other file holding one, is refused. Prints each
# offending file and fails.
#   -DHX5_KIND_ROOT=<dir>  checks another tree (the check's own test does)
cmake_minimum_required(VERSION 3.24)
if(HX5_KIND_ROOT)
  get_filename_component(root ${HX5_KIND_ROOT} ABSOLUTE)
else()
  get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()

# The element classes: what fbd/AllElements.h names, with their sources.
set(allowed fbd/ElementFactory.cpp fbd/ElementFactory.h fbd/KindTable.h fbd/AllElements.h
            fbd/CItemBase.cpp fbd/CItemBase.h)
file(STRINGS ${root}/fbd/AllElements.h class_includes REGEX "^#include \"fbd/")
set(element_classes)
foreach(line IN LISTS class_includes)
  string(REGEX REPLACE "^#include \"(fbd/[^\"]+)\\.h\".*" "\\1" stem "${line}")
  list(APPEND allowed ${stem}.h ${stem}.cpp)
  # The classes a cast may not name outside them: those the header defines.
  file(STRINGS ${root}/${stem}.h class_lines REGEX "^class C[A-Za-z0-9_]+[ \t]*(final)?[ \t]*:")
  foreach(class_line IN LISTS class_lines)
    string(REGEX MATCH "^class (C[A-Za-z0-9_]+)" _ "${class_line}")
    list(APPEND element_classes ${CMAKE_MATCH_1})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES element_classes)
list(JOIN element_classes "|" class_alternation)

# Files still switching, each with its count: "path count" a line.
file(STRINGS ${root}/cmake/KindSwitchWaiting.txt waiting_lines REGEX "^[^#]")
foreach(line IN LISTS waiting_lines)
  string(REGEX MATCH "^([^ ]+) +([0-9]+)" _ "${line}")
  set(WAIT_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# The kinds' names: the members of EElemType (the geometry constants that
# share the ELEM_ prefix are no kinds).
file(READ ${root}/fbd/EElemType.h kind_header)
string(REGEX MATCH "enum EElemType[^}]*}" kind_enum "${kind_header}")
string(REGEX MATCHALL "ELEM_[A-Z0-9_]+" kind_names "${kind_enum}")
list(JOIN kind_names "|" kind_alternation)
set(kind_compare "(==|!=)[ \t]*(${kind_alternation})([^A-Z0-9_]|$)|(${kind_alternation})[ \t]*(==|!=)")
set(kind_return "return[ \t]+(${kind_alternation})([^A-Z0-9_]|$)")
set(kind_cast "dynamic_cast[ \t]*<([^>]*[^A-Za-z0-9_])?(${class_alternation})[ \t]*[*&]")
set(switch_forms "m_nType[ \t]*==|case[ \t]+ELEM_|IsKind[ \t]*\\([ \t]*ELEM_|${kind_compare}|${kind_return}|${kind_cast}")
# A cheap first pass over every line; the kinds' names sort its hits.
set(candidate_forms "m_nType[ \t]*==|case[ \t]+ELEM_|IsKind[ \t]*\\(|[!=]=[ \t]*ELEM_|ELEM_[A-Z0-9_]+[ \t]*[!=]=|return[ \t]+ELEM_|dynamic_cast")

# The ladder's own element codes are not FBD kinds: its folders are left out.
set(folders app controls fbd fbd_dialogs hmi link lists panel panel_ladder panel_fbd platform print project settings)
set(sources)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE ${root} ${root}/${folder}/*)
  list(APPEND sources ${found})
endforeach()
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|inl|cc|cxx)$")
# The simulator evaluates every kind from its own tables: its files are exempt,
# not the rest of its folder (the HMI renderer, the LCD glyphs, the reset).
list(FILTER sources EXCLUDE REGEX "^fbd/sim/CFBDSimulator[^/]*$")

set(bad)
foreach(source IN LISTS sources)
  if(source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS ${root}/${source} candidates REGEX "${candidate_forms}")
  set(hits ${candidates})
  list(FILTER hits INCLUDE REGEX "${switch_forms}")
  list(LENGTH hits count)
  if(count EQUAL 0)
    continue()
  endif()
  if(DEFINED WAIT_${source})
    if(count GREATER WAIT_${source})
      list(APPEND bad "${source}: ${count} kind switches or casts, ${WAIT_${source}} allowed while it waits")
    endif()
  else()
    list(APPEND bad "${source}: switches on the kind or casts to an element class (${count}); read the kind's row or ask a virtual instead")
  endif()
endforeach()

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Kind switches outside the kind table:\n  ${text}")
endif()

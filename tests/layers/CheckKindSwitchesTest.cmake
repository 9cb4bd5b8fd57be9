# The kind-switch check (cmake/CheckKindSwitches.cmake) against a copy of the
# tree: it passes on the tree as it stands and refuses each switch planted
# below, naming the file; a comparison with a geometry constant that shares
# the ELEM_ prefix passes, and so does a cast to a class that is no element.
#   cmake -DHX5_SOURCE_DIR=<root> -DHX5_WORK_DIR=<scratch> -P CheckKindSwitchesTest.cmake
cmake_minimum_required(VERSION 3.24)
set(copy ${HX5_WORK_DIR}/tree)
file(REMOVE_RECURSE ${copy})
foreach(entry app controls fbd fbd_dialogs hmi link lists panel platform print project settings cmake)
  file(COPY ${HX5_SOURCE_DIR}/${entry} DESTINATION ${copy}
       FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp" PATTERN "*.inl" PATTERN "*.cpp" PATTERN "*.cmake"
       PATTERN "*.txt")
endforeach()

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DHX5_KIND_ROOT=${copy}
                          -P ${copy}/cmake/CheckKindSwitches.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

# A file that waits with one switch, for the row that sees it gain one.
file(APPEND ${copy}/cmake/KindSwitchWaiting.txt "fbd/PlantedWaiting.cpp 1\n")

set(failed FALSE)
run_check(result text)
if(NOT result EQUAL 0)
  message(SEND_ERROR "The check refuses the tree itself:\n${text}")
  set(failed TRUE)
endif()

# Each row: the planted file, the line, what the report must say. A file that
# waits may not gain a switch; a file of the simulator or an element class may
# ("-": the check lets it pass).
set(rows
  "lists/PlantedRows.cpp|bool A(const CItemBase& e) { return e.m_nType == ELEM_TIMER }|lists/PlantedRows.cpp: switches on the kind"
  "print/PlantedPrint.h|switch (t) { case ELEM_PID: break }|print/PlantedPrint.h: switches on the kind"
  "fbd/PlantedSpaced.inl|if (item.m_nType\t== 3) {}|fbd/PlantedSpaced.inl: switches on the kind"
  "fbd/PlantedWaiting.cpp|bool B(const CItemBase& e) { return e.m_nType == ELEM_MU }\nbool B2(const CItemBase& e) { return e.m_nType == ELEM_BL }|fbd/PlantedWaiting.cpp: 2 kind switches or casts, 1 allowed"
  "fbd/PlantedLiteral.cpp|bool E(const CItemBase& e) { return e.IsKind(ELEM_MU) }|fbd/PlantedLiteral.cpp: switches on the kind"
  "fbd/PlantedVariable.cpp|bool F(const CItemBase& e, int t) { return e.IsKind(t) }|-"
  "panel/PlantedNotEqual.cpp|bool G(const CItemBase& e) { return e.m_nType != ELEM_SPLIT }|panel/PlantedNotEqual.cpp: switches on the kind"
  "lists/PlantedHeld.cpp|bool H(int type) { return type==ELEM_AQ }|lists/PlantedHeld.cpp: switches on the kind"
  "fbd/PlantedReversed.cpp|bool J(int t) { return ELEM_PID != t }|fbd/PlantedReversed.cpp: switches on the kind"
  "print/PlantedGetType.h|bool K(const CItemBase& e) { return e.GetType() == ELEM_MU }|print/PlantedGetType.h: switches on the kind"
  "panel/PlantedRow.cpp|bool L(const Row& r) { return r.type != ELEM_AT }|panel/PlantedRow.cpp: switches on the kind"
  "fbd/PlantedGeometry.cpp|bool N(int cy, int cx) { return cy == ELEM_TALL_CELL && cx != ELEM_CELL }|-"
  "fbd/sim/PlantedSimCompare.cpp|bool P(int t) { return t != ELEM_TIMER }|fbd/sim/PlantedSimCompare.cpp: switches on the kind"
  "fbd/sim/PlantedSim.cpp|bool C(const CItemBase& e) { return e.m_nType == ELEM_MU }|fbd/sim/PlantedSim.cpp: switches on the kind"
  "fbd/sim/CFBDSimulator_Planted.cpp|bool C2(const CItemBase& e) { return e.m_nType == ELEM_MU }|-"
  "lists/PlantedCast.cpp|const CTimer* T(const CItemBase& e) { return dynamic_cast<const CTimer*>(&e) }|lists/PlantedCast.cpp: switches on the kind or casts"
  "print/PlantedCastPlain.h|if (auto* h = dynamic_cast< CHSInput *>(p)) {}|print/PlantedCastPlain.h: switches on the kind or casts"
  "settings/PlantedCastRef.cpp|CPWM& W(CItemBase& e) { return dynamic_cast<CPWM&>(e) }|settings/PlantedCastRef.cpp: switches on the kind or casts"
  "lists/PlantedOtherCast.cpp|CFBDView* U(CView* v) { return dynamic_cast<CFBDView*>(v) }|-"
  "fbd/CCounter.cpp|bool V(const CItemBase& e) { return dynamic_cast<const CTimer*>(&e) }|-"
  "hmi/PlantedReturn.cpp|int R(char c) { if (c) return ELEM_AINPUT }|hmi/PlantedReturn.cpp: switches on the kind"
  "fbd/PlantedGeometryReturn.cpp|int S() { return ELEM_TALL_CELL }|-"
  "fbd/CTimer.cpp|bool D(const CItemBase& e) { return e.m_nType == ELEM_MU }|-")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  set(path ${copy}/${file})
  set(kept "")
  if(EXISTS ${path})
    file(READ ${path} kept)
  endif()
  file(WRITE ${path} "${kept}\n${line}\n")
  run_check(result text)
  if(expected STREQUAL "-")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${file}: refused where a switch is allowed:\n${text}")
      set(failed TRUE)
    endif()
  elseif(result EQUAL 0 OR NOT text MATCHES "${expected}")
    message(SEND_ERROR "${file}: `${line}` not refused as expected (${expected}):\n${text}")
    set(failed TRUE)
  endif()
  if(kept STREQUAL "")
    file(REMOVE ${path})
  else()
    file(WRITE ${path} "${kept}")
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "The kind-switch check let a planted switch through")
endif()

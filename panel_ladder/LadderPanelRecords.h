// What the ladder page builders (CLadderPanel, the block pages) read of a
// ladder station, as the ladder adapter hands it over: the station's common
// part (panel state, images, flags, analog values), its block records by
// kind letter and prefix, and the run-time records of its blocks. The
// adapter (LadderPanelStation) fills it from the program; nothing else
// knows the program class behind it.
#pragma once

#include "ladder/HmiRender.h"
#include "ladder/LadderSimState.h"
#include "link/CProgramBase.h"

#include <functional>

struct LadderPanelRecords {
    CProgramBase& station;

    // The record of block `number` of the kind named by letter and prefix
    // (prefix 0: the one-letter kind; 'A' 'Q' the analog outputs); null when
    // the kind or the number has none.
    std::function<const BYTE*(char prefix, char letter, int number)> record;
    // The three bytes of counter `number`'s interval (modes 8 and up).
    std::function<void(int number, BYTE cell[3])> counterInterval;
    // Analog output `channel` (1-4) is a current output.
    std::function<bool(int channel)> currentOutput;

    const float* aqMonitorValues;   // AQ01-AQ04 as monitored
    const int* registerValues;      // DR, then the LG blocks' values
    const SimRegisterState* simRegisters;
    const SimTimerState* simTimers;
    const SimCounterState* simCounters;
    const SimCompareState* simCompares;
    const SimArithState* simAddSub;
    const SimArithState* simMulDiv;
    const SimPidState* simPid;
    const SimMuxState* simMux;
    const SimRampState* simRamp;
    const SimMuState* simMu;
    const SimFilterState* simFilters;
    const SimPwmState* simPwm;
    const SimSequencerState* simSequencer;

    // ---- what the HMI screens' writer reads ----
    // The 64 codes of HMI screen `screen` (1-31); null outside.
    std::function<const BYTE*(int screen)> hmiScreenCodes;
    // Operand `number` (from 1) of the kind `letter` is on.
    std::function<bool(char letter, int number)> operandOn;
    // A field's value as the records give it (the stored preset, or the
    // placeholders of a value only a run has).
    std::function<void(char letter, int number, int sub, int glyphs[HMI_VALUE_CELLS])> hmiRecordValue;
    // The cells a whole-row field's record writes from `cell` on.
    std::function<void(BYTE code, char letter, int number, int sub, int cell, int cells[HMI_SCREEN_CELLS])>
        hmiFieldCells;
    const SimAnalogChannel* analogChannels;
};

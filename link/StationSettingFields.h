// Names for the station settings that the program base keeps in numbered
// members: the clock, time-zone and module system settings the device
// settings windows edit. One place says which member holds which setting.
#pragma once

#include "link/CProgramBase.h"

enum EDstMode : int { DST_NO = 0, DST_EUROPE = 1, DST_USA = 2, DST_OTHER = 3 };

// Fields of one daylight-saving rule, in stored order.
enum : int {
    DST_SUMMER_MONTH = 0,
    DST_SUMMER_WEEK = 1,
    DST_SUMMER_HOUR = 2,
    DST_WINTER_MONTH = 3,
    DST_WINTER_WEEK = 4,
    DST_RULE_FIELDS = 5,
};

// Time zone: the three values of the controller's "SWR" settings block.
inline int& TimeZoneOn(CProgramBase& p) { return p.m_nNetSetting1; }
inline int& TimeZonePlus(CProgramBase& p) { return p.m_nNetSetting2; }
inline int& TimeZoneHours(CProgramBase& p) { return p.m_nNetSetting3; }
inline int& DstMode(CProgramBase& p) { return p.m_nDaylightSaving; }
inline int* DstRule(CProgramBase& p, int mode) { return p.m_DaylightRules[mode - 1]; }

// Module system settings: the four "SR" digits, then the rest.
inline int& ModuleId(CProgramBase& p) { return p.m_nStationId; }
inline int& MRetainOff(CProgramBase& p) { return p.m_nSysSetting1; }
inline int& RemoteIoMode(CProgramBase& p) { return p.m_nSysSetting2; }
inline int& BacklightOn(CProgramBase& p) { return p.m_nSysSetting3; }
inline int& CRetainOn(CProgramBase& p) { return p.m_nSysSetting4; }
inline int& StateMemoryCode(CProgramBase& p) { return p.m_nSysSetting5; }
inline int& ExpansionIoCount(CProgramBase& p) { return p.m_nSysSetting6; }
inline int& WatchdogMode(CProgramBase& p) { return p.m_nSysSetting7; }
inline int& InputFilterMode(CProgramBase& p) { return p.m_nSysSetting8; }
inline int& ScanTimeMs(CProgramBase& p) { return p.m_nSysSetting9; }
inline int& Rs485FormatIndex(CProgramBase& p) { return p.m_nSysSetting10; }
inline int& Rs485BaudIndex(CProgramBase& p) { return p.m_nSysSetting11; }
inline int& ZSetOn(CProgramBase& p) { return p.m_nSysSetting12; }
inline int& IoAlarmOff(CProgramBase& p) { return p.m_nSysSetting15; }
inline int& SignedDataRegisters(CProgramBase& p) { return p.m_nRegisterType; }
inline int& HmiEditLock(CProgramBase& p) { return p.m_TransferFlags[1]; }

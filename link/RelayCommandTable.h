// The relay command indices and the two length tables: the only record of
// how long each request is and how long its reply must be, since frames
// carry no length field.
#pragma once

#include <cstdint>

constexpr int RELAY_COMMAND_COUNT = 320;
constexpr int CMD_FBD_BASE = 148;

enum ERelayCommand : int {
    CMD_IR = 0,
    CMD_IW = 1,
    CMD_MR_SHORT = 2,
    CMD_MR = 3,
    CMD_CL = 4,
    CMD_ST = 5,
    CMD_RU = 6,
    CMD_PA = 7,
    CMD_BRR = 42,
    CMD_BWR = 44,
    CMD_SR = 59,
    CMD_SW = 60,
    CMD_AR = 61,
    CMD_AW = 62,
    CMD_XR = 68,
    CMD_XW = 69,
    CMD_ER = 70,
    CMD_SWM = 92,
    CMD_SRM = 93,
    CMD_SWN = 94,
    CMD_SRN = 95,
    CMD_SW_EXT = 143,
    CMD_SR_VALUE = 144,
    CMD_SR_VERSION = 145,
    CMD_DRB = 245,
    CMD_PR = 263,
    CMD_SDW = 295,
    CMD_SDR = 296,
    CMD_SDC = 297,
    CMD_SDU = 298,
    CMD_SWR = 306,
    CMD_SRR = 307,
    CMD_SWF = 310,
    CMD_SDA = 317,
    CMD_WR = 318,
    CMD_WW = 319,
};

extern const int32_t g_cmdSendLength[RELAY_COMMAND_COUNT];
extern const int32_t g_cmdReplyLength[RELAY_COMMAND_COUNT];

// Lengths of an index, 0 for an index outside the table.
int RelayRequestLength(int command);
int RelayReplyLength(int command);

// Where each operand kind starts in the status image that simulation and
// monitoring fill; shared by the program classes and the panel core.
#pragma once

// First slot of each operand kind in the status image; operand number n
// (counted from 1) lives at first + n - 1.
enum EStatusImageSlot : int {
    STATUS_I = 0,
    STATUS_X = 12,
    STATUS_Q = 24,
    STATUS_Y = 32,
    STATUS_M = 44,
    STATUS_T = 171,
    STATUS_C = 202,
    STATUS_H = 233,
    STATUS_N = 264,
    STATUS_R = 391,
    STATUS_G = 422,
    STATUS_P = 453,
    STATUS_L = 455,
    STATUS_F = 463,
    STATUS_Z = 494,
    STATUS_AS = 498,
    STATUS_MD = 529,
    STATUS_PI = 560,
    STATUS_MX = 575,
    STATUS_AR = 590,
    STATUS_DR = 605,
    STATUS_MU = 845,
    STATUS_J = 891,
    STATUS_K = 954,
    STATUS_IMAGE_SIZE = 1017,
};

// The simulate-control rules both station kinds share: a rule watches one or
// two outputs (Q01-Q08, Y01-Y0C) and, when they reach the states it wants,
// arms a delay after which it switches one input (I01-I0C, X01-X0C). The
// inputs that double as analog inputs are switched by the model's bits,
// whose masks differ between the ladder and FBD models.
#pragma once

#include "platform/Types.h"

class CProgramBase;
class CSimRule;

enum : int { SIM_RULE_OUTPUTS = 20, SIM_RULE_INPUTS = 24 };

struct SimRuleOutputs {
    int on[SIM_RULE_OUTPUTS];
};

// Which model bits make I07-I0C plain inputs or analog inputs: with
// (code & analogMask) == 0 the inputs I09 and I0A are analog; with
// (code & analogMask) == sharedValue I07 and I08 are plain and I09-I0C
// analog; with (code & plainMask) == plainMask I09 and I0A are plain; with
// (code & 0x0A) == 0x0A every one is plain. Each test that holds applies.
struct SharedInputMasks {
    int analogMask;
    int sharedValue;
    int plainMask;
};
extern const SharedInputMasks LADDER_SHARED_INPUTS;
extern const SharedInputMasks FBD_SHARED_INPUTS;

// The outputs before a scan, for the rules' edges after it.
void TakeRuleOutputs(const CProgramBase& p, SimRuleOutputs& out);
void TakeRuleOutputs(const CProgramBase& p, int out[SIM_RULE_OUTPUTS]);
// Whether the rule's condition became true in this scan: without the AND
// flag output 1 reached its wanted state; with it both outputs are at
// theirs and one of them changed.
BOOL SimRuleFires(const CSimRule& r, const int before[SIM_RULE_OUTPUTS], const CProgramBase& p);
// The rule's input takes its state in the status image (an analog input's
// voltage follows: 9.8 V on, 4.99 V off). Returns the analog channel (0-3)
// whose tool window button follows the switch, or -1.
int ApplySimRuleInput(CProgramBase& p, const CSimRule& r, const SharedInputMasks& masks);

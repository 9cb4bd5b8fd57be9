// The FBD elements that carry nothing of their own beyond the base class:
// digital operands (inputs, outputs, markers, keys, network points, the
// constant High and Low inputs) and the gates, edge, pulse and RS blocks.
// All draw through the base drawing, which picks the picture by type code.
#pragma once

#include "fbd/CItemOf.h"

// An element class with a run-time class record of its own.
#define FBD_PLAIN_ELEMENT(TItem)                     \
    class TItem : public CItemOf<TItem> {            \
        DECLARE_DYNCREATE(TItem)                     \
    public:                                          \
        TItem();                                     \
    };

FBD_PLAIN_ELEMENT(CInput)     // digital input I
FBD_PLAIN_ELEMENT(CX)         // expansion input X
FBD_PLAIN_ELEMENT(CHighInput) // constant High
FBD_PLAIN_ELEMENT(CLowInput)  // constant Low
FBD_PLAIN_ELEMENT(CDif)       // rising edge
FBD_PLAIN_ELEMENT(CDdif)      // falling edge
FBD_PLAIN_ELEMENT(CZ)         // key input Z
FBD_PLAIN_ELEMENT(CJINPUT)    // network input J

// An element with a frame of the program image of its own.
#define FBD_GATE_ELEMENT(TItem)                      \
    class TItem : public CItemOf<TItem> {            \
        DECLARE_DYNCREATE(TItem)                     \
    public:                                          \
        TItem();                                     \
        void ImageLayout(CFbdRecord& record) override; \
    };

FBD_GATE_ELEMENT(CPulse)     // pulse block
FBD_GATE_ELEMENT(CRSTrigger) // RS flip-flop
FBD_GATE_ELEMENT(CAnd)
FBD_GATE_ELEMENT(CAndEdge)
FBD_GATE_ELEMENT(CNAnd)
FBD_GATE_ELEMENT(CNAndEdge)
FBD_GATE_ELEMENT(COR)
FBD_GATE_ELEMENT(CNOR)
FBD_GATE_ELEMENT(CXOR)
FBD_GATE_ELEMENT(CNOT)

// An output, marker or network output: sent as a coil frame naming the
// source of its input.
#define FBD_COIL_ELEMENT FBD_GATE_ELEMENT

FBD_COIL_ELEMENT(COutput)  // output Q
FBD_COIL_ELEMENT(CYOut)    // expansion output Y
FBD_COIL_ELEMENT(CMarker)  // marker M
FBD_COIL_ELEMENT(CKOutput) // network output K

#undef FBD_COIL_ELEMENT
#undef FBD_GATE_ELEMENT
#undef FBD_PLAIN_ELEMENT

// The N marker answers the base class's run-time record.
class CNMarker : public CItemOf<CNMarker> {
public:
    CNMarker();
    void ImageLayout(CFbdRecord& record) override;
};

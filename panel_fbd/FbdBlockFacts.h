// What the parameter item's output pages (HMI, PWM, shift register, I/O
// link), its block walk and the item pages ask of an FBD diagram, as plain
// facts: an element found by name, the kind of page of its own, its
// settings by their keys, the edits that store them, the operands the
// model has, the data registers the DR blocks hold. The FBD station
// adapter answers them; the pages reach them through FbdBlockFactsOf.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/FbdPanelSettings.h"
#include "panel/IPanelStation.h"

#include <vector>

// The blocks with a page of their own on the parameter item.
enum FbdOutputKind : int {
    FBD_OUTPUT_NONE = 0,
    FBD_OUTPUT_HMI,
    FBD_OUTPUT_PWM,
    FBD_OUTPUT_SHIFT,
    FBD_OUTPUT_LINK,
};

// The operands an output page names: the coils an I/O link moves and the
// operands a PWM value may come from.
enum FbdOperandKind : int {
    FBD_OPERAND_I = 0,
    FBD_OPERAND_X,
    FBD_OPERAND_Q,
    FBD_OPERAND_Y,
    FBD_OPERAND_M,
    FBD_OPERAND_N,
    FBD_OPERAND_V,
    FBD_OPERAND_A,
    FBD_OPERAND_AT,
    FBD_OPERAND_AQ,
};

// Where a PWM width or period comes from, as the block stores it: its
// constant, an operand, or a block.
enum FbdPwmSource : int {
    FBD_PWM_CONSTANT = 0,
    FBD_PWM_V = 2,
    FBD_PWM_A = 3,
    FBD_PWM_AT = 4,
    FBD_PWM_AQ = 5,
    FBD_PWM_BLOCK = 6,
};
// The width and period pairs of a PWM block in mode 1.
enum : int { FBD_PWM_STEPS = 8 };

class IFbdBlockFacts {
public:
    virtual ~IFbdBlockFacts() = default;

    virtual bool HasElement(const CString& name) const = 0;
    // The page of its own the element of that name has (FBD_OUTPUT_NONE for
    // none, or no such element).
    virtual int OutputKindOf(const CString& name) const = 0;
    // A setting of the element by its key in the kind's description (value
    // `index` of an array setting); 0 when it has none.
    virtual int SettingOf(const CString& name, const char* key, int index = 0) const = 0;
    // The edit that stores `value` into that setting; FALSE when the element
    // or the setting is missing.
    virtual bool SettingEdit(const CString& name, const char* key, int value, int index, PanelEdit& edit) const = 0;
    // The operands of the kind (FbdOperandKind) the station's model has.
    virtual int OperandCount(int kind) const = 0;
    // The station's number on the network.
    virtual int StationNumber() const = 0;
    // The PWM step (1-8) whose values the page shows when none is chosen:
    // the one a simulated block runs, else the first.
    virtual int PwmStepShown(const CString& name) const = 0;
    // Data register `number` (1-200) held by a DR block (the last of that
    // number): its current value, its constant, and the source wired to its
    // value in place of the constant (empty for none). FALSE, and empty,
    // when no block holds it.
    virtual bool RegisterCurrent(int number, int& value) const = 0;
    virtual bool RegisterPreset(int number, int& value) const = 0;
    virtual CString RegisterSource(int number) const = 0;
    // The register's constant stored through the diagram's edit door (one
    // undo step), taking the place of a source wired to the value.
    virtual bool StoreRegisterPreset(int number, int value) = 0;
    // The blocks whose parameter page the parameter item walks, in the
    // diagram's order.
    virtual std::vector<CString> ParameterBlocks() const = 0;
    // The block's parameter page has two pages.
    virtual bool TwoPageBlock(const CString& name) const = 0;
};

// The role of the machine's station; null for a station kind without it.
inline IFbdBlockFacts* FbdBlockFactsOf(const CPanelMachine& m)
{
    IFbdPanelSettings* settings = m.Station().FbdSettings();
    return settings ? &settings->BlockFacts() : nullptr;
}

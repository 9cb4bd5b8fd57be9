// The diagram's facts the output pages, the parameter item's block walk and
// the data register values read: elements found by name, their settings by
// key and the edits that store them, the model's operands. Only here do
// those pages meet the diagram's classes.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "panel_fbd/FbdBlockFacts.h"
#include "panel_fbd/FbdOutputPages.h"
#include "panel_fbd/FbdPanelStation_EditorLooks.h"
#include "panel_fbd/FbdPanelStation_Pages.h"

#include <cstring>

// The pages read a PWM block's sources as it stores them.
static_assert(int(FBD_PWM_CONSTANT) == int(PWM_SOURCE_N) && int(FBD_PWM_V) == int(PWM_SOURCE_V)
              && int(FBD_PWM_A) == int(PWM_SOURCE_A) && int(FBD_PWM_AT) == int(PWM_SOURCE_AT)
              && int(FBD_PWM_AQ) == int(PWM_SOURCE_AQ) && int(FBD_PWM_BLOCK) == int(PWM_SOURCE_B)
              && int(FBD_PWM_STEPS) == int(PWM_PAIRS));

namespace {

// Pairs an element kind with the output page family that shows it.
struct OutputKindRow {
    int type;
    int kind;
};
// A kind without a row here counts as FBD_OUTPUT_NONE, so one table decides both OutputKindOf and
// FbdHasSpecialPage.
const OutputKindRow kOutputKinds[] = {
    {ELEM_HMI, FBD_OUTPUT_HMI},
    {ELEM_PWM, FBD_OUTPUT_PWM},
    {ELEM_SHIFT, FBD_OUTPUT_SHIFT},
    {ELEM_LINK, FBD_OUTPUT_LINK},
};

int OutputKindOfType(int type)
{
    for (const OutputKindRow& row : kOutputKinds)
        if (row.type == type)
            return row.kind;
    return FBD_OUTPUT_NONE;
}

// The highest register number RegisterBlock looks for among the diagram's elements.
enum : int { FBD_ELEMENT_REGISTERS = 200 };
// The DR block's input that feeds its value in place of the constant.
const int kRegisterValuePin = 2;

// The element kinds of the operands by FbdOperandKind.
const int kOperandTypes[] = {ELEM_INPUT,  ELEM_XINPUT, ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER,
                             ELEM_NMARKER, ELEM_VINPUT, ELEM_AINPUT, ELEM_AT,      ELEM_AQ};

// The position of a key in its kind's parameter description, -1 for an unknown key or a kind
// without a description. SettingEdit builds the place into the edit's field code, so the order of
// the description's fields matters.
int SettingPlace(int type, const char* key)
{
    const CKindParams* params = FindKindParams(type);
    for (int k = 0; params && k < params->count; ++k)
        if (std::strcmp(params->fields[k].key, key) == 0)
            return k;
    return -1;
}

// Answers each question by looking the element up again by name or register number. It keeps no
// element pointers between calls, so edits to the diagram in between leave nothing stale here.
class FbdDiagramFacts : public IFbdBlockFacts {
public:
    explicit FbdDiagramFacts(CFBDProgram& program) : m_p(program) {}

    bool HasElement(const CString& name) const override { return Find(name) != nullptr; }

    int OutputKindOf(const CString& name) const override
    {
        const CItemBase* e = Find(name);
        return e ? OutputKindOfType(e->m_nType) : FBD_OUTPUT_NONE;
    }

    // A missing element reads 0, the same as a stored zero; HasElement tells the two apart.
    int SettingOf(const CString& name, const char* key, int index) const override
    {
        const CItemBase* e = Find(name);
        return e ? ParamInt(*e, key, index) : 0;
    }

    // On false the edit is left as it was: no element has the name, or its kind has no such key.
    bool SettingEdit(const CString& name, const char* key, int value, int index, PanelEdit& edit) const override
    {
        const CItemBase* e = Find(name);
        const int place = e ? SettingPlace(e->m_nType, key) : -1;
        if (place < 0)
            return false;
        // Place 3 with index 2 gives 100 + 3 + 32 x 2 = 167. Place and index can be told apart
        // again only while the place stays below 32.
        edit = {e->m_nType, NumberInList(e), FBD_EDIT_SETTING + place + FBD_EDIT_SETTING_INDEX * index, value};
        return true;
    }

    int OperandCount(int kind) const override
    {
        const int kinds = int(sizeof kOperandTypes / sizeof kOperandTypes[0]);
        // The range is checked before the table is indexed; a kind outside it counts no operands.
        return kind >= 0 && kind < kinds ? int(m_p.PanelOperandNames(kOperandTypes[kind]).size()) : 0;
    }

    int StationNumber() const override { return m_p.m_nStationId; }

    // Steps are shown from 1 while m_nSelPair counts from 0. Without a running simulation, or for
    // a name that is no PWM block, step 1 is shown.
    int PwmStepShown(const CString& name) const override
    {
        const CItemBase* e = Find(name);
        if (!m_p.m_bSimulating || !e || OutputKindOfType(e->m_nType) != FBD_OUTPUT_PWM)
            return 1;
        // The cast relies on the kind test above it.
        return static_cast<const CPWM&>(*e).m_nSelPair + 1;
    }

    bool RegisterCurrent(int number, int& value) const override { return RegisterSetting(number, "current", value); }
    bool RegisterPreset(int number, int& value) const override { return RegisterSetting(number, "preset", value); }

    CString RegisterSource(int number) const override
    {
        const CItemBase* dr = RegisterBlock(number);
        return dr ? m_p.GetOperandCode(*dr, kRegisterValuePin) : CString();
    }

    bool StoreRegisterPreset(int number, int value) override
    {
        const CItemBase* dr = RegisterBlock(number);
        if (!dr)
            return false;
        // NumberInList counts from 1 and EditParameters is given the place from 0, hence the - 1.
        // Value and wire change within one edit: a wire left on the pin would go on feeding the
        // value in place of the new constant.
        return m_p.EditParameters(NumberInList(dr) - 1, [&](CItemBase& item, BOOL, BOOL&) {
            SetParamValue(item, "preset", value);
            m_p.UnwireInput(item, kRegisterValuePin);
            return IDOK;
        }) != 0;
    }

    // A timer, counter, clock switch or comparator in a mode with values,
    // and the value blocks: their block editor page has a value row.
    std::vector<CString> ParameterBlocks() const override
    {
        std::vector<CString> names;
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
            const CItemBase* e = m_p.m_ItemList.GetAt(i);
            // The empty test comes first, as the next one reads the first character.
            if (e->m_strName.IsEmpty() || e->m_strName[0] != 'B')
                continue;
            // The look depends on the mode too, so a block can enter or leave this list when its
            // mode changes.
            const FbdEditorLook* look = FbdEditorLookOf(e->m_nType, e->BlockMode());
            if (look && look->par)
                names.push_back(e->m_strName);
        }
        return names;
    }

    bool TwoPageBlock(const CString& name) const override { return FbdTwoPageBlock(Find(name)); }

private:
    const CItemBase* Find(const CString& name) const { return m_p.m_ItemList.FindByName(name); }

    // DR201-DR240 are the run's own.
    const CItemBase* RegisterBlock(int number) const
    {
        if (number < 1 || number > FBD_ELEMENT_REGISTERS)
            return nullptr;
        // The search runs on after a match, so when two elements hold the same register the later
        // one in the list wins.
        const CItemBase* found = nullptr;
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
            if (m_p.m_ItemList.GetAt(i)->DataRegister() == number)
                found = m_p.m_ItemList.GetAt(i);
        return found;
    }

    // Without a block for the register, value keeps what the caller put in it.
    bool RegisterSetting(int number, const char* key, int& value) const
    {
        const CItemBase* dr = RegisterBlock(number);
        if (dr)
            value = ParamInt(*dr, key);
        return dr != nullptr;
    }

    // The element's place counted from 1, as edits carry it; 0 means it is not in the list. It
    // compares pointers, so a copy of an element is not found.
    int NumberInList(const CItemBase* e) const
    {
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
            if (m_p.m_ItemList.GetAt(i) == e)
                return i + 1;
        return 0;
    }

    // Held by reference: the program must outlive this object.
    CFBDProgram& m_p;
};

} // namespace

IFbdBlockFacts& FbdPanelStation::BlockFacts()
{
    // Built on the first call and kept by the station, so later calls return the same object.
    if (!m_blockFacts)
        m_blockFacts = std::make_shared<FbdDiagramFacts>(m_p);
    return *m_blockFacts;
}

bool FbdHasSpecialPage(int type) { return OutputKindOfType(type) != FBD_OUTPUT_NONE; }

// A null element draws nothing and gives false. Only the element's name is passed on, so its
// settings are found through p's list. The facts object is a temporary that ends with this
// statement.
bool FbdShowSpecialBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending)
{
    return e && FbdDrawOutputPage(FbdDiagramFacts(p), lcd, e->m_strName, cursor, pending);
}

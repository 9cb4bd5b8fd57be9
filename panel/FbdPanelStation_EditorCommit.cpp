// OK, ESC and DEL of the FBD block editor: the commits through the
// program's panel doors and the way back.
#include "panel/FbdPanelStation_Editor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"

#include <algorithm>

namespace {

int IndexOfName(const CFBDProgram& p, const CString& name)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i)->m_strName == name)
            return i;
    return -1;
}

// The row of the source table a source name stands for (the table's order:
// I X Q Y M N Hi Lo Nop).
int SourceKindOf(const CString& name, int& number)
{
    static const char* const kLetters = "IXQYMN";
    number = 1;
    if (name.IsEmpty())
        return 8;
    if (name == "Hi" || name.Left(2) == "Hi")
        return 6;
    if (name == "Lo" || name.Left(2) == "Lo")
        return 7;
    for (int k = 0; kLetters[k]; ++k)
        if (name[0] == kLetters[k]) {
            number = std::max(1, CFBDProgram::GetElementNumber(name));
            return k;
        }
    return 8; // a block: replaced by an operand only when one is chosen
}

} // namespace

void FbdPanelStation::EditorStartSource(CPanelMachine& m)
{
    int number = 1;
    m_p.m_nEditorSourceKind = SourceKindOf(m_p.PanelPinSource(m_p.m_strEditorElement, m_p.m_nEditorPin), number);
    m_p.m_nEditorOperand = number;
    m_p.m_nPanelEditState = FBD_EDITOR_SOURCE;
    m_p.m_nPanelCursor = EditorRowOfPin(m_p.m_nEditorPin);
    EditorShow(m);
}

// "Nop" on an output's only input takes the output out of the program: an
// output is in the program while it has a source, as the editor first shows
// Q01 before it has one. The page keeps showing it by name.
void FbdPanelStation::EditorSetSource(const CString& source)
{
    const CString& name = m_p.m_strEditorElement;
    const bool output = FbdEditorIsOutput(m_p.m_nEditorElementType);
    if (source.IsEmpty() && output && EditorPins().size() == 1) {
        if (m_p.m_ItemList.FindByName(name))
            m_p.PanelDeleteElement(name);
        return;
    }
    m_p.PanelSetPinSource(m_p.m_nEditorElementType, name, m_p.m_nEditorPin, source);
}

void FbdPanelStation::EditorCommitSource(CPanelMachine& m)
{
    const int row = EditorRowOfPin(m_p.m_nEditorPin);
    EditorSetSource(EditorSourceName());
    m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
    m_p.m_nPanelCursor = row;
    EditorShow(m);
}

void FbdPanelStation::EditorInsert(CPanelMachine& m, int type, int mode)
{
    const CString parent = m_p.m_strEditorElement;
    // An output shown before it is in the program gets there by its source.
    if (!m_p.m_ItemList.FindByName(parent) && !m_p.PanelSetPinSource(m_p.m_nEditorElementType, parent, m_p.m_nEditorPin, ""))
        return;
    CString name;
    if (!m_p.PanelInsertBlock(parent, m_p.m_nEditorPin, type, mode, name)) {
        m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
        EditorShow(m);
        return;
    }
    m_p.m_EditorStack.push_back(parent);
    EditorShowElement(m, name, FBD_EDITOR_NAME_CELL);
}

void FbdPanelStation::EditorCommitValue(CPanelMachine& m)
{
    const std::vector<FbdEditorField> fields = FbdEditorFieldsOf(m_p.m_nEditorElementType);
    const int index = IndexOfName(m_p, m_p.m_strEditorElement);
    if (fields.empty() || index < 0)
        return;
    const FbdEditorField f = fields[size_t(m_p.m_nEditorValueField) % fields.size()];
    double value = FbdEditorJoinValue(m_p.m_PanelDigits, f.real);
    if (f.low <= f.high)
        value = std::clamp(value, f.low, f.high);
    const auto ask = [&](CItemBase& e, BOOL, BOOL&) {
        SetParamValue(e, f.key, value, f.index);
        return IDOK;
    };
    m_p.EditParameters(index, ask);
    m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
    EditorShow(m);
}

void FbdPanelStation::EditorOk(CPanelMachine& m)
{
    if (m_p.m_bEditorValuePage) {
        if (m_p.m_nPanelEditState == FBD_EDITOR_VALUE)
            EditorCommitValue(m);
        return;
    }
    switch (m_p.m_nPanelEditState) {
    case FBD_EDITOR_SELECT:
        if (m_p.m_nEditorCategory == 0) {
            EditorStartSource(m);
        } else if (m_p.m_nEditorCategory == 1) {
            EditorInsert(m, ELEM_AND, 0);
        } else {
            m_p.m_nEditorNewBlock = 0;
            m_p.m_nPanelEditState = FBD_EDITOR_NEW_BLOCK;
            EditorShow(m);
        }
        break;
    case FBD_EDITOR_SOURCE: EditorCommitSource(m); break;
    case FBD_EDITOR_NEW_BLOCK: {
        const FbdEditorNewBlock& row = FbdEditorNewBlockRow(m_p.m_nEditorNewBlock);
        EditorInsert(m, row.type, row.mode);
        break;
    }
    default:
        if (m_p.m_nPanelCursor == FBD_EDITOR_PAR_CELL && m_p.m_ItemList.FindByName(m_p.m_strEditorElement)) {
            m_p.m_bEditorValuePage = 1;
            m_p.m_nEditorValueField = 0;
            EditorShow(m);
        }
    }
}

bool FbdPanelStation::EditorEscape(CPanelMachine& m)
{
    int& state = m_p.m_nPanelEditState;
    if (m_p.m_bEditorValuePage) {
        if (state == FBD_EDITOR_VALUE) {
            state = FBD_EDITOR_BROWSE;
        } else {
            m_p.m_bEditorValuePage = 0;
            m_p.m_nPanelCursor = FBD_EDITOR_PAR_CELL;
        }
        EditorShow(m);
        return true;
    }
    if (state != FBD_EDITOR_BROWSE) {
        // Nothing was changed yet: the page shows the program again.
        const int row = EditorRowOfPin(m_p.m_nEditorPin);
        state = FBD_EDITOR_BROWSE;
        m_p.m_nPanelCursor = row >= 0 ? row : m_p.m_nPanelCursor;
        EditorShow(m);
        return true;
    }
    if (m_p.m_EditorStack.empty()) {
        m_p.m_strEditorElement.Empty();
        return false;
    }
    const CString parent = m_p.m_EditorStack.back();
    m_p.m_EditorStack.pop_back();
    EditorShowElement(m, parent, FBD_EDITOR_NAME_CELL);
    return true;
}

// DEL on a pin row drops its source; on a block's name deletes the block
// and goes back to the element it fed.
void FbdPanelStation::EditorDelete(CPanelMachine& m)
{
    if (m_p.m_bEditorValuePage || m_p.m_nPanelEditState != FBD_EDITOR_BROWSE)
        return;
    const int cell = m_p.m_nPanelCursor;
    const int pin = EditorPinAt(cell);
    if (pin > 0) {
        m_p.m_nEditorPin = pin;
        EditorSetSource(CString());
        EditorShow(m);
        return;
    }
    if (cell != FBD_EDITOR_NAME_CELL || FbdEditorIsOutput(m_p.m_nEditorElementType))
        return;
    m_p.PanelDeleteElement(m_p.m_strEditorElement);
    if (m_p.m_EditorStack.empty()) {
        EditorEnter(m);
        return;
    }
    const CString parent = m_p.m_EditorStack.back();
    m_p.m_EditorStack.pop_back();
    EditorShowElement(m, parent, FBD_EDITOR_NAME_CELL);
}

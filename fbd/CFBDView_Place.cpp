// The left button on the FBD diagram in edit mode, and the placing of an
// element: its operand or block number, its parameter dialog, its pins and
// one undo step. A placement either goes in whole or leaves the program,
// its number tables and the document as they were.
#include "fbd/CFBDView.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CAT.h"
#include "fbd/CAinput.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CHSInput.h"
#include "fbd/CItemBase.h"
#include "fbd/KindTable.h"
#include "fbd/CPWM.h"
#include "fbd/CV.h"
#include "fbd/ElementFactory.h"
#include "fbd/FbdSimPopups.h"
#include "link/CBlockNameTable.h"

namespace {

// A program holds less than this many words of blocks.
const int kProgramWordLimit = 6000;

bool IsOperandType(int t)
{
    return (t >= 2 && t <= 13) || t == 32 || t == 33 || t == 37 || t == 38 || (t >= 60 && t <= 64);
}

bool HasKindFlag(int type, unsigned flag)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && (kind->flags & flag);
}

// A value table entry of the number the element took (entry 0 unused).
template <typename T, size_t N>
bool TableEntry(const T (&table)[N], int number, T& out)
{
    if (number < 1 || number >= int(N))
        return false;
    out = table[number];
    return true;
}

// What an operand takes from its number besides its name: simulated values
// of the analog and high-speed inputs, the output a PWM channel drives.
using OperandExtra = void (*)(const CFBDProgram& program, CItemBase& item, int index);

void ApplyOperandExtras(const CFBDProgram& program, CItemBase& item, int index)
{
    static const KindRow<OperandExtra> kExtras[] = {
        {ELEM_AINPUT,
         [](const CFBDProgram& p, CItemBase& e, int i) {
             TableEntry(p.m_fAiValue, i + 1, static_cast<CAinput&>(e).m_fAnalogValue);
         }},
        {ELEM_HSINPUT,
         [](const CFBDProgram& p, CItemBase& e, int i) {
             TableEntry(p.m_nHsSetValue, i + 1, static_cast<CHSInput&>(e).m_nSetValue);
         }},
        {ELEM_VINPUT,
         [](const CFBDProgram& p, CItemBase& e, int i) { TableEntry(p.m_fVValue, i + 1, static_cast<CV&>(e).m_fValue); }},
        {ELEM_AT,
         [](const CFBDProgram& p, CItemBase& e, int i) { TableEntry(p.m_nAtValue, i + 1, static_cast<CAT&>(e).m_nCurrent); }},
        {ELEM_PWM,
         [](const CFBDProgram&, CItemBase& e, int i) {
             CPWM& pwm = static_cast<CPWM&>(e);
             pwm.m_nMode = 1;
             pwm.m_nOutput = i == 0 ? 1 : 2;
         }},
    };
    static const KindTable<OperandExtra> kByType(kExtras);
    if (const OperandExtra extra = kByType[item.m_nType])
        extra(program, item, index);
}

} // namespace

void CFBDView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CScrollView::OnLButtonDown(nFlags, point);
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode) {
        AttachPanel();
        m_panel.ViewButtonDown(*this, point);
    }
    else if (program)
        OnDiagramLButtonDown(nFlags, point);
}

CPoint CFBDView::DiagramPointOf(CPoint client) const
{
    const FbdDiagramLayout l = CurrentLayout();
    const double x = client.x + l.scrollX - l.offsetX, y = client.y + l.scrollY - l.offsetY;
    return CPoint(int(x / l.zoom), int(y / l.zoom));
}

CString CFBDView::PageNameAt(CPoint client) const
{
    const FbdDiagramLayout l = CurrentLayout();
    const double x = client.x + l.scrollX, y = client.y + l.scrollY;
    const double pw = FBD_PAGE_WIDTH * l.zoom, ph = FBD_PAGE_HEIGHT * l.zoom;
    for (int i = 0; i < m_pProgram->m_nPagesDown; ++i) {
        if (!(l.offsetY + i * ph < y && y < l.offsetY + (i + 1) * ph))
            continue;
        for (int j = 0; j < m_pProgram->m_nPagesAcross; ++j)
            if (l.offsetX + j * pw < x && x < l.offsetX + (j + 1) * pw) {
                CString name;
                name.Format("%d-%c", i + 1, 'A' + j);
                return name;
            }
    }
    return CString();
}

void CFBDView::OnDiagramLButtonDown(UINT, CPoint point)
{
    if (!BindProgram())
        return;
    CFBDProgram& program = *m_pProgram;
    m_ptLastPlace = DiagramPointOf(point);
    const CString page = PageNameAt(point);
    if (CFBDFrame* frame = GetFbdFrame(); frame && !page.IsEmpty())
        frame->SetStatusPane(FBD_PANE_PAGE, page);
    if (program.m_bSimulating) {
        const int hit = program.m_ItemList.HitTest(m_ptLastPlace.x, m_ptLastPlace.y);
        const BOOL highSpeed = hit >= 0 && program.m_ItemList.GetAt(hit)->m_nType == ELEM_HSINPUT;
        ShowSimulationPopup(program, highSpeed ? hit : -1, hit < 0, point);
        if (highSpeed)
            MarkDocumentModified();
        return;
    }
    if (program.m_bMonitoring)
        return;
    if (m_bPlacing) {
        if (IsPlaceableTool(m_nTool)) {
            // The press itself tells whether it lies where an element fits.
            m_bDragArmed = InPageArea(LogicalPointOf(point), 25, 30);
            if (m_bDragArmed && !PlaceElementAt(m_ptLastPlace))
                return;
        } else if (m_nTool == FBD_TOOL_WIRE && !PressWireTool(LogicalPointOf(point))) {
            return;
        } else if (m_nTool == FBD_TOOL_COMMENT && m_bCursorSet && !PressCommentTool(m_ptLastPlace)) {
            return;
        }
    } else if (m_nTool == FBD_TOOL_SELECT) {
        PressSelectTool(m_ptLastPlace, LogicalPointOf(point));
    } else if (m_nTool == FBD_TOOL_SPLIT) {
        PressSplitTool(m_ptLastPlace);
    }
    m_ptMarqueeTo = point;
    m_ptMarqueeFrom = CPoint(point.x, point.y + GetScrollPosition().y);
}

// A high-speed input block's value popup opens at the click; a click on no
// block closes it.
void CFBDView::ShowSimulationPopup(CFBDProgram& program, int highSpeedBlock, BOOL onNoBlock, CPoint point)
{
    CFBDSimPopups* popups = GetFBDSimPopups();
    if (!popups)
        return;
    if (highSpeedBlock >= 0) {
        ClientToScreen(&point);
        popups->OpenHighSpeedValue(*this, program, highSpeedBlock, point);
    } else if (onNoBlock) {
        popups->CloseHighSpeedValue();
    }
}

BOOL CFBDView::IsPlaceableTool(int t)
{
    return (t >= 2 && t <= 33) || t == 37 || t == 38 || t == 39 || (t >= 50 && t <= 54) ||
           (t >= 57 && t <= 64);
}

int CFBDView::FirstPinIndexOf(int id) const
{
    const int index = m_pProgram->m_PinList.FindIndexById(id);
    return index < 0 ? 0 : index;
}

// The first press on a pin starts the rubber line, the second joins the two
// pins when the connection check allows it. Either way the tool is armed
// again and the attempt is one undo step.
BOOL CFBDView::PressWireTool(CPoint logical)
{
    if (m_nHoverPin <= 0)
        return TRUE;
    CItemPinList& pins = m_pProgram->m_PinList;
    if (pins.GetCount() == 0)
        return TRUE;
    if (m_bWireArmed) {
        const int start = FirstPinIndexOf(m_nHoverPin);
        const CItemPin& pin = pins.GetAt(start);
        // An input that already has a source cannot start a wire.
        if (pin.m_nDirection == PIN_INPUT && pin.m_bConnected)
            return FALSE;
        m_nWireStartPin = start;
        m_bWireRubber = 1;
        m_bWireArmed = 0;
        m_ptWireFrom = logical;
        return TRUE;
    }
    if (!m_bWireRubber)
        return TRUE;
    const int start = m_nWireStartPin < pins.GetCount() ? m_nWireStartPin : 0;
    const CItemPin a = pins.GetAt(start), b = pins.GetAt(FirstPinIndexOf(m_nHoverPin));
    m_pProgram->Connect(a, b, 0);
    m_bWireRubber = 0;
    m_bWireArmed = 1;
    m_pProgram->PushUndo();
    if (m_bToolOneShot) {
        m_nTool = m_nPrevTool;
        m_bToolOneShot = 0;
    }
    Invalidate();
    MarkDocumentModified();
    return TRUE;
}

// FALSE when the placement was abandoned.
BOOL CFBDView::PlaceElementAt(CPoint at)
{
    m_pNewItem = nullptr;
    CreateNewItem(m_nTool);
    CItemBase* item = m_pNewItem;
    if (!item)
        return TRUE;
    const int type = item->m_nType;
    if (IsOperandType(type)) {
        if (!NumberOperand(*item))
            return AbandonPlacement();
    } else if (type != ELEM_HIGH && type != ELEM_LOW) {
        if (m_pProgram->CountFunctionBlocks() >= FBD_BLOCK_CAPACITY ||
            m_pProgram->CalcProgramSize() >= kProgramWordLimit)
            return AbandonPlacement();
        if (HasKindFlag(type, KIND_BLOCK_DIALOG) && !NumberBlock(*item))
            return AbandonPlacement();
    }
    if (!IsOperandType(type))
        item->SetName(m_pProgram->MakeUniqueName(CFBDProgram::GetTypePrefix(type)));
    item->m_ptPos = at;
    AddPins(*item);
    CommitPlacement(item);
    return TRUE;
}

BOOL CFBDView::AbandonPlacement()
{
    delete m_pNewItem;
    m_pNewItem = nullptr;
    return FALSE;
}

// The lowest free number of the kind names the operand.
BOOL CFBDView::NumberOperand(CItemBase& item)
{
    CBlockNameTable* table = m_pProgram->m_pBlockNames;
    CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr;
    if (!entry || entry->m_freeCount <= 0 || !TakeBlockNumber(*table, item))
        return FALSE;
    int index = 0;
    while (index < int(entry->m_names.size()) && entry->m_names[size_t(index)] != item.m_strName)
        ++index;
    ApplyOperandExtras(*m_pProgram, item, index);
    return TRUE;
}

// The block takes the lowest free number, which its dialog, when one is
// installed for the kind, proposes and may change. Cancel gives the number
// back and abandons the placement, except for BL, which keeps its defaults.
BOOL CFBDView::NumberBlock(CItemBase& item)
{
    CBlockNameTable* table = m_pProgram->m_pBlockNames;
    CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr;
    const bool numbered = item.m_nType != ELEM_BL;
    if (numbered && (!entry || entry->m_freeCount <= 0 || !TakeBlockNumber(*table, item)))
        return FALSE;
    if (CFBDElementEditors* editors = GetFBDElementEditors()) {
        FbdElementEditRequest request;
        request.program = m_pProgram;
        request.view = this;
        request.element = &item;
        request.placing = TRUE;
        const int answer = editors->EditElement(this, request);
        if (answer != IDOK && answer != -1) {
            if (numbered)
                ReleaseBlockNumber(*table, item);
            return !numbered;
        }
    }
    item.m_nPinCount = PinCountForMode(item);
    return TRUE;
}

// Pins at the element's edges by its kind and mode, with ids after the
// largest in use.
void CFBDView::AddPins(CItemBase& item)
{
    const int type = item.m_nType, mode = FbdBlockMode(item), base = m_pProgram->m_PinList.GetMaxId();
    auto add = [&](int id, int direction, int number) {
        CItemPin pin;
        pin.m_nId = id;
        pin.m_nDirection = direction;
        pin.m_strElemName = item.m_strName;
        pin.m_strPinNumber.Format("%d", number);
        const CPoint offset = item.PinOffset(number, direction);
        pin.m_ptPos = CPoint(item.m_ptPos.x + offset.x, item.m_ptPos.y + offset.y);
        m_pProgram->m_PinList.Add(pin);
    };
    const int n = item.m_nPinCount;
    if (HasKindFlag(type, KIND_NO_OUTPUT)) {
        const int inputs = HasKindFlag(type, KIND_INPUTS_ONLY) ? n : 1;
        for (int k = 1; k <= inputs; ++k)
            add(base + k, PIN_INPUT, k);
        return;
    }
    const bool flash = type == ELEM_TIMER && mode == 6;
    for (int k = 0; k < n; ++k) {
        const bool output = k == 0 || (k == 1 && HasKindFlag(type, KIND_SECOND_OUTPUT)) || (k == 2 && flash);
        int number = k;
        if (flash)
            number = k >= 3 ? k - 2 : k;
        else if (k >= 2 && HasKindFlag(type, KIND_INPUTS_FROM_PIN2))
            number = k - 1;
        add(base + k + 1, output ? PIN_OUTPUT : PIN_INPUT, number);
    }
}

void CFBDView::CommitPlacement(CItemBase* item)
{
    m_pProgram->m_ItemList.Add(item);
    m_pProgram->PushUndo();
    Invalidate();
    MarkDocumentModified();
}

int CFBDView::CountHsCounterChannels() const
{
    int channels = 0;
    for (int i = 0; m_pProgram && i < m_pProgram->m_ItemList.GetCount(); ++i)
        channels += HsCounterChannelsOf(*m_pProgram->m_ItemList.GetAt(i));
    return channels;
}

int CFBDView::HsCounterChannelsOf(const CItemBase& item)
{
    if (item.m_nType != ELEM_COUNTER)
        return 0;
    const int mode = FbdBlockMode(item);
    return mode == 9 ? 2 : mode == 6 || mode == 7 ? 1 : 0;
}

// Opening a block dialog: fill it from the element and the program, run it,
// and after OK write the answers back. Names move by the table index of the
// old and the new name; an index the table does not know moves no used flag.
#include "fbd_dialogs/FbdBlockEditors.h"

#include "fbd/AllElements.h"
#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/CAQBlockDlg.h"
#include "fbd_dialogs/CARBlockDlg.h"
#include "fbd_dialogs/CAnalogCompareBlockDlg.h"
#include "fbd_dialogs/CCommentDlg.h"
#include "fbd_dialogs/CCounterBlockDlg.h"
#include "fbd_dialogs/CDRBlockDlg.h"
#include "fbd_dialogs/CFilterBlockDlg.h"
#include "fbd_dialogs/CLGBlockDlg.h"
#include "fbd_dialogs/CLinkBlockDlg.h"
#include "fbd_dialogs/CLogicBlockDlg.h"
#include "fbd_dialogs/CMUBlockDlg.h"
#include "fbd_dialogs/COperandBlockDlg.h"
#include "fbd_dialogs/CPWMBlockDlg.h"
#include "fbd_dialogs/CPresetBlockDlg.h"
#include "fbd_dialogs/CRTCBlockDlg.h"
#include "fbd_dialogs/CShiftBlockDlg.h"
#include "fbd_dialogs/CTimerBlockDlg.h"
#include "fbd_dialogs/CVInputBlockDlg.h"
#include "fbd_dialogs/ElementPins.h"
#include "link/CBlockNameTable.h"

#include <cstdlib>
#include <memory>

namespace {

struct EditContext {
    CWnd* parent;
    CFBDProgram& program;
    CItemBase& item;
    BOOL& hmiNamesChanged;

    BOOL Simulating() const { return program.m_bSimulating != 0; }
    BOOL Live() const { return program.m_bSimulating || program.m_bMonitoring; }
    CBlockKindEntry* Kind() const
    {
        return program.m_pBlockNames ? BlockKindOf(*program.m_pBlockNames, item.m_nType) : nullptr;
    }
};

// The element takes the new name of its kind: pins and wires follow, the old
// number is given back and the new one taken.
void MoveName(EditContext& c, CBlockKindEntry* kind, int oldIndex, const CString& newName)
{
    const int newIndex = FindKindNameIndex(kind, newName);
    if (newIndex < 0 || newIndex == oldIndex)
        return;
    c.program.RenameElement(c.item.m_strName, newName);
    c.item.SetName(newName);
    if (oldIndex >= 0)
        CBlockNameTable::ReleaseNumber(*kind, oldIndex + 1);
    CBlockNameTable::MarkUsed(*kind, newIndex + 1);
}

void FillNameDialog(EditContext& c, CBlockNameDlg& d)
{
    d.m_bNameEnabled = !c.Simulating();
    d.m_pNameTable = c.program.m_pBlockNames;
    d.m_pKind = c.Kind();
    d.m_strSymbol = c.item.m_strSymbol;
    d.m_strName = c.item.m_strName;
}

// ---- operands --------------------------------------------------------------

std::unique_ptr<COperandBlockDlg> MakeOperandDialog(EditContext& c, const OperandDlgRow& row)
{
    switch (row.type) {
    case ELEM_MARKER:
        return std::make_unique<CMarkerBlockDlg>(row, c.parent);
    case ELEM_NAQ: {
        auto d = std::make_unique<CNAQBlockDlg>(row, c.parent);
        d->m_nPreset = static_cast<CNAQ&>(c.item).m_nPreset;
        d->m_bInputConnected = IsElementFed(c.program, c.item);
        return d;
    }
    case ELEM_HMI: {
        auto d = std::make_unique<CHMIBlockDlg>(row, c.parent);
        d->m_nMode = static_cast<CHMI&>(c.item).m_nMode;
        return d;
    }
    case ELEM_HSINPUT: {
        auto d = std::make_unique<CHSInputBlockDlg>(row, c.parent);
        d->m_nSetpoint = static_cast<CHSInput&>(c.item).m_nSetValue;
        return d;
    }
    case ELEM_AINPUT: {
        auto d = std::make_unique<CAnalogInputBlockDlg>(row, c.parent);
        const int n = ElementNumberAt(c.item.m_strName, 2);
        d->m_fValue = n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS ? c.program.m_fAiValue[n] : 0.0f;
        return d;
    }
    default:
        return std::make_unique<COperandBlockDlg>(row, c.parent);
    }
}

// The values the five members add, written to the element and, for Ai and
// HS-I, to the program's table slot of the chosen number.
void ApplyOperandValues(EditContext& c, COperandBlockDlg& d, int newIndex)
{
    const int slot = newIndex + 1;
    if (auto* naq = dynamic_cast<CNAQBlockDlg*>(&d))
        static_cast<CNAQ&>(c.item).m_nPreset = naq->m_nPreset;
    if (auto* hmi = dynamic_cast<CHMIBlockDlg*>(&d))
        static_cast<CHMI&>(c.item).m_nMode = hmi->m_nMode;
    if (auto* hsi = dynamic_cast<CHSInputBlockDlg*>(&d)) {
        static_cast<CHSInput&>(c.item).m_nSetValue = hsi->m_nSetpoint;
        if (slot >= 1 && slot <= CFBDProgram::HS_INPUTS)
            c.program.m_nHsSetValue[slot] = hsi->m_nSetpoint;
    }
    if (auto* ai = dynamic_cast<CAnalogInputBlockDlg*>(&d)) {
        static_cast<CAinput&>(c.item).m_fAnalogValue = ai->m_fValue;
        if (slot >= 1 && slot <= CFBDProgram::ANALOG_CHANNELS)
            c.program.m_fAiValue[slot] = ai->m_fValue;
    }
}

int OpenOperand(EditContext& c)
{
    const OperandDlgRow* row = FindOperandDlgRow(c.item.m_nType);
    std::unique_ptr<COperandBlockDlg> d = MakeOperandDialog(c, *row);
    FillNameDialog(c, *d);
    const int oldIndex = d->FindNameIndex(c.item.m_strName);
    const int result = d->DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d->m_strSymbol);
    const int newIndex = d->FindNameIndex(d->m_strName);
    ApplyOperandValues(c, *d, newIndex >= 0 ? newIndex : oldIndex);
    const CString before = c.item.m_strName;
    MoveName(c, d->m_pKind, oldIndex, d->m_strName);
    c.hmiNamesChanged = row->rebuildsHmi && c.item.m_strName != before;
    return result;
}

// ---- V ---------------------------------------------------------------------

int OpenV(EditContext& c)
{
    CVInputBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_pProgram = &c.program;
    const int n = CVInputBlockDlg::ChannelOf(c.item.m_strName);
    if (n) {
        const CFBDProgram& p = c.program;
        d.m_strResult.Format("%4.2f", double(p.m_nAnalogGain[n]) * double(p.m_fAiValue[n]) + double(p.m_nAnalogOffset[n]));
        d.m_fValue = p.m_fAiValue[n];
    }
    const int oldIndex = d.FindNameIndex(c.item.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d.m_strSymbol);
    const float value = float(std::atof(d.m_strValueText.GetString()));
    static_cast<CV&>(c.item).m_fValue = float(d.m_nGain) * value + float(std::atoi(d.m_strOffset.GetString()));
    const CString ai = "Ai" + d.m_strName.Mid(1, 2);
    for (int i = 0; i < c.program.m_ItemList.GetCount(); ++i)
        if (auto* input = dynamic_cast<CAinput*>(c.program.m_ItemList.GetAt(i))) {
            if (input->m_strName == ai) {
                input->m_fAnalogValue = value;
                break;
            }
        }
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

// ---- logic and BL ------------------------------------------------------------

int OpenLogic(EditContext& c)
{
    CLogicBlockDlg d(c.parent);
    d.m_strSymbol = c.item.m_strSymbol;
    if (c.item.m_nType == ELEM_HIGH || c.item.m_nType == ELEM_LOW)
        d.m_nType = c.item.m_nType;
    d.m_strFunction = CLogicBlockDlg::FunctionText(c.item);
    const int result = d.DoModal();
    if (result == IDOK)
        c.item.SetSymbol(d.m_strSymbol);
    return result;
}

int OpenBL(EditContext& c)
{
    CBL& bl = static_cast<CBL&>(c.item);
    CBLBlockDlg d(c.parent);
    d.m_bEditable = !c.Live();
    d.m_nFunction = bl.m_nTruthTable;
    d.m_strSymbol = c.item.m_strSymbol;
    const int result = d.DoModal();
    if (result == IDOK) {
        c.item.SetSymbol(d.m_strSymbol);
        bl.m_nTruthTable = d.m_nFunction;
    }
    return result;
}

// ---- numbered blocks -----------------------------------------------------------

CString NumberText(int n)
{
    CString text;
    text.Format("%.2X", n);
    return text;
}

// A numbered block gives back its numbers and takes the new ones. Its name
// ("B" and three digits) stays: pins, wires, the lists and the Write find
// the block by it, and the number is a field of its own.
void MoveNumbers(EditContext& c, const int* oldNumbers, int oldCount, const int* newNumbers, int newCount)
{
    CBlockKindEntry* kind = c.Kind();
    if (!kind)
        return;
    for (int i = 0; i < oldCount; ++i)
        CBlockNameTable::ReleaseNumber(*kind, oldNumbers[i]);
    for (int i = 0; i < newCount; ++i)
        CBlockNameTable::MarkUsed(*kind, newNumbers[i]);
}

void MoveBlockNumber(EditContext& c, int& number, int newNumber)
{
    MoveNumbers(c, &number, 1, &newNumber, 1);
    number = newNumber;
}

// The input that supplies the Ton preset in each timer mode.
int OnPresetPin(int mode)
{
    static const int kPins[9] = {2, 3, 3, 3, 2, 3, 2, 2, 4};
    return mode >= 0 && mode <= 8 ? kPins[mode] : 2;
}

void FillTimer(EditContext& c, CTimerBlockDlg& d)
{
    const CTimer& t = static_cast<const CTimer&>(c.item);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strSymbol = t.m_strSymbol;
    d.m_fOnCurrent = t.m_fCurrent1;
    d.m_fOffCurrent = t.m_fCurrent2;
    d.m_fOnPreset = t.m_fPreset1;
    d.m_fOffPreset = t.m_fPreset2;
    d.m_nOnUnit = t.m_nBase1;
    d.m_nOffUnit = t.m_nBase2;
    d.m_nMode = d.m_nOldMode = t.m_nMode;
    d.m_strNumber = NumberText(t.m_nNumber);
    if (t.m_nMode == TIMER_MODE_FLASH2)
        d.m_nSecondNumber = t.m_nNumber2;
    d.m_bOnPresetWired = IsInputPinConnected(c.program, c.item, OnPresetPin(t.m_nMode));
    if (t.m_nMode == TIMER_MODE_FLASH2)
        d.m_bOffPresetWired = IsInputPinConnected(c.program, c.item, 3);
}

int OpenTimer(EditContext& c)
{
    CTimer& t = static_cast<CTimer&>(c.item);
    CTimerBlockDlg d(c.parent);
    FillTimer(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    t.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled) {
        t.m_fCurrent1 = d.m_fOnCurrent;
        t.m_fCurrent2 = d.m_fOffCurrent;
    }
    t.m_fPreset1 = d.m_fOnPreset;
    t.m_fPreset2 = d.m_fOffPreset;
    t.m_nBase1 = d.m_nOnUnit;
    t.m_nBase2 = d.m_nOffUnit;
    const int n = BlockNumberValue(d.m_strNumber);
    const int second = d.m_nMode == TIMER_MODE_FLASH2 ? d.SecondTimerNumber(n) : 0;
    const int oldNumbers[2] = {t.m_nNumber, t.m_nNumber2};
    const int newNumbers[2] = {n, second};
    MoveNumbers(c, oldNumbers, t.m_nMode == TIMER_MODE_FLASH2 ? 2 : 1, newNumbers, second ? 2 : 1);
    t.m_nNumber = n;
    t.m_nNumber2 = second;
    const int oldMode = t.m_nMode;
    t.m_nMode = d.m_nMode;
    ReworkPinsForMode(c.program, t, oldMode);
    c.hmiNamesChanged = TRUE;
    return result;
}

// The element keeps one set of value fields that the modes share: each
// mode's group pairs the element's fields with the dialog's.
struct RtcIntField { int CRTC::*element; int CRTCBlockDlg::*dialog; };
const RtcIntField kRtcDates[] = {
    {&CRTC::m_nOnMonth, &CRTCBlockDlg::m_nOnMonth}, {&CRTC::m_nOnDay, &CRTCBlockDlg::m_nOnDay},
    {&CRTC::m_nOffDay, &CRTCBlockDlg::m_nOffDay},   {&CRTC::m_nOffMonth, &CRTCBlockDlg::m_nOffMonth},
};
const RtcIntField kRtcPosition[] = {
    {&CRTC::m_nOnWeekday, &CRTCBlockDlg::m_nEastWest},   {&CRTC::m_nOffWeekday, &CRTCBlockDlg::m_nLongitude},
    {&CRTC::m_nOffDay, &CRTCBlockDlg::m_nSouthNorth},    {&CRTC::m_nOffHour, &CRTCBlockDlg::m_nLatitude},
    {&CRTC::m_nOffMinute, &CRTCBlockDlg::m_nOffsetSign}, {&CRTC::m_nOffMonth, &CRTCBlockDlg::m_nOffsetMinutes},
};
const RtcIntField kRtcTimes[] = {
    {&CRTC::m_nOffWeekday, &CRTCBlockDlg::m_nOffWeekday}, {&CRTC::m_nOnWeekday, &CRTCBlockDlg::m_nOnWeekday},
    {&CRTC::m_nOnHour, &CRTCBlockDlg::m_nOnHour},         {&CRTC::m_nOnMinute, &CRTCBlockDlg::m_nOnMinute},
    {&CRTC::m_nOffHour, &CRTCBlockDlg::m_nOffHour},       {&CRTC::m_nOffMinute, &CRTCBlockDlg::m_nOffMinute},
};

// Copies the value group of the mode between the element and the dialog.
template <size_t N>
void CopyRtcGroup(const RtcIntField (&group)[N], CRTC& r, CRTCBlockDlg& d, BOOL toDialog)
{
    for (const RtcIntField& f : group) {
        if (toDialog)
            d.*f.dialog = r.*f.element;
        else
            r.*f.element = d.*f.dialog;
    }
}

void CopyRtcValues(CRTC& r, CRTCBlockDlg& d, int mode, BOOL toDialog)
{
    if (mode == RTC_MODE_MONTH) {
        CopyRtcGroup(kRtcDates, r, d, toDialog);
        if (toDialog) {
            d.m_strOnYear = r.m_strOnYear;
            d.m_strOffYear = r.m_strOffYear;
        } else {
            r.m_strOnYear = d.m_strOnYear;
            r.m_strOffYear = d.m_strOffYear;
        }
    } else if (mode == RTC_MODE_SUN) {
        CopyRtcGroup(kRtcPosition, r, d, toDialog);
    } else {
        CopyRtcGroup(kRtcTimes, r, d, toDialog);
    }
}

void FillRtc(EditContext& c, CRTCBlockDlg& d)
{
    CRTC& r = static_cast<CRTC&>(c.item);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strSymbol = r.m_strSymbol;
    d.m_nMode = r.m_nMode;
    d.m_strNumber = NumberText(r.m_nNumber);
    CopyRtcValues(r, d, r.m_nMode, TRUE);
    // The position's choices are radio groups of two.
    if (r.m_nMode == RTC_MODE_SUN) {
        d.m_nEastWest = d.m_nEastWest ? 1 : 0;
        d.m_nSouthNorth = d.m_nSouthNorth ? 1 : 0;
        d.m_nOffsetSign = d.m_nOffsetSign ? 1 : 0;
    }
}

int OpenRtc(EditContext& c)
{
    CRTC& r = static_cast<CRTC&>(c.item);
    CRTCBlockDlg d(c.parent);
    FillRtc(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    r.SetSymbol(d.m_strSymbol);
    r.m_nMode = d.m_nMode;
    CopyRtcValues(r, d, d.m_nMode, FALSE);
    MoveBlockNumber(c, r.m_nNumber, BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;  // screens may show a number or a mode the clock no longer has
    return result;
}

// ---- PWM -------------------------------------------------------------------

int CountFree(const CBlockKindEntry& kind)
{
    int free = 0;
    for (BYTE used : kind.m_used)
        free += used == 0;
    return free;
}

int OpenPwm(EditContext& c)
{
    CPWM& p = static_cast<CPWM&>(c.item);
    CPWMBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strNumber = p.m_strName;
    for (int i = 0; i < PWM_PAIRS; ++i) {
        d.m_anWidth[i] = p.m_nWidth[i];
        d.m_anPeriod[i] = p.m_nPeriod[i];
        d.m_anWidthSource[i] = p.m_nWidthSrc[i];
        d.m_anPeriodSource[i] = p.m_nPeriodSrc[i];
    }
    d.m_nPair = p.m_nSelPair;
    d.m_nModeIndex = p.m_nMode - 1;
    d.m_nOutputIndex = p.m_nOutput - 1;
    const int oldIndex = d.FindNameIndex(p.m_strName);
    const int oldMode = p.m_nMode;
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    p.SetSymbol(d.m_strSymbol);
    for (int i = 0; i < PWM_PAIRS; ++i) {
        p.m_nWidth[i] = d.m_anWidth[i];
        p.m_nPeriod[i] = d.m_anPeriod[i];
        p.m_nWidthSrc[i] = d.m_anWidthSource[i];
        p.m_nPeriodSrc[i] = d.m_anPeriodSource[i];
    }
    p.m_nMode = d.m_nModeIndex + 1;
    p.m_nOutput = d.m_nOutputIndex + 1;
    p.m_nSelPair = d.m_nPair;
    if (p.m_nMode != oldMode)
        ReworkPinsForMode(c.program, p, oldMode);
    CBlockKindEntry* kind = d.m_pKind;
    MoveName(c, kind, oldIndex, "P" + d.m_strNumber);
    // The shared modes take both outputs: no other PWM block may be placed.
    if (kind && CPWM::IsSharedMode(p.m_nMode))
        kind->m_freeCount = 0;
    else if (kind && CPWM::IsSharedMode(oldMode))
        kind->m_freeCount = CountFree(*kind);
    return result;
}

// ---- LG --------------------------------------------------------------------

int OpenLg(EditContext& c)
{
    CLG& lg = static_cast<CLG&>(c.item);
    CLGBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_nPresetType = lg.m_nPresetKind;
    d.m_nPreset = lg.m_nPreset;
    const int oldIndex = d.FindNameIndex(lg.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    lg.SetSymbol(d.m_strSymbol);
    lg.m_nPresetKind = d.m_nPresetType;
    lg.m_nPreset = d.m_nPreset;
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

// ---- I/O link ----------------------------------------------------------------

int OpenLink(EditContext& c)
{
    CLink& link = static_cast<CLink&>(c.item);
    CLinkBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_nDirection = link.m_nDirection;
    d.m_nKind = link.m_nOperandKind;
    d.m_nStart = link.m_nFirstOperand;
    d.m_nWStart = link.m_nFirstWord;
    d.m_nPoints = link.m_nPointCount;
    d.m_nOwnWBlock = CLinkBlockDlg::OwnWBlockOf(c.program.m_nStationId);
    static const int kCoilTypes[6] = {ELEM_INPUT, ELEM_XINPUT, ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER};
    for (int k = 0; k < 6; ++k)
        d.m_anCapacity[k] = c.program.m_pBlockNames ? KindCapacity(BlockKindOf(*c.program.m_pBlockNames, kCoilTypes[k])) : 0;
    const int oldIndex = d.FindNameIndex(link.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    link.SetSymbol(d.m_strSymbol);
    link.m_nDirection = d.m_nDirection;
    link.m_nOperandKind = d.m_nKind;
    link.m_nFirstOperand = d.m_nStart;
    link.m_nFirstWord = d.m_nWStart;
    link.m_nPointCount = d.m_nPoints;
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

// ---- shift register ----------------------------------------------------------

int OpenShift(EditContext& c)
{
    CShift& shift = static_cast<CShift&>(c.item);
    CShiftBlockDlg d(c.parent);
    d.m_strSymbol = shift.m_strSymbol;
    d.m_nCoil = shift.m_nCoilKind * 256 + shift.m_nFirstCoil;
    d.m_nBits = shift.m_nCoilCount;
    d.m_bLive = c.Live();
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    shift.SetSymbol(d.m_strSymbol);
    shift.m_nCoilKind = d.m_nCoil / 256;
    shift.m_nFirstCoil = d.m_nCoil % 256;
    shift.m_nCoilCount = d.m_nBits;
    return result;
}

// ---- filter ------------------------------------------------------------------

int OpenFilter(EditContext& c)
{
    CFilter& f = static_cast<CFilter&>(c.item);
    CFilterBlockDlg d(c.parent);
    const BOOL editable = !c.Live();
    d.m_bNameEnabled = editable;
    d.m_pKind = c.Kind();
    d.m_strSymbol = f.m_strSymbol;
    d.m_nCurSource = f.m_nCurSource;
    d.m_nCurSn = f.m_nCurSn;
    // A wired preset input supplies the value: the dialog shows 0.
    d.m_nSource = IsInputPinConnected(c.program, f, 2) ? 0 : f.m_nPreset;
    d.m_nSn = f.m_nMode == 1 && IsInputPinConnected(c.program, f, 3) ? 0 : f.m_nSn;
    d.m_nMode = f.m_nMode - 1;
    d.m_nSampling = f.m_nSampling - 1;
    d.m_nTimeBase = f.m_nTimeBase - 1;
    d.m_strNumber = NumberText(f.m_nNumber);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    f.SetSymbol(d.m_strSymbol);
    if (editable) {
        f.m_nCurSource = d.m_nCurSource;
        f.m_nCurSn = d.m_nCurSn;
    }
    f.m_nPreset = d.m_nSource;
    f.m_nSn = d.m_nSn;
    const int oldMode = f.m_nMode;
    f.m_nMode = d.m_nMode + 1;
    f.m_nSampling = d.m_nSampling + 1;
    f.m_nTimeBase = d.m_nTimeBase + 1;
    ReworkPinsForMode(c.program, f, oldMode);
    MoveBlockNumber(c, f.m_nNumber, BlockNumberValue(d.m_strNumber));
    return result;
}

// ---- counter -----------------------------------------------------------------

// The high-speed input units a counter of that mode holds.
int HsUnitsOfMode(int mode) { return mode == 9 ? 2 : mode == 6 || mode == 7 ? 1 : 0; }

int HsUnitsInUse(const CFBDProgram& p)
{
    int units = 0;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (const CCounter* counter = dynamic_cast<const CCounter*>(p.m_ItemList.GetAt(i)))
            units += HsUnitsOfMode(counter->m_nMode);
    return units;
}

void FillCounter(EditContext& c, CCounterBlockDlg& d)
{
    const CCounter& k = static_cast<const CCounter&>(c.item);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_nHsUnits = HsUnitsInUse(c.program);
    d.m_strSymbol = k.m_strSymbol;
    d.m_nCurrent = k.m_nCurrent;
    d.m_nPreset = k.m_nPreset;
    d.m_nMode = k.m_nMode;
    d.m_fInterval = k.m_fFixedTime;
    d.m_nOnValue = k.m_nUpper;
    d.m_nOffValue = k.m_nLower;
    d.m_strNumber = NumberText(k.m_nNumber);
    // The pins that feed the value fields of the mode on entry.
    if (k.m_nMode == 7)
        for (int i = 0; i < 3; ++i)
            d.m_bLinked[i] = IsInputPinConnected(c.program, k, 3 + i);
    else
        d.m_bLinked[0] = IsInputPinConnected(c.program, k, k.m_nMode == 9 ? 3 : 4);
}

// Leaving a retentive mode: the kept count is clamped or cleared.
void AdjustCountForMode(CCounter& k, int oldMode)
{
    if (oldMode != 2 && oldMode != 3 && oldMode != 5)
        return;
    if (k.m_nMode == 2 && k.m_nCurrent > k.m_nPreset)
        k.m_nCurrent = k.m_nPreset;
    else if (k.m_nMode <= 1 || k.m_nMode == 4 || k.m_nMode == 6 || k.m_nMode == 7)
        k.m_nCurrent = 0;
}

int OpenCounter(EditContext& c)
{
    CCounter& k = static_cast<CCounter&>(c.item);
    CCounterBlockDlg d(c.parent);
    FillCounter(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    k.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        k.m_nCurrent = d.m_nCurrent;
    k.m_nPreset = d.m_nPreset;
    k.m_fFixedTime = d.m_fInterval;
    k.m_nUpper = d.m_nOnValue;
    k.m_nLower = d.m_nOffValue;
    MoveBlockNumber(c, k.m_nNumber, BlockNumberValue(d.m_strNumber));
    const int oldMode = k.m_nMode;
    k.m_nMode = d.m_nMode;
    const BOOL oldFast = oldMode == 6 || oldMode == 7, newFast = k.m_nMode == 6 || k.m_nMode == 7;
    if (oldFast != newFast)
        c.program.DisconnectFirstInput(k.m_strName);
    ReworkPinsForMode(c.program, k, oldMode);
    AdjustCountForMode(k, oldMode);
    c.program.ClampSimValueToPreset(k.m_strName);
    c.hmiNamesChanged = TRUE;
    return result;
}

// ---- data register -----------------------------------------------------------

int OpenDr(EditContext& c)
{
    CDR& dr = static_cast<CDR&>(c.item);
    CDRBlockDlg d(c.parent);
    d.m_bNameEnabled = !c.Live();
    d.m_bSigned = c.program.m_nRegisterType != 0;
    d.m_pKind = c.Kind();
    d.m_strSymbol = dr.m_strSymbol;
    d.m_strPreset.Format("%d", dr.m_nPreset);
    d.m_nCurrent = dr.m_nCurrent;
    d.m_bLinked = IsInputPinConnected(c.program, dr, 2);
    d.m_strNumber = NumberText(dr.m_nRegister);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    dr.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        dr.m_nCurrent = d.m_nCurrent;
    dr.m_nPreset = std::atoi(d.m_strPreset.GetString());
    MoveBlockNumber(c, dr.m_nRegister, BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;
    return result;
}

// ---- blocks with a column of presets -----------------------------------------

// Where the dialog's presets live in the element, with the input pin that
// supplies each when wired.
struct PresetBinding {
    int count;
    int* values[PRESET_FIELDS_MAX];
    int pins[PRESET_FIELDS_MAX];
    int* current;
    int* number;
    int* decimals;
};

PresetBinding BindArithmetic(CItemBase& item)
{
    CArithmeticFields& a = item.m_nType == ELEM_AS ? static_cast<CArithmeticFields&>(static_cast<CAS&>(item))
                                                   : static_cast<CArithmeticFields&>(static_cast<CMD&>(item));
    return {3, {&a.m_nV1, &a.m_nV2, &a.m_nV3}, {2, 3, 4}, &a.m_nCurrent, &a.m_nNumber, nullptr};
}

PresetBinding BindMx(CItemBase& item)
{
    CMX& m = static_cast<CMX&>(item);
    return {4, {&m.m_nPreset[0], &m.m_nPreset[1], &m.m_nPreset[2], &m.m_nPreset[3]}, {4, 5, 6, 7},
            &m.m_nCurrent, &m.m_nNumber, &m.m_nDecimals};
}

PresetBinding BindPid(CItemBase& item)
{
    CPID& p = static_cast<CPID&>(item);
    return {6, {&p.m_nSV, &p.m_nPV, &p.m_nTs, &p.m_nKp, &p.m_nTi, &p.m_nTd}, {2, 3, 4, 5, 6, 7},
            &p.m_nMV, &p.m_nNumber, &p.m_nDecimals};
}

template <class Dialog>
std::unique_ptr<CPresetBlockDlg> MakePresetDialog(CWnd* parent)
{
    return std::make_unique<Dialog>(parent);
}

struct PresetKind {
    int type;
    std::unique_ptr<CPresetBlockDlg> (*make)(CWnd*);
    PresetBinding (*bind)(CItemBase&);
};

const PresetKind kPresetKinds[] = {
    {ELEM_AS, MakePresetDialog<CASBlockDlg>, BindArithmetic},
    {ELEM_MD, MakePresetDialog<CMDBlockDlg>, BindArithmetic},
    {ELEM_MX, MakePresetDialog<CMXBlockDlg>, BindMx},
    {ELEM_PID, MakePresetDialog<CPIDBlockDlg>, BindPid},
};

void FillPresetDialog(EditContext& c, CPresetBlockDlg& d, const PresetBinding& b)
{
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = c.item.m_strSymbol;
    d.m_nCurrent = *b.current;
    for (int i = 0; i < b.count; ++i) {
        d.m_strValue[i].Format("%d", *b.values[i]);
        d.m_bLinked[i] = IsInputPinConnected(c.program, c.item, b.pins[i]);
    }
    d.m_strNumber = NumberText(*b.number);
    if (b.decimals)
        d.m_nDecimals = *b.decimals;
}

int OpenPreset(EditContext& c)
{
    const PresetKind* kind = nullptr;
    for (const PresetKind& k : kPresetKinds)
        if (k.type == c.item.m_nType)
            kind = &k;
    const PresetBinding b = kind->bind(c.item);
    std::unique_ptr<CPresetBlockDlg> d = kind->make(c.parent);
    FillPresetDialog(c, *d, b);
    const int result = d->DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d->m_strSymbol);
    if (d->m_bNameEnabled)
        *b.current = d->m_nCurrent;
    for (int i = 0; i < b.count; ++i)
        *b.values[i] = std::atoi(d->m_strValue[i].GetString());
    if (b.decimals)
        *b.decimals = d->m_nDecimals;
    MoveBlockNumber(c, *b.number, BlockNumberValue(d->m_strNumber));
    return result;
}

// ---- analog output -----------------------------------------------------------

int OpenAq(EditContext& c)
{
    CAQ& aq = static_cast<CAQ&>(c.item);
    CFBDProgram& p = c.program;
    CAQBlockDlg d(c.parent);
    FillNameDialog(c, d);
    for (int i = 0; i < CAQBlockDlg::CHANNELS; ++i) {
        d.m_nModes[i] = p.m_nAqMode[i];
        d.m_nPresets[i] = p.m_nAqPreset[i];
    }
    const int channel = CAQBlockDlg::ChannelOf(aq.m_strName);
    d.m_nPreset = channel ? p.m_nAqPreset[channel - 1] : 0;
    d.m_bLinked = IsInputPinConnected(p, aq, 1);
    const int oldIndex = d.FindNameIndex(aq.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    aq.SetSymbol(d.m_strSymbol);
    aq.m_nPreset = CAQBlockDlg::OutputLevel(d.m_nPreset);
    for (int i = 0; i < CAQBlockDlg::CHANNELS; ++i) {
        p.m_nAqMode[i] = d.m_nModes[i];
        p.m_nAqPreset[i] = d.m_nPresets[i];
    }
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

// ---- analog comparator ---------------------------------------------------------

// The pin that supplies each preset in the comparator's mode: Ax, Ay, Ref.
void ComparatorPins(int mode, int pins[3])
{
    const BOOL alone = CAnalogCompareBlockDlg::ComparesAxAlone(mode);
    pins[0] = 2;
    pins[1] = alone ? 0 : 3;
    pins[2] = alone ? 3 : 4;
}

int OpenCompare(EditContext& c)
{
    CAnalogCompare& g = static_cast<CAnalogCompare&>(c.item);
    CAnalogCompareBlockDlg d(c.parent);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = g.m_strSymbol;
    d.m_fCurAx = g.m_fAx;
    d.m_fCurAy = g.m_fAy;
    d.m_fAx = g.m_fPresetAx;
    d.m_fAy = g.m_fPresetAy;
    d.m_fRef = g.m_fRef;
    d.m_nMode = g.m_nMode;
    d.m_nSetting = g.m_nHidden;
    int pins[3];
    ComparatorPins(g.m_nMode, pins);
    int* linked[3] = {&d.m_bLinkedAx, &d.m_bLinkedAy, &d.m_bLinkedRef};
    float* presets[3] = {&d.m_fAx, &d.m_fAy, &d.m_fRef};
    for (int i = 0; i < 3; ++i) {
        *linked[i] = pins[i] && IsInputPinConnected(c.program, g, pins[i]);
        if (*linked[i])
            *presets[i] = 0;  // a wired input supplies the value
    }
    d.m_strNumber = NumberText(g.m_nNumber);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    g.m_nHidden = d.m_nSetting;
    g.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled) {
        g.m_fAx = d.m_fCurAx;
        g.m_fAy = d.m_fCurAy;
    }
    g.m_fRef = d.m_fRef;
    g.m_fPresetAx = d.m_fAx;
    g.m_fPresetAy = d.m_fAy;
    const int oldMode = g.m_nMode;
    g.m_nMode = d.m_nMode;
    ReworkPinsForMode(c.program, g, oldMode);
    MoveBlockNumber(c, g.m_nNumber, BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;
    return result;
}

// ---- Modbus --------------------------------------------------------------------

enum : int { MODEL_HAS_LINK_PORT = 0x20 };  // the RS485 port the I/O link also uses

int OpenMu(EditContext& c)
{
    CMU& mu = static_cast<CMU&>(c.item);
    CMUBlockDlg d(c.parent);
    d.m_bRs485 = (c.program.m_nModelCode & MODEL_HAS_LINK_PORT) != 0;
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_nSlave = mu.m_nSlaveId;
    d.m_nMode = mu.m_nModeWord % 16;
    d.m_nPort = mu.m_nModeWord / 16;
    d.m_nAddrDR = mu.m_nAddrRegister;
    d.m_nAddress = mu.m_nConstAddr;
    d.m_nDataDR = mu.m_nDataRegister;
    d.m_strSymbol = mu.m_strSymbol;
    d.m_strNumber = NumberText(mu.m_nBlock);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    mu.SetSymbol(d.m_strSymbol);
    mu.m_nSlaveId = d.m_nSlave;
    mu.m_nModeWord = d.m_nPort * 16 + d.m_nMode;
    mu.m_nAddrRegister = d.m_nAddrDR;
    mu.m_nConstAddr = d.m_nAddress;
    mu.m_nDataRegister = d.m_nDataDR;
    MoveBlockNumber(c, mu.m_nBlock, BlockNumberValue(d.m_strNumber));
    return result;
}

// ---- analog ramp -----------------------------------------------------------------

// The ramp's integer presets in the dialog's order, each with its input pin.
struct RampField { int* value; int pin; };

void RampFields(CAR& ar, RampField (&fields)[CARBlockDlg::INT_FIELDS])
{
    fields[0] = {&ar.m_nLevel[0], 4};
    fields[1] = {&ar.m_nLevel[1], 5};
    fields[2] = {&ar.m_nLevel[2], 6};
    fields[3] = {&ar.m_nLevel[3], 7};
    fields[4] = {&ar.m_nRate, 8};
    fields[5] = {&ar.m_nOffset, 10};
}

enum : int { RAMP_GAIN_PIN = 9, RAMP_STEPS = 2 };

void FillRamp(EditContext& c, CAR& ar, CARBlockDlg& d, RampField (&fields)[CARBlockDlg::INT_FIELDS])
{
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = ar.m_strSymbol;
    d.m_nCurrent = ar.m_nCurrent;
    for (int i = 0; i < CARBlockDlg::INT_FIELDS; ++i) {
        d.m_strValue[i].Format("%d", *fields[i].value);
        d.m_bLinked[i] = IsInputPinConnected(c.program, ar, fields[i].pin);
    }
    d.m_bLinkedGain = IsInputPinConnected(c.program, ar, RAMP_GAIN_PIN);
    d.m_strGain.Format("%.2f", double(ar.m_fGain));
    d.m_nMode = ar.m_nMode - 1;
    d.m_strNumber = NumberText(ar.m_nNumber);
    d.m_nDecimals = ar.m_nDecimals;
    if (ar.m_nMode == RAMP_STEPS) {
        CString ta;
        ta.Format("%.1f", double(ar.m_fGain));
        while (ta.GetLength() < 6)
            ta = "0" + ta;
        d.m_strTa = ta;
    } else {
        d.m_strTa = "0000.1";
    }
}

int OpenRamp(EditContext& c)
{
    CAR& ar = static_cast<CAR&>(c.item);
    CARBlockDlg d(c.parent);
    RampField fields[CARBlockDlg::INT_FIELDS];
    RampFields(ar, fields);
    FillRamp(c, ar, d, fields);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    ar.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        ar.m_nCurrent = d.m_nCurrent;
    for (int i = 0; i < CARBlockDlg::INT_FIELDS; ++i)
        *fields[i].value = std::atoi(d.m_strValue[i].GetString());
    ar.m_fGain = float(std::atof(d.m_strGain.GetString()));
    if (d.m_nMode + 1 == RAMP_STEPS) {
        ar.m_fGain = float(std::atof(d.m_strTa.GetString()));
        if (ar.m_fGain == 0.0f)
            ar.m_fGain = 0.1f;  // a ramp time of 0 would never step
    }
    ar.m_nDecimals = d.m_nDecimals;
    const int oldMode = ar.m_nMode;
    ar.m_nMode = d.m_nMode + 1;
    ReworkPinsForMode(c.program, ar, oldMode);
    MoveBlockNumber(c, ar.m_nNumber, BlockNumberValue(d.m_strNumber));
    return result;
}

// ---- the table of kinds ------------------------------------------------------

struct KindOpener {
    int type;
    int (*open)(EditContext&);
};

const KindOpener kOpeners[] = {
    {ELEM_INPUT, OpenOperand},   {ELEM_AINPUT, OpenOperand},  {ELEM_HSINPUT, OpenOperand},
    {ELEM_OUTPUT, OpenOperand},  {ELEM_XINPUT, OpenOperand},  {ELEM_YOUTPUT, OpenOperand},
    {ELEM_MARKER, OpenOperand},  {ELEM_NMARKER, OpenOperand}, {ELEM_HMI, OpenOperand},
    {ELEM_ZINPUT, OpenOperand},  {ELEM_AT, OpenOperand},      {ELEM_JINPUT, OpenOperand},
    {ELEM_KOUTPUT, OpenOperand}, {ELEM_NAINPUT, OpenOperand}, {ELEM_NAQ, OpenOperand},
    {ELEM_VINPUT, OpenV},        {ELEM_PWM, OpenPwm},         {ELEM_TIMER, OpenTimer},
    {ELEM_RTC, OpenRtc},         {ELEM_BL, OpenBL},           {ELEM_HIGH, OpenLogic},
    {ELEM_LOW, OpenLogic},       {ELEM_PULSE, OpenLogic},     {ELEM_RS, OpenLogic},
    {ELEM_DIF, OpenLogic},       {ELEM_DDIF, OpenLogic},      {ELEM_AND, OpenLogic},
    {ELEM_AND_EDGE, OpenLogic},  {ELEM_NAND, OpenLogic},      {ELEM_NAND_EDGE, OpenLogic},
    {ELEM_OR, OpenLogic},        {ELEM_NOR, OpenLogic},       {ELEM_XOR, OpenLogic},
    {ELEM_NOT, OpenLogic},       {ELEM_LG, OpenLg},           {ELEM_LINK, OpenLink},
    {ELEM_SHIFT, OpenShift},     {ELEM_FILTER, OpenFilter},   {ELEM_COUNTER, OpenCounter},
    {ELEM_DR, OpenDr},
    {ELEM_AS, OpenPreset},       {ELEM_MD, OpenPreset},       {ELEM_MX, OpenPreset},
    {ELEM_PID, OpenPreset},      {ELEM_AQ, OpenAq},           {ELEM_ANALOG_COMPARE, OpenCompare},
    {ELEM_MU, OpenMu},           {ELEM_AR, OpenRamp},
};

FbdBlockEditors g_fbdBlockEditors;

} // namespace

int FbdBlockEditors::EditElement(CWnd* parent, FbdElementEditRequest& request)
{
    if (!request.program || !request.element)
        return -1;
    request.hmiNamesChanged = FALSE;
    EditContext c{parent, *request.program, *request.element, request.hmiNamesChanged};
    for (const KindOpener& k : kOpeners)
        if (k.type == request.element->m_nType)
            return k.open(c);
    return -1;
}

int FbdBlockEditors::EditComment(CWnd* parent, CString& text, CPoint screenPoint)
{
    CCommentDlg d(parent);
    d.SetPosition(screenPoint);
    d.m_strText = text;
    const int result = d.DoModal();
    if (result == IDOK)
        text = d.m_strText;
    return result;
}

void InstallFbdBlockDialogs()
{
    SetFBDElementEditors(&g_fbdBlockEditors);
}

// FBD stations for tests: a program holding every element kind with every
// stored field set away from its default, wires, a split pair, comment
// boxes, rules and settings; file helpers; and a comparison of two programs
// by everything the station body carries. Header-only so that the FBD and
// app test executables both use it.
#pragma once

#include "DataPaths.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "link/AppGlobals.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace fbd_station {

// Model files from the build's program directory and a fixed brand word.
inline void UseProgramDirectory()
{
    g_strProgramDir = FromOsPath(HX5_DATA_DIR);
    OverrideBrandWord("ZUL");
}

inline BOOL SaveFbd(CFBDProgram& program, const std::string& path)
{
    CFile file;
    if (!file.Open(FromOsPath(path), CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    const int ok = program.Save(&file);
    file.Close();
    return ok;
}

inline int LoadFbd(CFBDProgram& program, const std::string& path)
{
    CFile file;
    if (!file.Open(FromOsPath(path), CFile::modeRead))
        return -1;
    const int result = program.Load(&file);
    file.Close();
    return result;
}

// Sets the stored fields of the element's kind to values no constructor
// gives, so a field the reader dropped shows in the second save.
inline void FillKindFields(CItemBase& item, int k)
{
    switch (item.m_nType) {
    case ELEM_AINPUT: static_cast<CAinput&>(item).m_fAnalogValue = 1.25f; break;
    case ELEM_HSINPUT: static_cast<CHSInput&>(item).m_nSetValue = 700; break;
    case ELEM_VINPUT: static_cast<CV&>(item).m_fValue = 3.5f; break;
    case ELEM_HMI: {
        CHMI& h = static_cast<CHMI&>(item);
        h.m_nMode = 1;
        for (int c = 0; c < HMI_CELLS; ++c) {
            h.m_chScreen[c] = BYTE('A' + c % 26);
            h.m_nCodes[c] = c * 3;
        }
        break;
    }
    case ELEM_PWM: {
        CPWM& p = static_cast<CPWM&>(item);
        p.m_nMode = 3;
        p.m_nOutput = 2;
        p.m_nSpareSetting = 9;
        for (int i = 0; i < PWM_PAIRS; ++i) {
            p.m_nWidth[i] = 10 + i;
            p.m_nPeriod[i] = 100 + i;
            p.m_nWidthSrc[i] = i % 3;
            p.m_nPeriodSrc[i] = 6;
        }
        break;
    }
    case ELEM_SHIFT: {
        CShift& s = static_cast<CShift&>(item);
        s.m_nCoilKind = 2; s.m_nCoilCount = 5; s.m_nFirstCoil = 3;
        break;
    }
    case ELEM_LINK: {
        CLink& l = static_cast<CLink&>(item);
        l.m_nDirection = 1; l.m_nOperandKind = 4; l.m_nFirstOperand = 7; l.m_nSpare = 2;
        l.m_nPointCount = 6; l.m_nFirstWord = 17;
        break;
    }
    case ELEM_TIMER: {
        CTimer& t = static_cast<CTimer&>(item);
        t.m_nMode = 6; t.m_nBase1 = 2; t.m_nBase2 = 3; t.m_fPreset1 = 1.5f;
        t.m_fPreset2 = 2.25f; t.m_nNumber = 2; t.m_nNumber2 = 3;
        break;
    }
    case ELEM_COUNTER: {
        CCounter& c = static_cast<CCounter&>(item);
        c.m_nMode = 7; c.m_nPreset = 44; c.m_nUpper = 90; c.m_nLower = 10;
        c.m_fFixedTime = 0.5f; c.m_nNumber = 4;
        break;
    }
    case ELEM_RTC: {
        CRTC& r = static_cast<CRTC&>(item);
        r.m_nMode = 2; r.m_nOnWeekday = 1; r.m_nOffWeekday = 5; r.m_nOffMinute = 30;
        r.m_nOffHour = 18; r.m_nOnMinute = 15; r.m_nOnHour = 7; r.m_nOffDay = 20;
        r.m_nOffMonth = 11; r.m_strOffYear = "24"; r.m_nOnDay = 3; r.m_nOnMonth = 2;
        r.m_strOnYear = "23"; r.m_nNumber = 5;
        break;
    }
    case ELEM_ANALOG_COMPARE: {
        CAnalogCompare& g = static_cast<CAnalogCompare&>(item);
        g.m_nMode = 3; g.m_fRef = 4.5f; g.m_nHidden = 0; g.m_nNumber = 6;
        g.m_fPresetAx = 1.5f; g.m_fPresetAy = 2.5f;
        break;
    }
    case ELEM_SPLIT: static_cast<CSplitBlock&>(item).m_nSide = k % 2; break;
    case ELEM_AT: static_cast<CAT&>(item).m_nCurrent = 235; break;
    case ELEM_AQ: static_cast<CAQ&>(item).m_nPreset = 550; break;
    case ELEM_NAQ: static_cast<CNAQ&>(item).m_nPreset = 125; break;
    case ELEM_NAINPUT: static_cast<CNAinput&>(item).m_nCurrent = 77; break;
    case ELEM_DR: {
        CDR& d = static_cast<CDR&>(item);
        d.m_nValue = 8; d.m_nCurrent = 9; d.m_nRegister = 12; d.m_nPreset = 300;
        break;
    }
    case ELEM_AS:
    case ELEM_MD: {
        CArithmeticFields& a = item.m_nType == ELEM_AS
            ? static_cast<CArithmeticFields&>(static_cast<CAS&>(item))
            : static_cast<CArithmeticFields&>(static_cast<CMD&>(item));
        a.m_nNumber = 3; a.m_nV1 = 11; a.m_nV2 = 12; a.m_nV3 = 13; a.m_nCurrent = 14;
        break;
    }
    case ELEM_PID: {
        CPID& p = static_cast<CPID&>(item);
        p.m_nSV = 500; p.m_nTs = 50; p.m_nKp = 120; p.m_nDecimals = 2; p.m_nNumber = 2;
        p.m_nTi = 30; p.m_nTd = 4; p.m_nMV = 61; p.m_nPV = 480;
        break;
    }
    case ELEM_MX: {
        CMX& m = static_cast<CMX&>(item);
        m.m_nSpare = 1; m.m_nCurrent = 5; m.m_nNumber = 2; m.m_nDecimals = 1;
        for (int i = 0; i < 4; ++i)
            m.m_nPreset[i] = 20 + i;
        break;
    }
    case ELEM_AR: {
        CAR& a = static_cast<CAR&>(item);
        a.m_nMode = 2; a.m_fGain = 1.75f; a.m_nNumber = 3; a.m_nCurrent = 40;
        for (int i = 0; i < 4; ++i)
            a.m_nLevel[i] = 100 * (i + 1);
        a.m_nOffset = -5; a.m_nDecimals = 2; a.m_nRate = 15;
        break;
    }
    case ELEM_MU: {
        CMU& m = static_cast<CMU&>(item);
        m.m_nBlock = 2; m.m_nModeWord = 0x13; m.m_nSlaveId = 5; m.m_nAddrRegister = 7;
        m.m_nConstAddr = 0x1234; m.m_nDataRegister = 9;
        break;
    }
    case ELEM_BL: static_cast<CBL&>(item).m_nTruthTable = 0xA5C3; break;
    case ELEM_FILTER: {
        CFilter& f = static_cast<CFilter&>(item);
        f.m_nMode = 2; f.m_nValue = 33; f.m_nCurrent = 34; f.m_nNumber = 2; f.m_nSampling = 3;
        f.m_nTimeBase = 4; f.m_nPreset = 35; f.m_nSn = 36;
        break;
    }
    case ELEM_LG: {
        CLG& g = static_cast<CLG&>(item);
        g.m_nStored = 1; g.m_nPreset = 250; g.m_nPresetKind = 5; g.m_nLogSetting1 = 0;
        g.m_nLogSetting2 = 3;
        break;
    }
    default: break;
    }
}

// A name of the element's kind: operands by prefix and number, split
// points by decimal number, blocks B and three digits.
inline CString NameFor(int type, int k)
{
    CString name;
    switch (type) {
    case ELEM_AINPUT: return "Ai01";
    case ELEM_VINPUT: return "V02";
    case ELEM_HSINPUT: return "HS-I1";
    case ELEM_SPLIT: name.Format("%d", 1001 + k % 2); return name;
    default:
        name.Format("%s%03d", CFBDProgram::GetTypePrefix(type).GetString(), k + 1);
        return name;
    }
}

// One element of every kind (or `elements` elements, the kinds repeated),
// each with two pins, one wire from every element's output to the next
// one's input, a split pair, two comments, two rules and settings off their
// defaults.
inline std::unique_ptr<CFBDProgram> FullFbdProgram(int series = 0, int elements = -1)
{
    auto p = std::make_unique<CFBDProgram>();
    p->m_nSeries = series;
    p->m_nModel = 1;
    p->LoadModelTables();
    int kinds = 0;
    const int* types = ElementTypes(&kinds);
    const int count = elements < 0 ? kinds : elements;
    int id = 0;
    for (int k = 0; k < count; ++k) {
        CItemBase* item = CreateElementOfType(types[k % kinds]);
        FillKindFields(*item, k);
        item->m_strName = k < kinds ? NameFor(item->m_nType, k) : CString("B") + CString(std::to_string(k + 1));
        item->m_strSymbol.Format("sym %d", k);
        item->m_ptPos = CPoint(70 * (k % 12), 90 * (k / 12));
        item->m_nPage = k % 3;
        item->m_fScale = 1.0f + 0.25f * (k % 2);
        p->m_ItemList.Add(item);
        for (int pinNo = 0; pinNo < 2; ++pinNo) {
            CItemPin pin;
            pin.m_nId = ++id;
            pin.m_nDirection = pinNo == 0 ? PIN_OUTPUT : PIN_INPUT;
            pin.m_strElemName = item->m_strName;
            pin.m_strPinNumber.Format("%d", pinNo);
            pin.m_ptPos = CPoint(item->m_ptPos.x + 60 * (1 - pinNo), item->m_ptPos.y + 20);
            p->m_PinList.Add(pin);
        }
    }
    for (int k = 0; k + 1 < count; ++k) {
        CWire wire;
        wire.m_strSourceName = p->m_ItemList.GetAt(k)->m_strName;
        wire.m_nSourcePin = 2 * k + 1;
        wire.m_strTargetName = p->m_ItemList.GetAt(k + 1)->m_strName;
        wire.m_nTargetPin = 2 * k + 4;
        if (k % 5 != 0)
            wire.m_route = {CPoint(k, 1), CPoint(k + 10, 1), CPoint(k + 10, 30), CPoint(k + 20, 30)};
        p->m_WireList.Add(wire);
        CItemPin& target = p->m_PinList.GetAt(2 * k + 3);
        target.m_bConnected = 1;
        target.m_strSource = wire.m_strSourceName;
        target.m_nPeerId = wire.m_nSourcePin;
        p->m_PinList.GetAt(2 * k).m_nLinkCount = 1;
    }
    for (int c = 0; c < 2; ++c) {
        CCommentBox box;
        box.m_ptPos = CPoint(100 + c, 200);
        box.m_strText = c ? "second note" : "pump start";
        box.m_rcText = CRect(1, 2, 3 + c, 4);
        box.m_nSpare1 = 5;
        box.m_nSpare2 = 6 + c;
        box.m_nPage = c;
        box.m_fZoom = 1.2f;
        p->m_CommentList.Add(box);
    }
    CSimRule rule;
    rule.m_bAnd = 1; rule.m_nField1 = 2; rule.m_nField5 = 1500; rule.m_strText3 = "3";
    p->m_SimRules = {rule, CSimRule()};
    p->m_nPagesDown = 2;
    p->m_nPagesAcross = 3;
    p->m_nPassword = 0x1234;
    p->m_nCounterRetentive = 1;
    p->m_nSysSetting1B = 2; p->m_nSysSetting1C = 3; p->m_nSysSetting3D = 4;
    p->m_nAnalogGain[7] = 12; p->m_nAnalogOffset[2] = -3; p->m_nAnalogSetFlag[8] = 1;
    p->m_UserGlyphs[39][31] = 0x5A;
    p->m_strPrintTitle[0] = "Pump house";
    p->m_strPrintTitle[5] = CString('x', 1000);
    p->m_MiscWords[39] = 17;
    p->m_nMenuLanguage = 3; p->m_nCharSet = 2; p->m_nRegisterType = 1;
    p->m_nDaylightSaving = 2;
    p->m_DaylightRules[1][4] = 4;
    p->m_nStationId = 12;
    p->m_ipAddress[0] = 192; p->m_NetInputs[62].m_nNumber = 9; p->m_nNetMode = 2;
    p->m_mailUser.m_strSender = "plant@example.org";
    p->m_bMailUserDefined = 1; p->m_nNetworkRole = 1;
    p->m_mailUserUrl.m_strUrl = "mail.example.org";
    p->m_mailUserUrl.m_ResolvedAddresses = {"10.0.0.1", "10.0.0.2"};
    return p;
}

// Everything the station body carries, compared member by member.
inline void ExpectSameFbdProgram(const CFBDProgram& a, const CFBDProgram& b)
{
    ASSERT_EQ(a.m_ItemList.GetCount(), b.m_ItemList.GetCount());
    for (int i = 0; i < a.m_ItemList.GetCount(); ++i) {
        const CItemBase& x = *a.m_ItemList.GetAt(i);
        const CItemBase& y = *b.m_ItemList.GetAt(i);
        SCOPED_TRACE(x.m_strName.GetString());
        EXPECT_TRUE(x.IsSameData(y));
        EXPECT_EQ(x.m_nPage, y.m_nPage);
        EXPECT_EQ(x.m_strName, y.m_strName);
    }
    ASSERT_EQ(a.m_PinList.GetCount(), b.m_PinList.GetCount());
    for (int i = 0; i < a.m_PinList.GetCount(); ++i)
        EXPECT_TRUE(a.m_PinList.GetAt(i) == b.m_PinList.GetAt(i)) << "pin " << i;
    ASSERT_EQ(a.m_WireList.GetCount(), b.m_WireList.GetCount());
    for (int i = 0; i < a.m_WireList.GetCount(); ++i)
        EXPECT_TRUE(a.m_WireList.GetAt(i) == b.m_WireList.GetAt(i)) << "wire " << i;
    ASSERT_EQ(a.m_CommentList.GetCount(), b.m_CommentList.GetCount());
    for (int i = 0; i < a.m_CommentList.GetCount(); ++i)
        EXPECT_TRUE(a.m_CommentList.GetAt(i) == b.m_CommentList.GetAt(i)) << "comment " << i;
    ASSERT_EQ(a.m_SimRules.size(), b.m_SimRules.size());
    EXPECT_EQ(a.m_SimRules[0].m_nField5, b.m_SimRules[0].m_nField5);
    EXPECT_EQ(a.m_nPagesDown, b.m_nPagesDown);
    EXPECT_EQ(a.m_nPagesAcross, b.m_nPagesAcross);
    EXPECT_EQ(a.m_nModel, b.m_nModel);
    EXPECT_EQ(a.m_nSeries, b.m_nSeries);
    EXPECT_EQ(a.m_nPassword, b.m_nPassword);
    EXPECT_EQ(a.m_nSysSetting3D, b.m_nSysSetting3D);
    for (int n = 1; n <= CFBDProgram::ANALOG_CHANNELS; ++n) {
        EXPECT_EQ(a.m_nAnalogGain[n], b.m_nAnalogGain[n]);
        EXPECT_EQ(a.m_nAnalogOffset[n], b.m_nAnalogOffset[n]);
        EXPECT_EQ(a.m_nAnalogSetFlag[n], b.m_nAnalogSetFlag[n]);
    }
    for (int t = 0; t < CFBDProgram::PRINT_TITLES; ++t)
        EXPECT_EQ(a.m_strPrintTitle[t], b.m_strPrintTitle[t]);
    EXPECT_EQ(a.m_MiscWords[39], b.m_MiscWords[39]);
    EXPECT_EQ(a.m_nMenuLanguage, b.m_nMenuLanguage);
    EXPECT_EQ(a.m_nDaylightSaving, b.m_nDaylightSaving);
    EXPECT_EQ(a.m_DaylightRules[1][4], b.m_DaylightRules[1][4]);
    EXPECT_EQ(0, std::memcmp(a.m_UserGlyphs, b.m_UserGlyphs, 40 * GLYPH_BYTES));
    if (a.IsSeries3()) {
        EXPECT_EQ(a.m_ipAddress[0], b.m_ipAddress[0]);
        EXPECT_EQ(a.m_NetInputs[62].m_nNumber, b.m_NetInputs[62].m_nNumber);
        EXPECT_EQ(a.m_mailUser.m_strSender, b.m_mailUser.m_strSender);
        EXPECT_EQ(a.m_nNetworkRole, b.m_nNetworkRole);
        EXPECT_EQ(a.m_mailUserUrl.m_ResolvedAddresses, b.m_mailUserUrl.m_ResolvedAddresses);
    }
}

} // namespace fbd_station

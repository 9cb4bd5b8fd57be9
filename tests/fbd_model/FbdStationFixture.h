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
#include "fbd/ElementFields.h"
#include "fbd/image/FbdImage.h"
#include "link/AppGlobals.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fbd_station {

// Model files from the build's program directory and a fixed brand word.
inline void UseProgramDirectory()
{
    g_strProgramDir = FromOsPath(HX5_DATA_DIR);
    OverrideBrandWord("ZUL");
}

// The download frames of the program's image, as station 1 sends them.
inline std::vector<std::vector<BYTE>> DownloadFrames(const CFBDProgram& program)
{
    std::vector<std::vector<BYTE>> frames;
    for (const CFbdFrame& f : EncodeFbdImage(program, 1).frames)
        frames.push_back(f.bytes);
    return frames;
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

// Sets every stored field of the element, through its own field list, to a
// value no constructor gives (and that a reader keeps: small, distinct per
// field and per element), so a field the reader dropped shows in the second
// save.
class CFieldFiller : public CElementFields {
public:
    explicit CFieldFiller(int seed) : m_next(seed * 7 + 1) {}
    void Int(int& v) override { v = m_next++; }
    void Float(float& v) override { v = 0.25f * float(m_next++ + 1); }
    void Byte(BYTE& v) override { v = BYTE('A' + m_next++ % 26); }
    void Text(CString& v) override { v.Format("%02d", m_next++ % 100); }

private:
    int m_next;
};

inline void FillKindFields(CItemBase& item, int k)
{
    CFieldFiller filler(k);
    item.ExchangeFields(filler);
    // The reader resets an HMI display kind it does not know (above 1).
    if (CHMI* hmi = dynamic_cast<CHMI*>(&item))
        hmi->m_nMode = 1;
}

// A name of the element's kind: operands by prefix and number, split
// points by decimal number, blocks B and three digits.
inline CString NameFor(int type, int k)
{
    CString name;
    if (type == ELEM_AINPUT)
        return "Ai01";
    if (type == ELEM_VINPUT)
        return "V02";
    if (type == ELEM_HSINPUT)
        return "HS-I1";
    if (type == ELEM_SPLIT)
        name.Format("%d", 1001 + k % 2);
    else
        name.Format("%s%03d", CFBDProgram::GetTypePrefix(type).GetString(), k + 1);
    return name;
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
    // Past one of each kind only the kinds without numbers repeat: a diagram
    // holds one element per number of a numbered kind.
    std::vector<int> repeated;
    for (int k = 0; k < kinds; ++k)
        if (!FindElementKind(types[k])->slot)
            repeated.push_back(types[k]);
    for (int k = 0; k < count; ++k) {
        CItemBase* item = CreateElementOfType(k < kinds ? types[k] : repeated[size_t(k) % repeated.size()]);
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
        EXPECT_TRUE(SameStoredFields(x, y));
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

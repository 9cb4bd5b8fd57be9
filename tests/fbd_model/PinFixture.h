// A bare FBD program with helpers that add elements and pins the way the
// placement code leaves them, for the connection and maintenance tests.
#pragma once

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"

#include <gtest/gtest.h>

class PinFixture : public ::testing::Test {
protected:
    CItemBase* Element(int type, const char* name)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        p.m_ItemList.Add(item);
        return item;
    }
    CItemPin Pin(const char* elem, int number, int direction)
    {
        CItemPin pin;
        pin.m_nId = p.m_PinList.GetMaxId() + 1;
        pin.m_strElemName = elem;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        p.m_PinList.Add(pin);
        return pin;
    }
    const CItemPin& At(const CItemPin& pin) const
    {
        return p.m_PinList.GetAt(p.m_PinList.FindIndexById(pin.m_nId));
    }
    int PinsOf(const char* elem) const
    {
        int n = 0;
        for (int i = 0; i < p.m_PinList.GetCount(); ++i)
            n += p.m_PinList.GetAt(i).m_strElemName == elem ? 1 : 0;
        return n;
    }
    // M01 -> split 1001 | 1002 -> B001 input 1, as the split tool leaves it.
    void SplitWire()
    {
        Element(ELEM_MARKER, "M01");
        Element(ELEM_AND, "B001");
        Element(ELEM_SPLIT, "1001")->SetSymbol("B001/1");
        Element(ELEM_SPLIT, "1002")->SetSymbol("M01");
        m01 = Pin("M01", 0, PIN_OUTPUT);
        p.Connect(m01, Pin("1001", 1, PIN_INPUT), 1);
        p.Connect(Pin("1002", 0, PIN_OUTPUT), Pin("B001", 1, PIN_INPUT), 1);
    }

    CFBDProgram p;
    CItemPin m01;
};

// A small FBD program built for simulation tests: elements by type and name
// with their output and input pins, wires joining an output to an input as
// a join records them, a simulator over the program, and clocks the test
// moves by hand (the counter of the PID and ramp steps and the wall clock
// of the clock blocks).
#pragma once

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/sim/CFBDSimulator.h"
#include "tests/support/FakeSimClock.h"

#include <gtest/gtest.h>

#include <vector>

class CFakeWallClock : public CFakeClock {
public:
    LocalTime Now() override { return m_time; }
    // Weekday 0 is Sunday; the date is whatever the test needs.
    void Set(int weekday, int hour, int minute, int second = 0, int year = 2026, int month = 6, int day = 1)
    {
        m_time = LocalTime{ year, month, day, weekday, hour, minute, second, 0 };
    }

private:
    LocalTime m_time{ 2026, 6, 1, 1, 12, 0, 0, 0 };
};

class FbdSimTest : public ::testing::Test {
protected:
    FbdSimTest() : sim(p) {}
    ~FbdSimTest() override { p.m_ItemList.DeleteAll(); }

    // An element with its output pins ("0", and "1" ... for the extra
    // outputs named) and `inputs` input pins numbered from 1.
    template <class T = CItemBase>
    T& Add(int type, const char* name, int inputs = 0, int outputs = 1)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        p.m_ItemList.Add(item);
        for (int k = 0; k < outputs; ++k)
            AddPin(name, k, PIN_OUTPUT);
        for (int n = 1; n <= inputs; ++n)
            AddPin(name, n, PIN_INPUT);
        return static_cast<T&>(*item);
    }
    // Joins output `output` of `source` to input `input` of `target` through
    // the program's unchecked join, with the wire it draws.
    void Join(const char* source, const char* target, int input, int output = 0)
    {
        const int from = p.m_PinList.FindIndexById(PinOf(source, output, PIN_OUTPUT).m_nId);
        const int to = p.m_PinList.FindIndexById(PinOf(target, input, PIN_INPUT).m_nId);
        p.ConnectPins(from, to);
    }
    CItemPin& PinOf(const char* element, int number, int direction)
    {
        for (int k = 0; k < p.m_PinList.GetCount(); ++k) {
            CItemPin& pin = p.m_PinList.GetAt(k);
            if (pin.m_strElemName == element && pin.m_nDirection == direction &&
                std::atoi(pin.m_strPinNumber) == number)
                return pin;
        }
        ADD_FAILURE() << "no pin " << number << " of " << element;
        return AddPin(element, number, direction);
    }
    CItemBase& E(const char* name)
    {
        for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
            if (p.m_ItemList.GetAt(i)->m_strName == name)
                return *p.m_ItemList.GetAt(i);
        ADD_FAILURE() << "no element " << name;
        return *p.m_ItemList.GetAt(0);
    }
    int V(const char* name) { return E(name).m_nValue; }
    // One scan and the 400 ms that follow it, as the frame's timers run them.
    void Scan() { sim.Advance(400); }
    // The value of `name` after each of `count` scans.
    std::vector<int> Trace(const char* name, int count)
    {
        std::vector<int> out;
        for (int k = 0; k < count; ++k) {
            Scan();
            out.push_back(V(name));
        }
        return out;
    }

    CFBDProgram p;
    CFBDSimulator sim;
    CFakeWallClock clock;

private:
    CItemPin& AddPin(const char* element, int number, int direction)
    {
        CItemPin pin;
        pin.m_nId = p.m_PinList.GetMaxId() + 1;
        pin.m_strElemName = element;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        p.m_PinList.Add(pin);
        return p.m_PinList.GetAt(p.m_PinList.GetCount() - 1);
    }
};

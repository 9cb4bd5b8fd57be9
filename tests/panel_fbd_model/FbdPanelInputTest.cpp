// The analog step buttons of a simulated FBD station's panel: a step by the
// chosen place, never past 9.99 V nor below 0, and the input beside the
// channel switched with hysteresis (on from 9.80 V, off below 5.00 V).
#include "tests/fbd_model/FbdSimFixture.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"

#include <gtest/gtest.h>

namespace {

TEST(FbdPanelInputTest, AnalogStepsByPlaceWithinTheBox)
{
    enum { PLACE = 0, DOWN = 1, UP = 2 };
    const struct {
        const char* what;
        float volts;
        int place, button;
        int inputBefore;
        float after;
        int inputAfter;
    } rows[] = {
        {"just below 9.9 by tenths: stops at 9.99", 9.8999f, 2, UP, 1, 9.99f, 1},
        {"just below 9.99 by hundredths", 9.989f, 3, UP, 1, 9.99f, 1},
        {"at 9.99: no further", 9.99f, 3, UP, 1, 9.99f, 1},
        {"whole volts below 9", 8.5f, 0, UP, 0, 9.5f, 0},
        {"whole volts from 9.5: stays", 9.5f, 0, UP, 0, 9.5f, 0},
        {"a tenth down from 0.05: nothing", 0.05f, 2, DOWN, 0, 0.05f, 0},
        {"a hundredth down from 0.05", 0.05f, 3, DOWN, 0, 0.04f, 0},
        {"down to 4.99 switches the input off", 5.0f, 3, DOWN, 1, 4.99f, 0},
        {"up to 9.80 switches it on", 9.7f, 2, UP, 0, 9.8f, 1},
        {"between the bounds it keeps its state", 7.0f, 0, UP, 0, 8.0f, 0},
        {"the place button steps the place only", 3.3f, 3, PLACE, 0, 3.3f, 0},
    };
    for (const auto& row : rows) {
        CFBDProgram p;
        FbdPanelStation station(p);
        CPanelMachine m(station);
        p.m_bSimulating = 1;
        p.m_nAnalogStepMode[0] = row.place;
        p.m_StatusImage[STATUS_I + 8] = row.inputBefore;
        station.SetAnalogInput(0, row.volts);
        m.OnAnalogButton(0, row.button);
        EXPECT_NEAR(row.after, station.AnalogInput(0), 0.0001) << row.what;
        EXPECT_EQ(row.inputAfter, p.m_StatusImage[STATUS_I + 8]) << row.what;
    }
}

// The inputs the panel switches reach the diagram's elements of their name:
// the simulation reads those, not the status image.
TEST(FbdPanelInputTest, SwitchedInputsReachTheirElements)
{
    CFBDProgram p;
    for (const char* name : {"I01", "I09", "X02", "Z01"}) {
        CItemBase* e = CreateElementOfType(ELEM_INPUT);
        e->SetName(name);
        p.m_ItemList.Add(e);
    }
    FbdPanelStation station(p);
    CPanelMachine m(station);
    p.m_bSimulating = 1;
    p.m_nSysSetting12 = 1; // the arrows are key inputs
    p.m_nSysSetting6 = 1;
    p.m_nModelCode = 72;
    m.Show();
    m.OnInputLed(0);
    EXPECT_EQ(1, p.m_ItemList.FindByName("I01")->m_nValue);
    m.OnInputLed(6);
    EXPECT_EQ(1, p.m_ItemList.FindByName("I09")->m_nValue) << "the seventh LED of this model is I09";
    m.OnExpansionLed(1);
    EXPECT_EQ(1, p.m_ItemList.FindByName("X02")->m_nValue);
    m.OnPress(PANEL_KEY_UP);
    EXPECT_EQ(1, p.m_ItemList.FindByName("Z01")->m_nValue) << "held: on";
    m.OnKey(PANEL_KEY_UP);
    EXPECT_EQ(0, p.m_ItemList.FindByName("Z01")->m_nValue) << "let go: off";
    m.OnInputLed(0);
    EXPECT_EQ(0, p.m_ItemList.FindByName("I01")->m_nValue);
    EXPECT_EQ(1, p.m_ItemList.FindByName("I01")->m_nPrevValue) << "the scan sees the edge";
    p.m_ItemList.DeleteAll();
}

// The voltage the buttons set is the one the simulated diagram's Ai01
// reads in the next scan: the register it feeds follows it, up to the cap
// and down through the hysteresis bound.
class FbdPanelAnalogSimTest : public FbdSimTest {
protected:
    FbdPanelAnalogSimTest() : station(p), m(station) {}
    FbdPanelStation station;
    CPanelMachine m;
};

TEST_F(FbdPanelAnalogSimTest, ButtonsReachTheSimulatedDiagram)
{
    enum { DOWN = 1, UP = 2 };
    Add<CAinput>(ELEM_AINPUT, "Ai01");
    CDR& dr = Add<CDR>(ELEM_DR, "B001", 2);
    Join("Ai01", "B001", 2);
    p.m_bSimulating = 1;
    sim.Start();
    const struct {
        int place, button, presses;
        int hundredths, input;
    } rows[] = {
        {0, UP, 12, 900, 0},   // whole volts stop below the box's 10
        {2, UP, 9, 990, 1},    // tenths: on from 9.80
        {3, UP, 20, 999, 1},   // hundredths: the cap
        {0, DOWN, 4, 599, 1},  // still above the bound
        {3, DOWN, 100, 499, 0}, // below 5.00: off
    };
    for (const auto& row : rows) {
        p.m_nAnalogStepMode[0] = row.place;
        for (int i = 0; i < row.presses; ++i)
            m.OnAnalogButton(0, row.button);
        Scan();
        EXPECT_EQ(row.hundredths, int(station.AnalogInput(0) * 100 + 0.5f));
        EXPECT_EQ(row.hundredths, dr.m_nPreset) << "read by the scan";
        EXPECT_EQ(row.input, p.m_StatusImage[STATUS_I + 8]);
    }
}

} // namespace

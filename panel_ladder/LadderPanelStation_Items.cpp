// The item pages' view of a ladder station: its data register and analog
// calibration records, its live register values and the pages its menu's
// items show. Every store is one undo step and marks the project modified.
#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/CModelType.h"
#include "panel/DigitSteppers.h"
#include "panel/PanelItems.h"

#include <cstring>

namespace {

class LadderPanelItems : public IPanelItems {
public:
    LadderPanelItems(CLadderProgram& program, LadderPanelStation& station) : m_p(program), m_station(station) {}

    CProgramBase& Base() override { return m_p; }

    int ItemPage(const CPanelState& s, bool running, bool series3) const override
    {
        return LadderItemPageId(s, running, series3);
    }

    int RegisterCount() const override { return kBlockTableShapes[BLOCK_DR].recordCount; }

    bool RegisterCell(int number, BYTE cell[3]) const override
    {
        const BYTE* r = m_p.BlockRecord(BLOCK_DR, number);
        if (!r)
            return false;
        std::memcpy(cell, r + REGISTER_VALUE, 3);
        return true;
    }

    bool StoreRegisterCell(int number, const BYTE cell[3]) override
    {
        BYTE* r = m_p.BlockRecord(BLOCK_DR, number);
        if (!r)
            return false;
        std::memcpy(r + REGISTER_VALUE, cell, 3);
        Stored();
        return true;
    }

    int RegisterValue(int number) const override
    {
        return number >= 1 && number <= RegisterCount() ? m_p.m_RegisterValues[number - 1] : 0;
    }

    int AnalogInputCount() const override
    {
        const CModelType* model = m_p.m_pCurModelType.get();
        return model && model->m_nAnalogInputs > 0 ? model->m_nAnalogInputs : 2;
    }

    // The calibration record's bytes 1-4 (byte 0 is the channel number).
    bool Calibration(int channel, BYTE record[4]) const override
    {
        const BYTE* r = channel >= 1 && channel <= 8 ? m_p.BlockRecord(BLOCK_AI_CAL, channel) : nullptr;
        if (!r)
            return false;
        std::memcpy(record, r + 1, 4);
        return true;
    }

    bool StoreCalibration(int channel, const BYTE record[4]) override
    {
        BYTE* r = channel >= 1 && channel <= 8 ? m_p.BlockRecord(BLOCK_AI_CAL, channel) : nullptr;
        if (!r)
            return false;
        std::memcpy(r + 1, record, 4);
        Stored();
        return true;
    }

    // The clock is edited only on a linked station (the controller's clock
    // is what OK sets), from the year's units.
    PanelClockRules ClockRules(const CPanelState&) const override
    {
        PanelClockRules r;
        r.editCell = CLOCK_CELL_YEAR_UNITS;
        r.clockEditNeedsLink = true;
        return r;
    }

    bool StorePassword(int password) override
    {
        m_p.m_nPassword = password;
        Stored();
        return true;
    }

private:
    void Stored()
    {
        m_p.PushUndoSnapshot();
        m_station.MarkModified();
    }

    CLadderProgram& m_p;
    LadderPanelStation& m_station;
};

} // namespace

IPanelItems* LadderPanelStation::Items()
{
    if (!m_items)
        m_items = std::make_shared<LadderPanelItems>(m_p, *this);
    return m_items.get();
}

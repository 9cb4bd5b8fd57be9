// What monitoring leaves behind in an FBD program, and its clearing.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/CWire.h"

#include <algorithm>
#include <iterator>

// Every value the monitor wrote is cleared: the elements' and wires'
// states and the value tables, so a stopped station shows nothing live.
void CFBDProgram::ClearLiveValues()
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase* item = m_ItemList.GetAt(i);
        item->m_nValue = 0;
        item->m_nPrevValue = 0;
        item->m_bMonitoring = 0;
    }
    for (int i = 0; i < m_WireList.GetCount(); ++i) {
        CWire& wire = m_WireList.GetAt(i);
        wire.m_nValue = 0;
        wire.m_bMonitoring = 0;
    }
    std::fill(std::begin(m_fAiValue), std::end(m_fAiValue), 0.0f);
    std::fill(std::begin(m_nAtValue), std::end(m_nAtValue), 0);
    std::fill(std::begin(m_nAqValue), std::end(m_nAqValue), 0);
    std::fill(std::begin(m_nNaqValue), std::end(m_nNaqValue), 0);
    std::fill(std::begin(m_fVValue), std::end(m_fVValue), 0.0f);
    m_bLiveDisplay = m_bSimulating ? 1 : 0;
}

// The Modbus dialog: slave, mode, port, registers and number.
#include "fbd_dialogs/CMUBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"

namespace blockedit {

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

} // namespace blockedit

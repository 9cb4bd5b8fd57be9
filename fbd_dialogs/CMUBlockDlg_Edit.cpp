// The Modbus dialog: slave, mode, port, registers and number.
#include "fbd_dialogs/CMUBlockDlg.h"

#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"

namespace blockedit {

// Edits the Modbus block through copies of its parameters in the dialog's members. When DoModal
// returns something other than IDOK, the function returns before the first write to the block.
enum : int { MODEL_HAS_LINK_PORT = 0x20 };  // the RS485 port the I/O link also uses

int OpenMu(EditContext& c)
{
    CItemBase& mu = c.item;
    CMUBlockDlg d(c.parent);
    d.m_bRs485 = (c.program.m_nModelCode & MODEL_HAS_LINK_PORT) != 0;
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    const int modeWord = ParamInt(mu, "modeWord");
    d.m_nSlave = ParamInt(mu, "slaveId");
    // The mode word holds the port above a mode of 0 to 15: 18 opens as mode 2 and port 1, and is
    // packed again as 1 * 16 + 2.
    d.m_nMode = modeWord % 16;
    d.m_nPort = modeWord / 16;
    d.m_nAddrDR = ParamInt(mu, "addrRegister");
    d.m_nAddress = ParamInt(mu, "constAddr");
    d.m_nDataDR = ParamInt(mu, "dataRegister");
    d.m_strSymbol = mu.m_strSymbol;
    d.m_strNumber = NumberText(ParamInt(mu, "number"));
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    mu.SetSymbol(d.m_strSymbol);
    SetParamValue(mu, "slaveId", d.m_nSlave);
    SetParamValue(mu, "modeWord", d.m_nPort * 16 + d.m_nMode);
    SetParamValue(mu, "addrRegister", d.m_nAddrDR);
    SetParamValue(mu, "constAddr", d.m_nAddress);
    SetParamValue(mu, "dataRegister", d.m_nDataDR);
    MoveBlockNumber(c, *mu.NumberField(), BlockNumberValue(d.m_strNumber));
    return result;
}

} // namespace blockedit

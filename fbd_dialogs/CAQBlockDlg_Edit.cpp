// The analog output dialog: the channels' modes and presets.
#include "fbd_dialogs/CAQBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

// Copies the channel modes and presets of the program into the dialog, runs it, and writes them
// back only after OK; any other result returns before those writes. The element's parameter takes
// the output level, the program's table the raw preset: 2047 is stored as level 500. MoveName
// comes last, with the index of the old name found before the dialog ran.
int OpenAq(EditContext& c)
{
    CItemBase& aq = c.item;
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
    SetParamValue(aq, "preset", CAQBlockDlg::OutputLevel(d.m_nPreset));
    for (int i = 0; i < CAQBlockDlg::CHANNELS; ++i) {
        p.m_nAqMode[i] = d.m_nModes[i];
        p.m_nAqPreset[i] = d.m_nPresets[i];
    }
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

} // namespace blockedit

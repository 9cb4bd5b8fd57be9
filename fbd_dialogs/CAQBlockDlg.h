// The analog output block's dialog: its name among the free AQ names and
// the output mode and preset of the chosen channel. Mode and preset belong
// to the channel AQ01 to AQ04, not to the block: the dialog edits a copy of
// the program's four-channel tables and gives them back on OK.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockNameDlg.h"

class CAQBlockDlg : public CBlockNameDlg {
public:
    enum : int { CHANNELS = 4, MAX_VOLTAGE = 4095, MAX_CURRENT = 2047 };

    explicit CAQBlockDlg(CWnd* pParentWnd = nullptr);

    // The channel of a name: its last two characters as a decimal number
    // (AQ03 gives 3); 0 when that is no channel 1 to 4.
    static int ChannelOf(const CString& name);
    // The output level of a 12-bit preset in hundredths of full scale:
    // p x 1000 / 4095, halves rounded upward.
    static int OutputLevel(int preset);
    // The highest preset of a mode: current modes (1, 3) reach 2047.
    static int ModeMaximum(int mode);

    CMaskEdit m_edPreset;
    CString m_strPreset, m_strDesc;
    int m_nModes[CHANNELS] = {};
    int m_nPresets[CHANNELS] = {};
    int m_nPreset = 0;
    int m_bLinked = 0;
    int m_nMode = 0;  // selection of the mode list

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitOwnControls() override;
    void AfterSelchange() override;
    BOOL ReadOwnFields() override;
    void OnSelchangeMode();
    void OnChangePreset();
    void Describe();

    DECLARE_MESSAGE_MAP()
};

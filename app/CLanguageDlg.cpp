// The language dialog: radio index and list index map to the panel language
// code; a linked controller gets the code in its system settings (and, on
// HX5 or newer HX4 firmware, in the extended settings too).
#include "app/CLanguageDlg.h"

#include "controls/RadioIdGroup.h"
#include "link/CProgramBase.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>

namespace {

const int SYSTEM_DIGITS_FIRST = 8;   // reply positions 8-12 hold five settings
const int SYSTEM_DIGIT_COUNT = 5;
const int LANGUAGE_POLISH = 8;
const float EXT_SETTINGS_FIRMWARE = 3.099f;
const float POLISH_MENU_FIRMWARE = 3.2f;

} // namespace

CLanguageDlg::CLanguageDlg(CWnd* pParentWnd) : CDialog(IDD_LANGUAGE, pParentWnd) {}

void CLanguageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_RadioIds(pDX,
                 { IDC_LANG_ENGLISH, IDC_LANG_FRENCH, IDC_LANG_SPANISH, IDC_LANG_ITALIAN,
                   IDC_LANG_GERMAN, IDC_LANG_PORTUGUESE, IDC_LANG_CHINESE, IDC_LANG_POLISH,
                   IDC_LANG_OTHER },
                 m_nLanguageRadio);
    DDX_CBIndex(pDX, IDC_LANG_CHARSET, m_nLanguageCombo);
}

BOOL CLanguageDlg::OnInitDialog()
{
    auto* charset = static_cast<CComboBox*>(GetDlgItem(IDC_LANG_CHARSET));
    charset->AddString("Russian");
    charset->AddString("Turkish");
    // A stored code of 0 or less would check no radio and write 0.
    m_nLanguageRadio = std::max(0, std::min(m_pProgram->m_nMenuLanguage - 1, int(LANGUAGE_RADIO_OTHER)));
    m_nLanguageCombo = m_pProgram->m_nCharSet;
    // On a shared line only the station's own controller may answer.
    m_link.BindTo(m_pProgram);
    return CDialog::OnInitDialog();
}

void CLanguageDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    int charset = m_nLanguageCombo;
    // The radio beside the list with nothing chosen in it means the list's first.
    if (m_nLanguageRadio >= LANGUAGE_RADIO_OTHER && charset < 0)
        charset = 0;
    m_pProgram->m_nMenuLanguage = m_nLanguageRadio < LANGUAGE_RADIO_OTHER
                                      ? m_nLanguageRadio + 1
                                      : LANGUAGE_FIRST_OTHER + charset;
    m_pProgram->m_nCharSet = charset;
    m_pProgram->BuildCharMap();
    if (m_pProgram->m_bLinked && !WriteLanguageToRelay())
        return;
    EndDialog(IDOK);
}

BOOL CLanguageDlg::Exchange(int command)
{
    return m_link.SendCommand(*m_pProgram, m_frame, command, m_reply) != EXCHANGE_FAILED;
}

BOOL CLanguageDlg::WriteLanguageToRelay()
{
    CProgramBase& program = *m_pProgram;
    int language = program.m_nMenuLanguage;
    m_link.BuildSR(m_frame);
    if (!Exchange(CMD_SR))
        return FALSE;
    int digits[SYSTEM_DIGIT_COUNT];
    for (int i = 0; i < SYSTEM_DIGIT_COUNT; ++i)
        digits[i] = m_reply[SYSTEM_DIGITS_FIRST + i] - '0';
    m_link.BuildSW(m_frame, language, digits[0], digits[1], digits[2], digits[3], digits[4]);
    if (!Exchange(CMD_SW))
        return FALSE;
    if (!program.IsSeries3() && program.m_fFirmwareVersion <= EXT_SETTINGS_FIRMWARE)
        return TRUE;
    // Older HX4 firmware of other brands has no Polish menu in its extended settings.
    int field = language;
    if (!program.IsSeries3() && program.m_fFirmwareVersion < POLISH_MENU_FIRMWARE
        && program.m_strRelayBrand != "YRO" && language == LANGUAGE_POLISH)
        field = 0;
    m_link.BuildSWExt(m_frame, 'U', field, program.m_nCharSet, program.m_TransferFlags[1] * 16,
                      program.m_nSysSetting5, 0, 0);
    return Exchange(CMD_SW_EXT);
}

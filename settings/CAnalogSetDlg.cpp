// The analog set dialog: the ladder program's table holds each channel's
// gain as a hundreds digit and packed BCD and its offset as a sign byte and
// packed BCD; the FBD program holds gain, offset and sign as integers. The
// dialog shows them as numbers and texts, refuses entries outside the
// ranges silently, and sends the channels when linked.
#include "settings/CAnalogSetDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/FbdAnalogRequest.h"
#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

const int kRecordBytes = 10;
const int kGainMin = 1;
const int kGainMax = 999;
const int kOffsetLimit = 50;
const BYTE kSignNegative = 0x10;
const int kAwRequestLength = 17;
const float kEightChannelFirmware = 1.6f;

int GainBox(int channel) { return IDC_AS_GAIN1 + 2 * channel; }
int OffsetBox(int channel) { return IDC_AS_OFFSET1 + 2 * channel; }
int Bcd(BYTE b) { return (b >> 4) * 10 + (b & 0x0F); }
BYTE ToBcd(char tens, char units) { return BYTE((tens - '0') * 16 + (units - '0')); }
bool IsDigit(char c, char low = '0') { return c >= low && c <= '9'; }
bool IsLead(char c) { return IsDigit(c, '1') || c == '+' || c == '-'; }

// A sign and two digits, or two digits, as the table bytes take them.
CString NormalisedOffset(CString text)
{
    if (text.IsEmpty())
        return "00";
    const BOOL signedText = text[0] == '+' || text[0] == '-';
    const int digitsWanted = signedText ? 3 : 2;
    while (text.GetLength() < digitsWanted)
        text.Insert(signedText ? 1 : 0, '0');
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogSetDlg, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AS_GAIN1, IDC_AS_OFFSET8, OnChangeBox)
END_MESSAGE_MAP()

CAnalogSetDlg::CAnalogSetDlg(CWnd* pParentWnd) : CDialog(IDD_ANALOG_SET, pParentWnd)
{
    for (int& gain : m_nGain)
        gain = 10;
}

BOOL CAnalogSetDlg::IsOffsetTextAccepted(const CString& text)
{
    const int n = text.GetLength();
    if (n == 0)
        return TRUE;
    if (n > 3 || !IsLead(text[0]))
        return FALSE;
    if (n == 2 && !IsDigit(text[1]))
        return FALSE;
    if (n == 3 && !(IsDigit(text[1], '1') && text[1] <= '5' && IsDigit(text[2])))
        return FALSE;
    const int value = std::atoi(text);
    return value <= kOffsetLimit && value >= -kOffsetLimit;
}

int CAnalogSetDlg::ChannelCount(const CString& firmware)
{
    return float(std::atof(firmware)) > kEightChannelFirmware ? ANALOG_SET_CHANNELS : 4;
}

void CAnalogSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    m_bExchanging = TRUE;
    DDX_Text(pDX, GainBox(0), m_nGain[0]);
    DDX_Text(pDX, OffsetBox(0), m_strOffset[0]);
    for (int n = 1; n < ANALOG_SET_CHANNELS; ++n)
        DDX_Text(pDX, GainBox(n), m_nGain[n]);
    for (int n = 1; n < ANALOG_SET_CHANNELS; ++n)
        DDX_Text(pDX, OffsetBox(n), m_strOffset[n]);
    m_bExchanging = FALSE;
}

CProgramBase* CAnalogSetDlg::Station() const
{
    if (m_bLadderStation)
        return m_pProgram;
    return m_pFbdProgram;
}

BOOL CAnalogSetDlg::OnInitDialog()
{
    // On a shared line only the station's own controller may answer.
    BindTo(Station());
    if (m_bLadderStation)
        LoadFromTable();
    else
        LoadFromFbd();
    return CDialog::OnInitDialog();
}

// The FBD station keeps the sign apart from the offset: a fresh station's
// flag is clear, so its offsets read as minus 0.
void CAnalogSetDlg::LoadFromFbd()
{
    for (int n = 0; n < ANALOG_SET_CHANNELS; ++n) {
        m_nGain[n] = m_pFbdProgram->m_nAnalogGain[n + 1];
        const int offset = m_pFbdProgram->m_nAnalogOffset[n + 1];
        m_strOffset[n].Format("%s%d", m_pFbdProgram->m_nAnalogSetFlag[n + 1] ? "+" : "-", offset < 0 ? -offset : offset);
    }
}

void CAnalogSetDlg::LoadFromTable()
{
    for (int n = 0; n < ANALOG_SET_CHANNELS; ++n) {
        const BYTE* r = m_pProgram->m_AnalogInCal + 1 + kRecordBytes * n;
        m_nGain[n] = r[1] * 100 + Bcd(r[2]);
        m_strOffset[n].Format("%s%d", (r[3] >> 4) ? "-" : "+", Bcd(r[4]));
    }
}

void CAnalogSetDlg::OnChangeBox(UINT nID)
{
    if (m_bExchanging)
        return;
    const int channel = int(nID - IDC_AS_GAIN1) / 2;
    if ((nID - IDC_AS_GAIN1) % 2 == 0)
        OnChangeGain(channel);
    else
        OnChangeOffset(channel);
}

// Only the changed box is read, so a box being retyped draws no message.
void CAnalogSetDlg::OnChangeGain(int channel)
{
    BOOL ok = FALSE;
    const int gain = int(GetDlgItemInt(GainBox(channel), &ok, TRUE));
    CString text;
    GetDlgItemText(GainBox(channel), text);
    // An emptied box is being retyped; anything else but digits is refused.
    if (!ok && text.IsEmpty())
        return;
    for (int i = 0; ok && i < text.GetLength(); ++i)
        ok = IsDigit(text[i], '0');
    if (ok && gain >= kGainMin && gain <= kGainMax) {
        m_nGain[channel] = gain;
        return;
    }
    SetDlgItemInt(GainBox(channel), UINT(m_nGain[channel]), TRUE);
}

void CAnalogSetDlg::OnChangeOffset(int channel)
{
    CString text;
    GetDlgItemText(OffsetBox(channel), text);
    if (IsOffsetTextAccepted(text))
        m_strOffset[channel] = text;
    else
        SetDlgItemText(OffsetBox(channel), m_strOffset[channel]);
}

void CAnalogSetDlg::StoreInTable()
{
    for (int n = 0; n < ANALOG_SET_CHANNELS; ++n) {
        BYTE* r = m_pProgram->m_AnalogInCal + 1 + kRecordBytes * n;
        const int gain = m_nGain[n];
        r[1] = BYTE(gain / 100);
        r[2] = BYTE((gain % 100) / 10 * 16 + gain % 10);
        const CString text = NormalisedOffset(m_strOffset[n]);
        m_strOffset[n] = text;
        const BOOL signedText = text[0] == '+' || text[0] == '-';
        r[3] = text[0] == '-' ? kSignNegative : 0x00;
        r[4] = signedText ? ToBcd(text[1], text[2]) : ToBcd(text[0], text[1]);
    }
}

void CAnalogSetDlg::StoreInFbd()
{
    for (int n = 0; n < ANALOG_SET_CHANNELS; ++n) {
        const CString& text = m_strOffset[n];
        m_pFbdProgram->m_nAnalogGain[n + 1] = m_nGain[n];
        m_pFbdProgram->m_nAnalogOffset[n + 1] = std::atoi(text);
        m_pFbdProgram->m_nAnalogSetFlag[n + 1] = !text.IsEmpty() && text[0] == '-' ? 0 : 1;
    }
}

void CAnalogSetDlg::BuildAnalogRequest(BYTE* frame, int n, const BYTE* r)
{
    BuildAWHeader(frame);
    frame[7] = BYTE('0' + n);
    frame[8] = BYTE('0' + r[1]);
    frame[9] = BYTE('0' + (r[2] >> 4));
    frame[10] = BYTE('0' + (r[2] & 0x0F));
    frame[11] = r[3] == kSignNegative ? '-' : '+';
    frame[12] = BYTE('0' + (r[4] >> 4));
    frame[13] = BYTE('0' + (r[4] & 0x0F));
    AppendChecksum(frame, kAwRequestLength);
}

void CAnalogSetDlg::BuildFbdAnalogRequest(BYTE* frame, int n, const CFBDProgram& program)
{
    ::BuildFbdAnalogRequest(*this, frame, n, program);
}

// An FBD station's controller takes all eight channels whatever their
// values; the first failed exchange ends the sending.
void CAnalogSetDlg::SendFbdChannels()
{
    SendFbdAnalogChannels(*this, *m_pFbdProgram);
}

// Channels at gain 10 and offset +0 are the controller's defaults and are
// not sent; the first failed exchange ends the sending.
void CAnalogSetDlg::SendChannels()
{
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int count = ChannelCount(m_pProgram->m_strFirmware);
    for (int n = 1; n <= count; ++n) {
        const BYTE* r = m_pProgram->m_AnalogInCal + 1 + kRecordBytes * (n - 1);
        if (r[1] == 0x00 && r[2] == 0x10 && r[3] == 0x00 && r[4] == 0x00)
            continue;
        BuildAnalogRequest(frame, n, r);
        if (SendCommand(*m_pProgram, frame, CMD_AW, reply) == EXCHANGE_FAILED)
            return;
    }
}

// A gain box without a number keeps the dialog open and stores nothing,
// rather than storing and sending the values left from before.
void CAnalogSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_bLadderStation) {
        StoreInTable();
        if (m_pProgram->m_bLinked)
            SendChannels();
    } else {
        StoreInFbd();
        if (m_pFbdProgram->m_bLinked)
            SendFbdChannels();
    }
    EndDialog(IDOK);
}

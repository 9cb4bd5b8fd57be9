// Opening a block dialog: the kind's opener fills it from the element and
// the program, runs it and after OK writes the answers back (each beside its
// dialog, <Dialog>_Edit.cpp).
#include "fbd_dialogs/FbdBlockEditors.h"

#include "fbd/EElemType.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/CCommentDlg.h"

namespace {

using namespace blockedit;

// Finds the dialog for an FBD element by its type and runs it. EditElement packs the request into
// an EditContext, searches kOpeners for the element's type and hands back the opener's result
// unchanged. A request without program or element, or a type with no row, gives -1 and opens
// nothing. InstallFbdBlockDialogs registers the single editor object through which these calls
// arrive.
struct KindOpener {
    int type;
    int (*open)(EditContext&);
};

// A new element kind needs a row here before it can be edited. Many kinds share OpenOperand or
// OpenLogic, so a change to either reaches all of their rows.
const KindOpener kOpeners[] = {
    {ELEM_INPUT, OpenOperand},
    {ELEM_AINPUT, OpenAinput},
    {ELEM_HSINPUT, OpenHsInput},
    {ELEM_OUTPUT, OpenOperand},
    {ELEM_XINPUT, OpenOperand},
    {ELEM_YOUTPUT, OpenOperand},
    {ELEM_MARKER, OpenMarker},
    {ELEM_NMARKER, OpenOperand},
    {ELEM_HMI, OpenHmi},
    {ELEM_PWM, OpenPwm},
    {ELEM_SHIFT, OpenShift},
    {ELEM_LINK, OpenLink},
    {ELEM_HIGH, OpenHigh},
    {ELEM_LOW, OpenLow},
    {ELEM_PULSE, OpenLogic},
    {ELEM_RS, OpenLogic},
    {ELEM_DIF, OpenLogic},
    {ELEM_DDIF, OpenLogic},
    {ELEM_TIMER, OpenTimer},
    {ELEM_COUNTER, OpenCounter},
    {ELEM_RTC, OpenRtc},
    {ELEM_ANALOG_COMPARE, OpenCompare},
    {ELEM_AND, OpenLogic},
    {ELEM_AND_EDGE, OpenLogic},
    {ELEM_NAND, OpenLogic},
    {ELEM_NAND_EDGE, OpenLogic},
    {ELEM_OR, OpenLogic},
    {ELEM_NOR, OpenLogic},
    {ELEM_XOR, OpenLogic},
    {ELEM_NOT, OpenLogic},
    {ELEM_ZINPUT, OpenOperand},
    {ELEM_VINPUT, OpenV},
    {ELEM_AT, OpenOperand},
    {ELEM_AQ, OpenAq},
    {ELEM_DR, OpenDr},
    {ELEM_AS, OpenAs},
    {ELEM_MD, OpenMd},
    {ELEM_PID, OpenPid},
    {ELEM_MX, OpenMx},
    {ELEM_AR, OpenRamp},
    {ELEM_MU, OpenMu},
    {ELEM_BL, OpenBL},
    {ELEM_FILTER, OpenFilter},
    {ELEM_JINPUT, OpenOperand},
    {ELEM_KOUTPUT, OpenOperand},
    {ELEM_NAINPUT, OpenOperand},
    {ELEM_NAQ, OpenNaq},
    {ELEM_LG, OpenLg},
};

// Has static lifetime because SetFBDElementEditors receives its address.
FbdBlockEditors g_fbdBlockEditors;

} // namespace

int FbdBlockEditors::EditElement(CWnd* parent, FbdElementEditRequest& request)
{
    if (!request.program || !request.element)
        return -1;
    // Cleared before the opener runs, so that a TRUE left from an earlier edit is not reported
    // again.
    request.hmiNamesChanged = FALSE;
    EditContext c{parent, *request.program, *request.element, request.hmiNamesChanged};
    for (const KindOpener& k : kOpeners)
        if (k.type == request.element->m_nType)
            return k.open(c);
    return -1;
}

int FbdBlockEditors::EditComment(CWnd* parent, CString& text, CPoint screenPoint)
{
    CCommentDlg d(parent);
    d.SetPosition(screenPoint);
    d.m_strText = text;
    const int result = d.DoModal();
    // The caller's text is replaced after OK only, so a Cancel keeps the old comment.
    if (result == IDOK)
        text = d.m_strText;
    return result;
}

void InstallFbdBlockDialogs()
{
    SetFBDElementEditors(&g_fbdBlockEditors);
}

// The plain coil pages: the output type radios bound to the page's output
// type, and the number lists of each coil kind.
#include "ladder_editor/CCoilPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder_editor/ContactKinds.h"
#include "link/OperandKind.h"
#include "platform/CDataExchange.h"
#include "resource.h"

// Ties one output type to four radio buttons for the coil kinds that have no parameter table.
// Clicks, the data exchange and the page's m_nOutputType stay in step through one table of button
// ids, whose index is the type itself. The concrete pages add only a template, a kind and a count
// of numbers, and for M and N that count comes from the program's model.
BEGIN_MESSAGE_MAP(CCoilPage, CInstructionPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, OnOutputType)
END_MESSAGE_MAP()

CCoilPage::CCoilPage(UINT nIDTemplate, int kind, int largest) : CInstructionPage(nIDTemplate, kind, largest)
{
}

namespace {
// The radios in their tab order, which is the output type's order.
const int kOutputRadios[] = {IDC_OUTPUT_NORMAL, IDC_OUTPUT_SET, IDC_OUTPUT_RESET, IDC_OUTPUT_PULSE};
}

// The base exchange runs first in both directions, then the radios are read or set by hand.
void CCoilPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        // With no radio checked the type stays -1, which PrefixOfOutputType answers by keeping the
        // coil's earlier prefix.
        m_nOutputType = -1;
        for (int type = 0; type < 4; ++type)
            if (IsDlgButtonChecked(kOutputRadios[type]))
                m_nOutputType = type;
        return;
    }
    for (int type = 0; type < 4; ++type)
        CheckDlgButton(kOutputRadios[type], type == m_nOutputType);
}

std::vector<int> CCoilPage::LockedControls() const
{
    return {IDC_OUTPUT_NORMAL, IDC_OUTPUT_SET, IDC_OUTPUT_RESET, IDC_OUTPUT_PULSE};
}

void CCoilPage::OnOutputType(UINT id)
{
    // The message range covers every id between the first and last radio, so an id missing from
    // the table leaves the type unchanged.
    for (int type = 0; type < 4; ++type)
        if (kOutputRadios[type] == int(id))
            m_nOutputType = type;
}

int MarkerCoilCount(const CLadderProgram* program)
{
    // Without a program the wide count applies.
    return program && program->IsNarrowModel() ? 0x3F : 0x7F;
}

// The last argument is a count, not an index: 8 gives the zero-based numbers 0 to 7, shown to the
// host as coils 1 to 8.
CQCoilPage::CQCoilPage() : CCoilPage(IDD_Q_PAGE, OPKIND_Q, 8) {}
CYCoilPage::CYCoilPage() : CCoilPage(IDD_Y_PAGE, OPKIND_Y, 12) {}
CKCoilPage::CKCoilPage() : CCoilPage(IDD_K_PAGE, OPKIND_K, 0x3F) {}
CMCoilPage::CMCoilPage(const CLadderProgram* program)
    : CCoilPage(IDD_M_PAGE, OPKIND_M, MarkerCoilCount(program)) {}
void CMCoilPage::SelectNumber(int n)
{
    // The base selection goes first because the text is looked up from m_nNumber.
    CCoilPage::SelectNumber(n);
    SetDlgItemText(IDC_M_MARKER_TEXT, MarkerDescription(m_nNumber));
}

CNCoilPage::CNCoilPage(const CLadderProgram* program)
    : CCoilPage(IDD_N_PAGE, OPKIND_N, MarkerCoilCount(program)) {}

// The plain coil pages: the output type radios bound to the page's output
// type, and the number lists of each coil kind.
#include "ladder_editor/CCoilPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "link/OperandKind.h"
#include "platform/CDataExchange.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CCoilPage, CInstructionPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, OnOutputType)
END_MESSAGE_MAP()

CCoilPage::CCoilPage(UINT nIDTemplate, int kind, int largest) : CInstructionPage(nIDTemplate, kind, largest)
{
}

void CCoilPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_OUTPUT_NORMAL, m_nOutputType);
}

std::vector<int> CCoilPage::LockedControls() const
{
    return {IDC_OUTPUT_NORMAL, IDC_OUTPUT_SET, IDC_OUTPUT_RESET, IDC_OUTPUT_PULSE};
}

void CCoilPage::OnOutputType(UINT id)
{
    switch (id) {
    case IDC_OUTPUT_NORMAL: m_nOutputType = OUTPUT_NORMAL; break;
    case IDC_OUTPUT_SET: m_nOutputType = OUTPUT_SET; break;
    case IDC_OUTPUT_RESET: m_nOutputType = OUTPUT_RESET; break;
    case IDC_OUTPUT_PULSE: m_nOutputType = OUTPUT_PULSE; break;
    default: break;
    }
}

int MarkerCoilCount(const CLadderProgram* program)
{
    return program && program->IsNarrowModel() ? 0x3F : 0x7F;
}

CQCoilPage::CQCoilPage() : CCoilPage(IDD_Q_PAGE, OPKIND_Q, 8) {}
CYCoilPage::CYCoilPage() : CCoilPage(IDD_Y_PAGE, OPKIND_Y, 12) {}
CKCoilPage::CKCoilPage() : CCoilPage(IDD_K_PAGE, OPKIND_K, 0x3F) {}
CMCoilPage::CMCoilPage(const CLadderProgram* program)
    : CCoilPage(IDD_M_PAGE, OPKIND_M, MarkerCoilCount(program)) {}
CNCoilPage::CNCoilPage(const CLadderProgram* program)
    : CCoilPage(IDD_N_PAGE, OPKIND_N, MarkerCoilCount(program)) {}

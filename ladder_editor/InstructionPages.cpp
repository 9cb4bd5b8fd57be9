// The factory of the editor's pages. The number page stands in for the kinds
// whose own page is still to come: it edits the number and the symbol.
#include "ladder_editor/InstructionPages.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderCoilCells.h"
#include "ladder_editor/CARPageDlg.h"
#include "ladder_editor/CArithPageDlg.h"
#include "ladder_editor/CCoilPageDlg.h"
#include "ladder_editor/CFPageDlg.h"
#include "ladder_editor/CGPageDlg.h"
#include "ladder_editor/CHMIPageDlg.h"
#include "ladder_editor/CLGPageDlg.h"
#include "ladder_editor/CMUPageDlg.h"
#include "ladder_editor/CCounterPageDlg.h"
#include "ladder_editor/CDRPageDlg.h"
#include "ladder_editor/CHMIPageDlg.h"
#include "ladder_editor/CLinkPageDlg.h"
#include "ladder_editor/CMXPageDlg.h"
#include "ladder_editor/CPIDPageDlg.h"
#include "ladder_editor/CPWMPageDlg.h"
#include "ladder_editor/CRTCPageDlg.h"
#include "ladder_editor/CShiftPageDlg.h"
#include "ladder_editor/CTimerPageDlg.h"
#include "link/OperandKind.h"
#include "resource.h"

namespace {

// Chooses the dialog page for an operand kind and hands its ownership to the caller. A kind with a
// page class of its own is settled by the switch; the rest fall through to a plain number page,
// whose upper limit comes from the size of the kind's record table. A kind that yields no limit
// yields no page either, so callers must be ready for null.
class CNumberPage : public CInstructionPage {
public:
    CNumberPage(int kind, int largest) : CInstructionPage(IDD_NUMBER_PAGE, kind, largest) {}

protected:
    BOOL OnInitDialog() override
    {
        CInstructionPage::OnInitDialog();
        // The base class runs first; the letters are the one thing this page adds to it, and they
        // depend on the kind given at construction.
        SetDlgItemText(IDC_PAGE_LETTERS, OperandKindLetters(Kind()));
        return TRUE;
    }
};

// The numbers a block kind's page offers.
int BlockPageLargest(int kind)
{
    static const struct { int kind; int largest; } kLargest[] = {
        {OPKIND_T, 0x1F}, {OPKIND_C, 0x1F}, {OPKIND_R, 0x1F}, {OPKIND_G, 0x1F}, {OPKIND_F, 0x1F},
        {OPKIND_AS, 0x1F}, {OPKIND_MD, 0x1F}, {OPKIND_PI, 0x0F}, {OPKIND_MX, 0x0F}, {OPKIND_AR, 0x0F},
        {OPKIND_DR, 0xF0}, {OPKIND_S, 1},
    };
    for (const auto& entry : kLargest)
        if (entry.kind == kind)
            return entry.largest;
    // A kind without a fixed limit may use as many numbers as its table has records. A negative
    // table index means the kind has no table, and the 0 returned for it becomes a null page in
    // the factory.
    const int table = BlockTableOfKind(kind);
    return table < 0 ? 0 : CLadderProgram::BlockRecordCount(EBlockTable(table));
}

} // namespace

std::unique_ptr<CInstructionPage> CreateInstructionPage(int kind, const CLadderProgram* program)
{
    // A case here takes precedence over the number page, so adding one is enough to move a kind to
    // its own page. Only the M and N pages are given the program.
    switch (kind) {
    case OPKIND_Q: return std::make_unique<CQCoilPage>();
    case OPKIND_Y: return std::make_unique<CYCoilPage>();
    case OPKIND_M: return std::make_unique<CMCoilPage>(program);
    case OPKIND_N: return std::make_unique<CNCoilPage>(program);
    case OPKIND_K: return std::make_unique<CKCoilPage>();
    case OPKIND_S: return std::make_unique<CShiftPage>();
    case OPKIND_H: return std::make_unique<CHMIPage>();
    case OPKIND_MX: return std::make_unique<CMXPage>();
    case OPKIND_PI: return std::make_unique<CPIDPage>();
    case OPKIND_T: return std::make_unique<CTimerPage>();
    case OPKIND_AS: return std::make_unique<CASPage>();
    case OPKIND_MD: return std::make_unique<CMDPage>();
    case OPKIND_AR: return std::make_unique<CARPage>();
    case OPKIND_LG: return std::make_unique<CLGPage>();
    case OPKIND_G: return std::make_unique<CAnalogComparePage>();
    case OPKIND_F: return std::make_unique<CFilterPage>();
    case OPKIND_MU: return std::make_unique<CMUPage>();
    case OPKIND_C: return std::make_unique<CCounterPage>();
    case OPKIND_DR: return std::make_unique<CDRPage>();
    case OPKIND_L: return std::make_unique<CLinkPage>();
    case OPKIND_R: return std::make_unique<CRTCPage>();
    case OPKIND_P: return std::make_unique<CPWMPage>();
    default: break;
    }
    // The limit is tested before construction, so a number page is not built with an empty range.
    const int largest = BlockPageLargest(kind);
    return largest > 0 ? std::make_unique<CNumberPage>(kind, largest) : nullptr;
}

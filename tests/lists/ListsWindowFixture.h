// A new project's ladder station with the Edit menu's find, replace and
// symbol windows reached through their commands, and the boxes they show
// answered by script.
#pragma once

#include "tests/app/LadderWindowFixture.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "lists/CLadderFindDlg.h"
#include "lists/CLadderReplaceDlg.h"
#include "lists/CLadderSymbolDlg.h"
#include "platform/GuiInput.h"
#include "tests/ladder_model/LadderFixture.h"

#include <string>

class ListsWindowFixture : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenLadderStation();
        program->m_nModelCode |= 0x24;
    }

    CLadderFindDlg* OpenFind()
    {
        Command(ID_EDIT_FIND);
        auto* dlg = dynamic_cast<CLadderFindDlg*>(ladderFrame->m_pFindDlg.get());
        EXPECT_TRUE(dlg && dlg->IsWindowVisible());
        return dlg;
    }

    CLadderReplaceDlg* OpenReplace(const char* find, const char* replacement, int directionId)
    {
        Command(ID_EDIT_REPLACE);
        auto* dlg = dynamic_cast<CLadderReplaceDlg*>(ladderFrame->m_pReplaceDlg.get());
        EXPECT_TRUE(dlg && dlg->IsWindowVisible());
        if (dlg) {
            dlg->SetDlgItemText(IDC_REPLACE_FIND, find);
            dlg->SetDlgItemText(IDC_REPLACE_NEW, replacement);
            Click(dlg, directionId);
        }
        return dlg;
    }

    // A click on a control of a window, as the user makes it.
    void Click(CWnd* dlg, int id)
    {
        CWnd* control = dlg->GetDlgItem(id);
        ASSERT_NE(nullptr, control) << id;
        SimulateMouse(control, WM_LBUTTONDOWN, CPoint(4, 4));
        SimulateMouse(control, WM_LBUTTONUP, CPoint(4, 4));
    }

    CLadderSymbolDlg* SymbolWindow() { return dynamic_cast<CLadderSymbolDlg*>(view->m_pSymbolDlg.get()); }

    // The next error box, its text kept.
    void ExpectBox(ModalScript& script, CString* text = nullptr)
    {
        script.Dialog(IDD_ERROR, IDOK, [text](CDialog& d) {
            if (text)
                *text = static_cast<CErrorDlg&>(d).m_strText;
        });
    }
    // The next yes/no question answered, its text kept.
    void Answer(ModalScript& script, bool yes, CString* text = nullptr)
    {
        script.Dialog(IDD_MSG_YESNO, yes ? IDOK : IDCANCEL, [text](CDialog& d) {
            if (text)
                *text = static_cast<CMsgYesNoDlg&>(d).m_strText;
        });
    }

    // Stray boxes fail the test instead of waiting for an answer.
    ModalScript m_unexpectedBoxes;

    std::pair<int, int> Cursor() const
    {
        int column = -1, row = -1;
        view->FindSelectedCell(column, row);
        return {row, column};
    }

    std::string Cell(int line, int cell) const
    {
        return std::string(program->m_LadderText + line * program->m_nLineWidth + 4 * cell, 4);
    }
    std::string Coil(int line) const { return Cell(line, program->CellsPerLine() - 1); }
    void Put(int line, int cell, const char* four) { ladder_fixture::PutCell(*program, line, cell, four); }
    void PutCoil(int line, const char* four) { ladder_fixture::PutCoil(*program, line, four); }
};

// The ladder frame's modeless replace window: replaces one contact or coil
// name by another from the view's cursor cell, one occurrence at a time
// with a question each, or all of them after one question. Names that may
// not stand in a cell are refused there, and a function coil is never
// written twice.
#pragma once

#include "lists/CLadderSearchDlg.h"
#include "lists/LadderSearch.h"

class CLadderProgram;

class CLadderReplaceDlg : public CLadderSearchDlg {
public:
    CLadderReplaceDlg();

    void ForgetStation() override { m_nHitPos = -1; }

    int m_nDirection = SEARCH_DOWN;
    CString m_strFind;
    CString m_strNew;
    // The text offset of the current hit's letter position, -1 for none.
    int m_nHitPos = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnReplaceAll();
    DECLARE_MESSAGE_MAP()

private:
    // What one replacement did.
    enum EWrite { WRITE_DONE, WRITE_SKIPPED, WRITE_STOP };

    // The program of the view, unless it runs (its scan reads the text).
    CLadderProgram* EditableProgram() const;
    // Checks both names into m_find and m_new; FALSE after the error box.
    BOOL PrepareNames(const CLadderProgram& program);
    // Checks the names and finds the first occurrence, or says why not;
    // null when there is nothing to replace.
    CLadderProgram* BeginReplacing();
    BOOL AskToReplace();
    BOOL FindForReplace(int direction, LadderHit& hit);
    // Moves the cursor one cell on in the search direction; FALSE (and no
    // move) when that leaves the grid.
    BOOL StepCursor(int direction);
    EWrite WriteReplacement(CLadderProgram& program, int direction);
    BOOL AskRefusal();
    BOOL CoilExists(const CLadderProgram& program, int width) const;
    void FinishChange();

    CString m_find;  // the normalised names of the current operation
    CString m_new;
};

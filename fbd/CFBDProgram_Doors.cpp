// The doors of the edits a user makes besides placing and deleting: wiring,
// a block's parameters, a comment box, a paste. Each ends in one undo step and the
// modified mark.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"

void CFBDProgram::CommitEdit()
{
    // A step per panel edit would leave states the user never had between
    // the steps of one building (a wire moved before its block came).
    if (m_bPanelMode)
        m_bPanelEdited = 1;
    else
        PushUndo();
    if (m_onModified)
        m_onModified();
    TellBodyChanged();
}

void CFBDProgram::EndPanelEdits()
{
    if (!m_bPanelEdited)
        return;
    m_bPanelEdited = 0;
    PushUndo();
}

void CFBDProgram::TellBodyChanged() const
{
    if (m_onBodyChanged)
        m_onBodyChanged();
}

// A refused connection is still one undo step, as the wire tool has always
// recorded the attempt.
void CFBDProgram::WirePins(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_PinList.GetCount() || b >= m_PinList.GetCount())
        return;
    Connect(CItemPin(m_PinList.GetAt(a)), CItemPin(m_PinList.GetAt(b)), 0);
    CommitEdit();
}

BOOL CFBDProgram::EditParameters(int index, const ParameterAsk& ask)
{
    if (!ask || index < 0 || index >= m_ItemList.GetCount())
        return FALSE;
    BOOL hmiNamesChanged = FALSE;
    if (ask(*m_ItemList.GetAt(index), FALSE, hmiNamesChanged) != IDOK)
        return FALSE;
    // The dialog reworked the pins of a new mode; the screens may name
    // values the block no longer has.
    if (hmiNamesChanged)
        PurgeAllHmiReferences();
    CommitEdit();
    return TRUE;
}

void CFBDProgram::AddComment(const CCommentBox& box)
{
    m_CommentList.Add(box);
    CommitEdit();
}

// The same text again is no change: no undo step, no modified mark.
BOOL CFBDProgram::SetCommentText(int index, const CString& text)
{
    if (index < 0 || index >= m_CommentList.GetCount() || m_CommentList.GetAt(index).m_strText == text)
        return FALSE;
    m_CommentList.GetAt(index).m_strText = text;
    CommitEdit();
    return TRUE;
}

int CFBDProgram::Paste(CFbdPasteSource& source, CPoint shift, bool mergeGlyphs, FbdSelection& pasted)
{
    pasted.Clear();
    const int result = source.PasteInto(*this, shift, mergeGlyphs, pasted);
    if (!pasted.items.empty() || !pasted.comments.empty() || !pasted.wires.empty())
        CommitEdit();
    return result;
}

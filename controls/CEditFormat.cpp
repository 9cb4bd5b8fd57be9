// The base handling of the validating edits: every text that reaches the
// control by pasting or setting is brought to the active format's valid form;
// cut and clear delete through the class's Delete key, so a format's Delete
// rule may refuse them.
#include "controls/CEditFormat.h"

#include "platform/Types.h"

void CValidEditModel::SetFormat(CEditFormat* pFormat, const EditMessageMap& map)
{
    m_pFormat = pFormat;
    m_map = map;
}

CString CValidEditModel::GetValidText() const
{
    return m_pFormat ? m_pFormat->GetValidText() : GetWindowText();
}

void CValidEditModel::Redraw()
{
    if (!Host().HasWindow())
        return;
    Host().EnterModel();
    CString valid = GetValidText();
    if (valid != GetWindowText())
        SendSetText(valid);
    Host().LeaveModel();
}

long CValidEditModel::BasePaste()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    DefPaste();
    CString valid = GetValidText();
    if (valid != GetWindowText()) {
        SendSetText(valid);
        SetSel(start, end);
    }
    return 0;
}

long CValidEditModel::OnKeyDownMsg(unsigned vk)
{
    if (m_map.keyDownToFormat && m_pFormat)
        m_pFormat->OnKeyDown(vk);
    else
        DefKeyDown(vk);
    return 0;
}

long CValidEditModel::OnCharMsg(unsigned c)
{
    if (m_map.charToFormat && m_pFormat)
        m_pFormat->OnChar(c);
    else
        DefChar(c);
    return 0;
}

long CValidEditModel::OnSetTextMsg(const CString& text)
{
    const long result = DefSetText(text);
    if (!m_map.filterSetText)
        return result;
    // The nested set passes through here again and then matches.
    CString valid = GetValidText();
    if (valid != text)
        SendSetText(valid);
    return result;
}

long CValidEditModel::OnPasteMsg()
{
    if (m_map.pasteToFormat && m_pFormat)
        return m_pFormat->OnPaste();
    return BasePaste();
}

long CValidEditModel::OnCutMsg()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end > start) {
        SendCopy();
        SendKeyDown(VK_DELETE);
    }
    return 0;
}

long CValidEditModel::OnClearMsg()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end > start)
        SendKeyDown(VK_DELETE);
    return 0;
}

long CValidEditModel::OnKillFocusMsg()
{
    if (m_map.killFocusToFormat && m_pFormat)
        m_pFormat->OnKillFocus();
    return 0;
}

// ---- format base ----

void CEditFormat::OnKeyDown(unsigned vk)
{
    m_pOwner->DefKeyDown(vk);
}

long CEditFormat::OnPaste()
{
    return m_pOwner->BasePaste();
}

void CEditFormat::RedrawOwner()
{
    if (m_pOwner)
        m_pOwner->Redraw();
}

void CEditFormat::ReplaceRange(int nStart, int nEnd, unsigned c)
{
    const char text[2] = { char(c), 0 };
    m_pOwner->SetSel(nStart, nEnd);
    m_pOwner->ReplaceSel(text);
}

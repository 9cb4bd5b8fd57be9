// Copy on first write; see SharedTexts.h.
#include "link/SharedTexts.h"

// Reads the shared texts without allocating, an unset list reading as empty, and makes a private
// copy before a write while others share them.
const std::vector<CString>& CSharedTexts::Items() const
{
    static const std::vector<CString> none;
    return m_texts ? *m_texts : none;
}

std::vector<CString>& CSharedTexts::Edit()
{
    if (!m_texts)
        m_texts = std::make_shared<std::vector<CString>>();
    else if (m_texts.use_count() > 1)
        m_texts = std::make_shared<std::vector<CString>>(*m_texts);
    return *m_texts;
}

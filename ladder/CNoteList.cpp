// One sorted comment list and its archive form; see CNoteList.h.
#include "ladder/CNoteList.h"

#include "platform/CArchive.h"
#include "platform/CodePage.h"

// Walks the ascending list once. An equal number is replaced, and the first larger one marks the
// insertion point: 5 goes before 7 in a list of 2 and 7. That keeps numbers unique and sorted.
int CNoteList::SetNote(int number, const CString& text)
{
    if (text.IsEmpty()) {
        RemoveNote(number);
        return 0;
    }
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if (it->m_nNumber == number) {
            it->m_strText = text;
            return 1;
        }
        if (it->m_nNumber > number) {
            // Inserting invalidates the iterator, so the loop must end here.
            m_Entries.insert(it, CNoteEntry{number, text});
            return 1;
        }
    }
    m_Entries.push_back(CNoteEntry{number, text});
    return 1;
}

void CNoteList::RemoveNote(int number)
{
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if (it->m_nNumber == number) {
            m_Entries.erase(it);
            return;
        }
    }
}

CString CNoteList::GetNote(int number) const
{
    for (const CNoteEntry& entry : m_Entries) {
        if (entry.m_nNumber == number)
            return entry.m_strText;
    }
    return CString();
}

void CNoteList::Store(CArchive& ar) const
{
    // Load reads these fields in the same order, so both must change together.
    ar << int(m_Entries.size()) << m_nType;
    for (const CNoteEntry& entry : m_Entries) {
        ar << entry.m_nNumber << entry.m_strText.GetLength();
        ar.Write(entry.m_strText.GetString(), UINT(entry.m_strText.GetLength()));
    }
}

namespace {

// At most NOTE_TEXT_MAX bytes, never ending inside a two-byte character.
CString CutNoteText(const std::string& bytes)
{
    return CutToWholeChars(CString(bytes), NOTE_TEXT_MAX);
}

} // namespace

BOOL CNoteList::Load(CArchive& ar)
{
    int count = 0;
    int type = 0;
    ar >> count >> type;
    // The count is checked before the kind is replaced, so a bad header leaves the list unchanged.
    if (ar.IsFailed() || count < 0 || count > NOTE_ENTRY_LIMIT)
        return FALSE;
    m_nType = type;
    for (int i = 0; i < count; ++i) {
        int number = 0;
        int length = 0;
        ar >> number >> length;
        if (ar.IsFailed() || length < 0 || length > NOTE_STORED_TEXT_LIMIT)
            return FALSE;
        // The full stored length is read even when the text will be cut, so the archive stands at
        // the next entry.
        std::string bytes(size_t(length), '\0');
        if (length && ar.Read(bytes.data(), UINT(length)) != UINT(length))
            return FALSE;
        // Going through SetNote restores the order, lets the last of duplicate numbers win and
        // drops empty texts.
        SetNote(number, CutNoteText(bytes));
    }
    return TRUE;
}

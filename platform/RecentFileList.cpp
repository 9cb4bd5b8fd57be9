// The recent-file list: a fixed number of places, filled from the head and
// kept without gaps, stored through the settings store.
#include "platform/RecentFileList.h"

#include "platform/CodePage.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

namespace {

// Keeps recent paths in a vector of fixed size, used places at the front and empty texts behind
// them. Add and Remove shift entries to keep that order, ReadList rebuilds it from the settings
// store, and WriteList saves it; changes stay in memory until then. GetDisplayName shortens an
// entry through AbbreviatePath. Paths are compared with their separators normalised, so "a\b" and
// "a/b" are one entry.
BOOL SamePath(const CString& a, const CString& b)
{
    return NormalizeSeparators(a) == NormalizeSeparators(b);
}

// The largest cut at or below count that leaves two-byte characters whole.
int CharacterBoundary(const CString& text, int count)
{
    // With count 3 and two two-byte characters, end goes to 2 and stops there, since the next step
    // would reach 4.
    int end = 0;
    while (end < text.GetLength()) {
        int next = end + (IsLeadByte(BYTE(text[end])) ? 2 : 1);
        if (next > count)
            break;
        end = next;
    }
    return end;
}

} // namespace

CRecentFileList::CRecentFileList(UINT firstCommandId, const char* section,
                                 const char* entryFormat, int size, int maxDisplayLength)
    : m_firstCommandId(firstCommandId), m_section(section), m_entryFormat(entryFormat),
      m_maxDisplayLength(maxDisplayLength), m_entries(size > 0 ? size_t(size) : 0)
{
}

// The entry name with the 1-based place number in place of "%d"; the format
// is never handed to printf, so a stray conversion in it is harmless.
CString CRecentFileList::EntryName(int index) const
{
    CString number;
    number.Format("%d", index + 1);
    CString name(m_entryFormat);
    name.Replace("%d", number);
    return name;
}

void CRecentFileList::Add(const CString& path)
{
    if (path.IsEmpty() || m_entries.empty())
        return;
    int last = GetSize() - 1;
    // A path not yet listed takes the last place, so one shift serves both cases: from a, b, c,
    // adding c gives c, a, b and adding d gives d, a, b.
    int found = last;
    for (int i = 0; i < GetSize(); ++i) {
        if (SamePath(m_entries[size_t(i)], path)) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i)
        m_entries[size_t(i)] = m_entries[size_t(i - 1)];
    m_entries[0] = path;
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_entries.erase(m_entries.begin() + index);
    // An empty place at the end keeps the capacity, which is the vector's size.
    m_entries.push_back(CString());
}

int CRecentFileList::GetCount() const
{
    int count = 0;
    for (const CString& entry : m_entries)
        count += entry.IsEmpty() ? 0 : 1;
    return count;
}

CString CRecentFileList::operator[](int index) const
{
    if (index < 0 || index >= GetSize())
        return CString();
    return m_entries[size_t(index)];
}

void CRecentFileList::ReadList()
{
    size_t filled = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CString path = GetProfileString(m_section, EntryName(i), "");
        // Gaps in the stored entries close up here; filled never passes i.
        if (!path.IsEmpty())
            m_entries[filled++] = path;
    }
    for (size_t i = filled; i < m_entries.size(); ++i)
        m_entries[i].Empty();
}

BOOL CRecentFileList::WriteList() const
{
    BOOL ok = TRUE;
    for (int i = 0; i < GetSize(); ++i) {
        const CString& path = m_entries[size_t(i)];
        // Unused places are deleted from the store, or an entry removed here would return with the
        // next ReadList. The call stands before "&& ok" so that the remaining places are still
        // written after a failure.
        if (path.IsEmpty())
            ok = DeleteProfileEntry(m_section, EntryName(i)) && ok;
        else
            ok = WriteProfileString(m_section, EntryName(i), path) && ok;
    }
    return ok;
}

BOOL CRecentFileList::GetDisplayName(CString& name, int index, const CString& currentDir,
                                     BOOL atLeastName) const
{
    CString path = (*this)[index];
    if (path.IsEmpty())
        return FALSE;
    CString dir = NormalizeSeparators(currentDir);
    dir.TrimRight('/');
    if (!dir.IsEmpty() && NormalizeSeparators(PathDirectory(path)) == dir)
        name = PathFileName(path);
    else
        name = AbbreviatePath(path, m_maxDisplayLength, atLeastName, AnyTooLong());
    return TRUE;
}

BOOL CRecentFileList::AnyTooLong() const
{
    for (const CString& entry : m_entries)
        if (entry.GetLength() > m_maxDisplayLength)
            return TRUE;
    return FALSE;
}

CString AbbreviatePath(const CString& path, int maxLength, BOOL atLeastName, BOOL bAlways)
{
    if (!bAlways && path.GetLength() <= maxLength)
        return path;
    // The root is the first component with its separators: "/home/", "C:\".
    int rootEnd = FindSeparator(path, 0);
    // An absolute path starts with a separator, so its root runs to the second one.
    if (rootEnd == 0)
        rootEnd = FindSeparator(path, 1);
    if (rootEnd >= 0) {
        CString prefix = path.Left(rootEnd + 1) + "...";
        // The longest tail is tried first. "/home/user/docs/a.txt" (21 bytes) at maxLength 20
        // gives "/home/.../docs/a.txt", and at 15 "/home/.../a.txt".
        for (int s = FindSeparator(path, rootEnd + 1); s >= 0; s = FindSeparator(path, s + 1)) {
            CString candidate = prefix + path.Mid(s);
            if (candidate.GetLength() <= maxLength)
                return candidate;
        }
    }
    // A path that fits but has no middle directory to leave out comes here when bAlways is set.
    if (path.GetLength() <= maxLength)
        return path;
    CString name = PathFileName(path);
    if (atLeastName || name.GetLength() <= maxLength)
        return name;
    return name.Left(CharacterBoundary(name, maxLength));
}

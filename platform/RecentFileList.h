// The most-recently-used file list kept in the settings store under a
// section (normally "Recent File List") with entries "File1".."FileN".
// Menus are filled by the windowing layer from GetSize/GetDisplayName; the
// commands of the entries are firstCommandId + index.
#pragma once

#include "platform/CString.h"

#include <vector>

class CRecentFileList {
public:
    CRecentFileList(UINT firstCommandId, const char* section, const char* entryFormat,
                    int size, int maxDisplayLength = 30);

    // Puts the path at the head; an equal path already listed moves there,
    // and when the list is full the last entry falls off.
    void Add(const CString& path);
    void Remove(int index);
    // The capacity; unused places read as empty texts.
    int GetSize() const { return int(m_entries.size()); }
    // The number of places in use.
    int GetCount() const;
    CString operator[](int index) const;
    UINT GetFirstCommandId() const { return m_firstCommandId; }

    void ReadList();
    BOOL WriteList() const;

    // The entry as a menu shows it: the file name alone when it lies in
    // currentDir, otherwise the path shortened to the display length with
    // "..." in place of middle directories. When any entry is too long to
    // show whole, every entry with a middle directory is shown so, in one
    // style down the menu. FALSE for an unused place.
    BOOL GetDisplayName(CString& name, int index, const CString& currentDir = CString(),
                        BOOL atLeastName = TRUE) const;

private:
    CString EntryName(int index) const;
    BOOL AnyTooLong() const;

    UINT m_firstCommandId;
    CString m_section;
    CString m_entryFormat;
    int m_maxDisplayLength;
    std::vector<CString> m_entries;
};

// A path shortened to at most maxLength bytes: the root, "...", and as many
// trailing components as fit; the file name alone (cut if need be when
// atLeastName is FALSE) when even that is too long. bAlways shortens a path
// that would fit too, when it has a middle directory to leave out.
CString AbbreviatePath(const CString& path, int maxLength, BOOL atLeastName, BOOL bAlways = FALSE);

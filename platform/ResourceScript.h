// One resource set read from a script of our own text format (described in
// resources/README.md): symbolic ids, string tables, dialog, menu, accelerator
// and toolbar templates and picture entries. Texts become GBK on loading.
#pragma once

#include "platform/CString.h"
#include "platform/ResourceTypes.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A picture by id: one or more painters, each drawing one cell of the given
// size, laid out left to right (a toolbar strip has one cell per button).
struct PictureEntry {
    UINT id = 0;
    CSize cellSize;
    std::vector<std::string> painters;
    CPoint hotSpot; // cursors only

    CSize ImageSize() const { return CSize(cellSize.cx * int(painters.size()), cellSize.cy); }
};

class ResourceScript {
public:
    // Reads a whole script; FALSE with Error() ("line N: reason") on the first
    // fault, leaving the tables as far as they were read.
    BOOL Parse(const std::string& utf8Text);
    const std::string& Error() const { return m_error; }

    const CString* FindString(UINT id) const;
    const DialogTemplate* FindDialog(UINT id) const;
    const MenuTemplate* FindMenu(UINT id) const;
    const AcceleratorTable* FindAccelerators(UINT id) const;
    const ToolbarTemplate* FindToolbar(UINT id) const;
    const PictureEntry* FindBitmap(UINT id) const;
    const PictureEntry* FindCursor(UINT id) const;
    const PictureEntry* FindIcon(UINT id) const;
    // The numeric value of a symbolic id; FALSE when it is not defined.
    BOOL LookupSymbol(const std::string& name, UINT& value) const;
    // The ids of the string tables of another script read from the same id
    // definitions, found without parsing it: its names resolve through this
    // set's. FALSE when an entry's id is neither a number nor a name this
    // set knows; then only parsing that script can tell.
    BOOL ScanStringIds(const std::string& utf8Text, std::set<UINT>& ids) const;

    const std::map<UINT, CString>& Strings() const { return m_strings; }
    const std::map<UINT, DialogTemplate>& Dialogs() const { return m_dialogs; }
    const std::map<UINT, MenuTemplate>& Menus() const { return m_menus; }
    const std::map<UINT, AcceleratorTable>& Accelerators() const { return m_accelerators; }
    const std::map<UINT, ToolbarTemplate>& Toolbars() const { return m_toolbars; }
    const std::map<UINT, PictureEntry>& Bitmaps() const { return m_bitmaps; }
    const std::map<UINT, PictureEntry>& Cursors() const { return m_cursors; }
    const std::map<UINT, PictureEntry>& Icons() const { return m_icons; }

private:
    friend class ResourceScriptReader;

    std::string m_error;
    std::map<std::string, UINT, std::less<>> m_symbols;
    std::map<UINT, CString> m_strings;
    std::map<UINT, DialogTemplate> m_dialogs;
    std::map<UINT, MenuTemplate> m_menus;
    std::map<UINT, AcceleratorTable> m_accelerators;
    std::map<UINT, ToolbarTemplate> m_toolbars;
    std::map<UINT, PictureEntry> m_bitmaps;
    std::map<UINT, PictureEntry> m_cursors;
    std::map<UINT, PictureEntry> m_icons;
};

// Reader of the resource script format: lines of words, numbers and quoted
// texts, grouped into blocks closed by "end". Every fault names its line, so
// a broken script is reported instead of half-loaded silently.
#include "platform/ResourceScript.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>

namespace {

// A token's text points into the script, or for a quoted text into the
// reader's store of unescaped texts; both outlive the reading.
struct Token {
    // An unquoted run of characters is a Number when ParseNumber accepts all of it and a Word
    // otherwise. A quoted text is Text whatever it holds, so "12" in quotes is no number and "end"
    // in quotes closes no block.
    enum Kind { Word, Number, Text } kind = Word;
    std::string_view text;
    // Holds the number only when kind is Number; a failed parse may leave digits read from the
    // front of a word here.
    long value = 0;
};

struct Line {
    // The 1-based line in the script, for error messages. It differs from the index in the
    // reader's list, because blank and comment lines are counted but not stored.
    int number = 0;
    std::vector<Token> tokens;
};

struct NamedBit {
    const char* name;
    DWORD bit;
};

// Used for a dialog's "style" line and for the options after a control. The match is exact, so the
// words must be in lower case. "caption" is a style only in those places; as the first word of a
// dialog line it sets the title.
const NamedBit kStyleWords[] = {
    {"group", ResStyle::Group}, {"tabstop", ResStyle::TabStop},
    {"disabled", ResStyle::Disabled}, {"hidden", ResStyle::Hidden},
    {"border", ResStyle::Border}, {"sunken", ResStyle::Sunken},
    {"left", ResStyle::Left}, {"center", ResStyle::Center},
    {"right", ResStyle::Right}, {"defbutton", ResStyle::DefButton},
    {"readonly", ResStyle::ReadOnly}, {"multiline", ResStyle::Multiline},
    {"password", ResStyle::Password}, {"number", ResStyle::Number},
    {"autohscroll", ResStyle::AutoHScroll}, {"autovscroll", ResStyle::AutoVScroll},
    {"hscroll", ResStyle::HScroll}, {"vscroll", ResStyle::VScroll},
    {"wantreturn", ResStyle::WantReturn}, {"dropdown", ResStyle::DropDown},
    {"dropdownlist", ResStyle::DropDownList}, {"sort", ResStyle::Sort},
    {"notify", ResStyle::Notify}, {"smooth", ResStyle::Smooth},
    {"vertical", ResStyle::Vertical}, {"caption", ResStyle::Caption},
    {"sysmenu", ResStyle::SysMenu}, {"modalframe", ResStyle::ModalFrame},
    {"resizable", ResStyle::Resizable}, {"child", ResStyle::Child},
    {"centered", ResStyle::CenterOnParent}, {"noclosebox", ResStyle::NoCloseBox},
};

struct NamedKind {
    const char* name;
    ControlKind kind;
};

// The first word of a control line is looked up here alone, so "group" names a group box there and
// a style bit when it stands among the options.
const NamedKind kControlKinds[] = {
    {"static", ControlKind::Static}, {"edit", ControlKind::Edit},
    {"button", ControlKind::Button}, {"check", ControlKind::Check},
    {"radio", ControlKind::Radio}, {"group", ControlKind::GroupBox},
    {"combo", ControlKind::ComboBox}, {"listbox", ControlKind::ListBox},
    {"listview", ControlKind::ListView}, {"tree", ControlKind::Tree},
    {"tab", ControlKind::Tab}, {"spin", ControlKind::Spin}, {"ipaddress", ControlKind::IpAddress},
    {"slider", ControlKind::Slider}, {"progress", ControlKind::Progress},
    {"picture", ControlKind::Picture}, {"richedit", ControlKind::RichEdit},
    {"grid", ControlKind::Grid}, {"custom", ControlKind::Custom},
};

struct NamedKey {
    const char* name;
    UINT key;
};

// Only keys with names of their own are listed; KeyCode works out letters, digits and F1 to F24
// before it comes here. Upper and lower case must match, and Esc and Del are second names for
// Escape and Delete.
const NamedKey kKeyNames[] = {
    {"Back", VK_BACK}, {"Tab", VK_TAB}, {"Enter", VK_RETURN},
    {"Escape", VK_ESCAPE}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE},
    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"End", VK_END},
    {"Home", VK_HOME}, {"Left", VK_LEFT}, {"Up", VK_UP}, {"Right", VK_RIGHT},
    {"Down", VK_DOWN}, {"Insert", VK_INSERT}, {"Delete", VK_DELETE},
    {"Del", VK_DELETE},
};

// Only the words that may follow an item's text. Separator and popup are flags too, but the reader
// sets them from the first word of the line.
const NamedBit kMenuWords[] = {
    {"grayed", ResMenu::Grayed}, {"checked", ResMenu::Checked},
};

// A plain decimal without a leading zero (strtol would read one as octal)
// and short enough not to overflow: the common case, read without a copy.
bool ParseSmallDecimal(std::string_view word, long& value)
{
    // Nine digits give at most 999999999, which fits even a 32-bit long. A single "0" is accepted
    // here; "010" is left to strtol, which reads it as 8.
    if (word.empty() || word.size() > 9 || (word[0] == '0' && word.size() > 1))
        return false;
    long n = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    value = n;
    return true;
}

// TRUE only when the whole word is a number. value may be changed even on FALSE ("12ab" leaves 12
// in it), so callers must test the result before using it.
BOOL ParseNumber(std::string_view word, long& value)
{
    if (ParseSmallDecimal(word, value))
        return TRUE;
    // Only something starting like a number can be one: spares the copy
    // strtol needs for the many words that are names.
    const unsigned char first = word.empty() ? 0 : (unsigned char)word[0];
    if (!(std::isdigit(first) || std::isspace(first) || first == '-' || first == '+'))
        return FALSE;
    // A string_view has no terminating zero, and strtol would read on into the rest of the script
    // without this copy.
    const std::string terminated(word);
    char* end = nullptr;
    // Base 0 takes the prefix into account: "0x1F" is 31 and "-5" is -5. Characters left over make
    // the word a name, and a lone "-" fails as well because strtol then stops at its start.
    value = std::strtol(terminated.c_str(), &end, 0);
    return *end == '\0';
}

BOOL FindBit(const NamedBit* table, size_t count, std::string_view word, DWORD& bit)
{
    for (size_t i = 0; i < count; ++i) {
        if (word == table[i].name) {
            bit = table[i].bit;
            return TRUE;
        }
    }
    return FALSE;
}

// The virtual-key code of a key name: a letter or digit, F1..F24 or a named key.
BOOL KeyCode(std::string_view name, UINT& key)
{
    // A single character is settled first, so "F" is the letter key and only a longer name can be
    // a function key. Lower-case letters give the upper-case code: "s" and "S" are both 'S'.
    if (name.size() == 1 && std::isalnum((unsigned char)name[0])) {
        key = UINT(std::toupper((unsigned char)name[0]));
        return TRUE;
    }
    long n = 0;
    // The digits after the F go through ParseNumber: "F5" gives n = 5 and VK_F1 + 4. "F25" is out
    // of range and goes on to the named keys, where it is not found.
    if (name.size() > 1 && name[0] == 'F' && ParseNumber(name.substr(1), n) && n >= 1 && n <= 24) {
        key = VK_F1 + UINT(n - 1);
        return TRUE;
    }
    for (const NamedKey& k : kKeyNames) {
        if (name == k.name) {
            key = k.key;
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

// Turns script text into tables, one block at a time.
class ResourceScriptReader {
public:
    // Results go straight into the given script, which must outlive the reader. What was stored
    // before a fault stays there.
    explicit ResourceScriptReader(ResourceScript& script) : m_script(script) {}

    // Splits the whole text into tokens first, so a malformed text or escape on any line stops the
    // reading before a table is touched. The loop then hands each top-level line to its block
    // reader. A block reader moves m_pos on to its own "end" line, and the ++m_pos here steps past
    // it.
    BOOL Read(const std::string& text)
    {
        if (!Tokenize(text))
            return FALSE;
        for (m_pos = 0; m_pos < m_lines.size(); ++m_pos) {
            if (!ReadTopLevel(m_lines[m_pos]))
                return FALSE;
        }
        return TRUE;
    }

private:
    ResourceScript& m_script;
    // Complete once Tokenize is done and not changed afterwards; the block readers hold references
    // into it while m_pos moves on.
    std::vector<Line> m_lines;
    Line m_scratch;
    std::deque<std::string> m_quoted; // stable addresses for the tokens' views
    // The line being read, shared by Read, NextInBlock and the nested menu reader. Moving it
    // elsewhere would skip or repeat lines.
    size_t m_pos = 0;

    // Returns FALSE so that a caller can report and leave in one statement. A later call replaces
    // the message: ReadDefine uses this to put its own wording over the one from Count.
    BOOL Fail(int line, const std::string& why)
    {
        m_script.m_error = "line " + std::to_string(line) + ": " + why;
        return FALSE;
    }

    // ---- tokens ----

    BOOL Tokenize(const std::string& text)
    {
        int number = 0;
        size_t start = 0;
        m_lines.reserve(size_t(std::count(text.begin(), text.end(), '\n')) + 1);
        // The <= lets an empty text, or one ending in a newline, run once more with an empty line,
        // which is then dropped. For the last line end is text.size(), so start becomes one more
        // than the size and ends the loop.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            // Tokens gather in one reused line; a copy keeps just as many.
            m_scratch.number = ++number;
            m_scratch.tokens.clear();
            if (!TokenizeLine(std::string_view(text).substr(start, end - start), m_scratch))
                return FALSE;
            // Only lines with at least one token are kept; the readers rely on this when they use
            // tokens[0] without a test.
            if (!m_scratch.tokens.empty())
                m_lines.push_back(m_scratch);
            start = end + 1;
        }
        return TRUE;
    }

    // Cuts one line into tokens. Blanks separate them, but a quote or '#' also ends a word, so
    // abc"d" gives a word and a text, and ID#note gives only ID. Inside quotes '#' is an ordinary
    // character.
    BOOL TokenizeLine(std::string_view s, Line& line)
    {
        size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                Token t;
                t.kind = Token::Text;
                std::string& unescaped = m_quoted.emplace_back();
                if (!ReadQuoted(s, i, unescaped, line.number))
                    return FALSE;
                // The view is taken only after ReadQuoted has finished, because the string may
                // move its characters while it grows. The finished string is not changed again.
                t.text = unescaped;
                line.tokens.push_back(std::move(t));
            } else {
                size_t end = i;
                // The character at i is none of those that end a word, so the word has at least
                // one character and the outer loop always moves on.
                while (end < s.size() && !EndsWord(s[end]))
                    ++end;
                Token t;
                t.text = s.substr(i, end - i);
                if (ParseNumber(t.text, t.value))
                    t.kind = Token::Number;
                line.tokens.push_back(std::move(t));
                i = end;
            }
        }
        return TRUE;
    }

    static bool EndsWord(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '"' || c == '#';
    }

    // On entry i stands on the opening quote; on success it stands just past the closing one,
    // where TokenizeLine carries on. The view covers a single line, so a quoted text cannot run
    // over a line end and writes its breaks as \n.
    BOOL ReadQuoted(std::string_view s, size_t& i, std::string& out, int lineNumber)
    {
        for (++i; i < s.size(); ++i) {
            char c = s[i];
            if (c == '"') {
                ++i;
                return TRUE;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character has nothing to escape, and the text is reported as
            // unterminated.
            if (++i >= s.size())
                break;
            switch (s[i]) {
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return Fail(lineNumber, std::string("unknown escape \\") + s[i]);
            }
        }
        return Fail(lineNumber, "unterminated text");
    }

    // ---- shared pieces ----

    BOOL Id(const Line& line, size_t index, UINT& id)
    {
        if (index >= line.tokens.size())
            return Fail(line.number, "id expected");
        const Token& t = line.tokens[index];
        // A number that is zero or more is the id itself. A negative number, a quoted text or a
        // name without a symbol falls through to the error at the end.
        if (t.kind == Token::Number && t.value >= 0) {
            id = UINT(t.value);
            return TRUE;
        }
        if (t.kind == Token::Word) {
            // Symbols are found only once defined, so a "define" must stand above its first use or
            // come from a script parsed earlier into the same object.
            auto it = m_script.m_symbols.find(t.text);
            if (it != m_script.m_symbols.end()) {
                id = it->second;
                return TRUE;
            }
        }
        return Fail(line.number, "unknown id '" + std::string(t.text) + "'");
    }

    // Takes literal numbers only; symbols are looked up by Id and not here, so positions and sizes
    // must be written out. A missing item gives the same error as one of the wrong kind.
    BOOL Int(const Line& line, size_t index, int& value)
    {
        if (index >= line.tokens.size() || line.tokens[index].kind != Token::Number)
            return Fail(line.number, "number expected");
        value = int(line.tokens[index].value);
        return TRUE;
    }

    BOOL Text(const Line& line, size_t index, CString& text)
    {
        if (index >= line.tokens.size() || line.tokens[index].kind != Token::Text)
            return Fail(line.number, "quoted text expected");
        const std::string_view utf8 = line.tokens[index].text;
        // Plain ASCII reads the same in GBK: most texts need no conversion.
        const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                       [](char c) { return (unsigned char)c < 0x80; });
        // The script is UTF-8 and the program's texts are GBK, so a text with a byte of 0x80 or
        // more is converted.
        text = ascii ? CString(std::string(utf8)) : Utf8ToGbk(std::string(utf8));
        return TRUE;
    }

    BOOL Rect(const Line& line, size_t index, CRect& rect)
    {
        int x = 0, y = 0, w = 0, h = 0;
        if (!Int(line, index, x) || !Int(line, index + 1, y) || !Int(line, index + 2, w)
            || !Int(line, index + 3, h))
            return FALSE;
        // The script gives a position and a size, CRect takes edges: 10 20 50 14 becomes left 10,
        // top 20, right 60, bottom 34.
        rect = CRect(x, y, x + w, y + h);
        return TRUE;
    }

    BOOL Count(const Line& line, size_t count)
    {
        // The keyword counts as an item, so "dialog ID" has 2. Extra words at the end of the line
        // are refused as well as missing ones.
        if (line.tokens.size() != count)
            return Fail(line.number, "expected " + std::to_string(count) + " items");
        return TRUE;
    }

    // An index past the end gives false, so callers can probe for a word without checking the
    // length first.
    static bool IsWord(const Line& line, size_t index, const char* word)
    {
        return index < line.tokens.size() && line.tokens[index].kind == Token::Word
            && line.tokens[index].text == word;
    }

    // Moves to the next line of the block; FALSE at its "end" or the script's.
    BOOL NextInBlock(int openedAt, BOOL& ok)
    {
        // A FALSE result has two meanings and ok tells them apart: it stays TRUE at the block's
        // "end" and becomes FALSE when the script runs out. A block reader must therefore look at
        // ok after its loop. The error names the opening line, where the unclosed block began.
        ok = TRUE;
        // Steps before it looks, which leaves the opening line on the first call and the line just
        // handled on the later ones.
        if (++m_pos >= m_lines.size()) {
            ok = Fail(openedAt, "block without end");
            return FALSE;
        }
        const Line& line = m_lines[m_pos];
        // "end" closes the block only when it stands alone; with more items behind it the line
        // goes to the block like any other.
        return !(line.tokens.size() == 1 && IsWord(line, 0, "end"));
    }

    template <class Map>
    BOOL Unique(const Map& map, UINT id, const Line& line, const char* what)
    {
        // Each table is checked by itself, so a dialog and a menu may share an id while two
        // dialogs may not.
        if (map.count(id))
            return Fail(line.number, std::string("duplicate ") + what + " " + std::to_string(id));
        return TRUE;
    }

    // ---- blocks ----

    BOOL ReadTopLevel(const Line& line)
    {
        const std::string_view head = line.tokens[0].text;
        // A line starting with a number or a quoted text fails here, before its text could be
        // taken for a keyword.
        if (line.tokens[0].kind != Token::Word)
            return Fail(line.number, "keyword expected");
        if (head == "define" || head == "symbol")
            return ReadDefine(line);
        if (head == "strings")
            return ReadStrings(line);
        if (head == "dialog")
            return ReadDialog(line);
        if (head == "menu")
            return ReadMenu(line);
        if (head == "accelerators")
            return ReadAccelerators(line);
        if (head == "toolbar")
            return ReadToolbar(line);
        // The three picture tables share one reader; the flag adds the two hot-spot numbers that
        // only a cursor line has.
        if (head == "bitmap")
            return ReadPicture(line, m_script.m_bitmaps, false, "bitmap");
        if (head == "icon")
            return ReadPicture(line, m_script.m_icons, false, "icon");
        if (head == "cursor")
            return ReadPicture(line, m_script.m_cursors, true, "cursor");
        return Fail(line.number, "unknown keyword '" + std::string(head) + "'");
    }

    BOOL ReadDefine(const Line& line)
    {
        if (!Count(line, 3) || line.tokens[1].kind != Token::Word)
            return Fail(line.number, "define NAME VALUE expected");
        const std::string_view name = line.tokens[1].text;
        UINT value = 0;
        // The value goes through Id, so it may be a number or a symbol defined above, and a
        // negative number is refused.
        if (!Id(line, 2, value))
            return FALSE;
        auto it = m_script.m_symbols.find(name);
        // The same name with the same value may be repeated; a different value is an error,
        // because lines already read used the first one.
        if (it != m_script.m_symbols.end() && it->second != value)
            return Fail(line.number, "'" + std::string(name) + "' defined twice");
        if (it == m_script.m_symbols.end())
            m_script.m_symbols.emplace(name, value);
        return TRUE;
    }

    BOOL ReadStrings(const Line& opening)
    {
        BOOL ok = TRUE;
        while (NextInBlock(opening.number, ok)) {
            const Line& line = m_lines[m_pos];
            UINT id = 0;
            CString text;
            if (!Count(line, 2) || !Id(line, 0, id) || !Text(line, 1, text)
                || !Unique(m_script.m_strings, id, line, "string"))
                return FALSE;
            // Each string is stored as soon as its line is read, unlike the other blocks, which
            // store their table once it is complete. A fault further down leaves the strings above
            // it in the script.
            m_script.m_strings.emplace(id, std::move(text));
        }
        return ok;
    }

    BOOL StyleFlags(const Line& line, size_t from, DWORD& style)
    {
        for (size_t i = from; i < line.tokens.size(); ++i) {
            DWORD bit = 0;
            if (!FindBit(kStyleWords, sizeof kStyleWords / sizeof kStyleWords[0],
                         line.tokens[i].text, bit))
                return Fail(line.number, "unknown style '" + std::string(line.tokens[i].text) + "'");
            // Bits are added to what style already holds, so several "style" lines in one dialog
            // combine.
            style |= bit;
        }
        return TRUE;
    }

    BOOL ReadDialog(const Line& opening)
    {
        // Built in a local and stored only after its "end" has been reached, so a dialog with a
        // fault or without an end never gets into the table.
        DialogTemplate dialog;
        if (!Count(opening, 2) || !Id(opening, 1, dialog.id)
            || !Unique(m_script.m_dialogs, dialog.id, opening, "dialog"))
            return FALSE;
        BOOL ok = TRUE;
        while (NextInBlock(opening.number, ok)) {
            if (!ReadDialogLine(m_lines[m_pos], dialog))
                return FALSE;
        }
        if (ok)
            m_script.m_dialogs.emplace(dialog.id, std::move(dialog));
        return ok;
    }

    BOOL ReadDialogLine(const Line& line, DialogTemplate& dialog)
    {
        // The four property words are tested before the control kinds, and a line that matches
        // none of them must be a control. Controls are kept in script order. A second caption,
        // font or rect line replaces the first.
        if (IsWord(line, 0, "caption"))
            return Count(line, 2) && Text(line, 1, dialog.caption);
        if (IsWord(line, 0, "font"))
            return Count(line, 3) && Text(line, 1, dialog.fontName) && Int(line, 2, dialog.fontSize);
        if (IsWord(line, 0, "style"))
            return StyleFlags(line, 1, dialog.style);
        if (IsWord(line, 0, "rect"))
            return Count(line, 5) && Rect(line, 1, dialog.rect);
        DialogItemTemplate item;
        if (!ReadControl(line, item))
            return FALSE;
        dialog.items.push_back(std::move(item));
        return TRUE;
    }

    // kind id "text" x y w h [style words] [icon ID | bitmap ID] [class "Name"]
    BOOL ReadControl(const Line& line, DialogItemTemplate& item)
    {
        const NamedKind* kind = nullptr;
        for (const NamedKind& k : kControlKinds) {
            if (IsWord(line, 0, k.name))
                kind = &k;
        }
        if (!kind)
            return Fail(line.number, "unknown control kind '" + std::string(line.tokens[0].text) + "'");
        item.kind = kind->kind;
        if (!Id(line, 1, item.id) || !Text(line, 2, item.text) || !Rect(line, 3, item.rect))
            return FALSE;
        // Items 0 to 6 are the kind, id, text and four numbers of the rectangle, so options begin
        // at 7. ReadControlOption gets i by reference and moves it over an argument: with "icon 7
        // tabstop" at 7 to 9 it leaves i at 8, and the loop goes on to 9.
        for (size_t i = 7; i < line.tokens.size(); ++i) {
            if (!ReadControlOption(line, i, item))
                return FALSE;
        }
        return TRUE;
    }

    BOOL ReadControlOption(const Line& line, size_t& i, DialogItemTemplate& item)
    {
        if (IsWord(line, i, "icon") || IsWord(line, i, "bitmap")) {
            // There is one picture per control; when a line names both an icon and a bitmap, the
            // last one sets both the id and the flag.
            item.pictureIsIcon = IsWord(line, i, "icon");
            // The step to the argument comes first; if the line ends after "icon", Id finds no
            // item there and reports "id expected".
            return Id(line, ++i, item.pictureId);
        }
        if (IsWord(line, i, "class"))
            return Text(line, ++i, item.className);
        DWORD bit = 0;
        if (!FindBit(kStyleWords, sizeof kStyleWords / sizeof kStyleWords[0],
                     line.tokens[i].text, bit))
            return Fail(line.number, "unknown style '" + std::string(line.tokens[i].text) + "'");
        item.style |= bit;
        return TRUE;
    }

    BOOL ReadMenu(const Line& opening)
    {
        MenuTemplate menu;
        if (!Count(opening, 2) || !Id(opening, 1, menu.id)
            || !Unique(m_script.m_menus, menu.id, opening, "menu"))
            return FALSE;
        // ReadMenuItems returns FALSE for a missing "end" as well as for a faulty line, so no
        // separate ok is needed here.
        if (!ReadMenuItems(opening, menu.items))
            return FALSE;
        m_script.m_menus.emplace(menu.id, std::move(menu));
        return TRUE;
    }

    // Reads items up to the matching "end" and calls itself for a popup. The inner call leaves
    // m_pos on the popup's own "end", and the next NextInBlock of the outer loop steps past it, so
    // each popup needs an "end" and the menu one more.
    BOOL ReadMenuItems(const Line& opening, std::vector<MenuItemTemplate>& items)
    {
        BOOL ok = TRUE;
        while (NextInBlock(opening.number, ok)) {
            const Line& line = m_lines[m_pos];
            MenuItemTemplate item;
            if (IsWord(line, 0, "separator")) {
                item.flags = ResMenu::Separator;
            } else if (IsWord(line, 0, "popup")) {
                item.flags = ResMenu::Popup;
                // The popup's own line is read in full before its children, because it also serves
                // as the opening line in the error for a missing "end".
                if (!Text(line, 1, item.text) || !MenuFlags(line, 2, item.flags)
                    || !ReadMenuItems(line, item.children))
                    return FALSE;
            } else if (IsWord(line, 0, "item")) {
                if (!Id(line, 1, item.id) || !Text(line, 2, item.text)
                    || !MenuFlags(line, 3, item.flags))
                    return FALSE;
            } else {
                return Fail(line.number, "item, popup or separator expected");
            }
            items.push_back(std::move(item));
        }
        return ok;
    }

    BOOL MenuFlags(const Line& line, size_t from, DWORD& flags)
    {
        for (size_t i = from; i < line.tokens.size(); ++i) {
            DWORD bit = 0;
            if (!FindBit(kMenuWords, sizeof kMenuWords / sizeof kMenuWords[0],
                         line.tokens[i].text, bit))
                return Fail(line.number, "unknown menu flag '" + std::string(line.tokens[i].text) + "'");
            flags |= bit;
        }
        return TRUE;
    }

    BOOL ReadAccelerators(const Line& opening)
    {
        AcceleratorTable table;
        if (!Count(opening, 2) || !Id(opening, 1, table.id)
            || !Unique(m_script.m_accelerators, table.id, opening, "accelerator table"))
            return FALSE;
        BOOL ok = TRUE;
        while (NextInBlock(opening.number, ok)) {
            const Line& line = m_lines[m_pos];
            AccelEntry entry;
            // Key and command are one item each, so the key must be written without blanks:
            // "Ctrl+S", not "Ctrl + S". KeySpec uses the item's text whatever its kind, so the
            // digit key 5 works although it was read as a number.
            if (!Count(line, 2) || !KeySpec(line, entry) || !Id(line, 1, entry.command))
                return FALSE;
            table.entries.push_back(entry);
        }
        if (ok)
            m_script.m_accelerators.emplace(table.id, std::move(table));
        return ok;
    }

    // "Ctrl+Shift+F5": modifiers joined to the key by '+'.
    BOOL KeySpec(const Line& line, AccelEntry& entry)
    {
        std::string keyText(line.tokens[0].text);
        size_t plus;
        // Takes one modifier off the front each time: "Ctrl+Shift+F5" becomes "Shift+F5", then
        // "F5". A '+' at the very end is not taken as a joint, so "Ctrl+" is left whole and
        // reported as an unknown key.
        while ((plus = keyText.find('+')) != std::string::npos && plus + 1 < keyText.size()) {
            std::string modifier = keyText.substr(0, plus);
            if (modifier == "Ctrl")
                entry.modifiers |= ResAccel::Ctrl;
            else if (modifier == "Shift")
                entry.modifiers |= ResAccel::Shift;
            else if (modifier == "Alt")
                entry.modifiers |= ResAccel::Alt;
            else
                return Fail(line.number, "unknown modifier '" + modifier + "'");
            keyText = keyText.substr(plus + 1);
        }
        if (!KeyCode(keyText, entry.key))
            return Fail(line.number, "unknown key '" + keyText + "'");
        return TRUE;
    }

    BOOL ReadToolbar(const Line& opening)
    {
        ToolbarTemplate bar;
        if (!Count(opening, 2) || !Id(opening, 1, bar.id)
            || !Unique(m_script.m_toolbars, bar.id, opening, "toolbar"))
            return FALSE;
        BOOL ok = TRUE;
        while (NextInBlock(opening.number, ok)) {
            if (!ReadToolbarLine(m_lines[m_pos], bar))
                return FALSE;
        }
        if (ok)
            m_script.m_toolbars.emplace(bar.id, std::move(bar));
        return ok;
    }

    BOOL ReadToolbarLine(const Line& line, ToolbarTemplate& bar)
    {
        // "size" and "bitmap" are settings only at the start of a line. Other lines are lists of
        // commands, and several such lines add up from left to right.
        if (IsWord(line, 0, "size"))
            return Count(line, 3) && Int(line, 1, bar.buttonSize.cx) && Int(line, 2, bar.buttonSize.cy);
        if (IsWord(line, 0, "bitmap"))
            return Count(line, 2) && Id(line, 1, bar.bitmapId);
        for (size_t i = 0; i < line.tokens.size(); ++i) {
            // Starts at 0 for each item, and a separator leaves it so: "10 separator 11" adds 10,
            // 0 and 11. Whoever reads the commands sees a separator as the value 0.
            UINT command = 0;
            if (!IsWord(line, i, "separator") && !Id(line, i, command))
                return FALSE;
            bar.commands.push_back(command);
        }
        return TRUE;
    }

    // bitmap|icon ID W H painter...; cursor ID W H hotX hotY painter
    BOOL ReadPicture(const Line& line, std::map<UINT, PictureEntry>& map, bool hasHotSpot,
                     const char* what)
    {
        // The items before the painters are the keyword, id, width and height, which makes 4, and
        // the cursor's two hot-spot numbers make 6.
        size_t firstPainter = hasHotSpot ? 6 : 4;
        PictureEntry entry;
        if (!Id(line, 1, entry.id) || !Int(line, 2, entry.cellSize.cx)
            || !Int(line, 3, entry.cellSize.cy) || !Unique(map, entry.id, line, what))
            return FALSE;
        if (hasHotSpot && (!Int(line, 4, entry.hotSpot.x) || !Int(line, 5, entry.hotSpot.y)))
            return FALSE;
        // Both sides must be from 1 to 4096, so a cell always has an area and its pixel count
        // stays within 16777216.
        if (entry.cellSize.cx <= 0 || entry.cellSize.cy <= 0 || entry.cellSize.cx > 4096
            || entry.cellSize.cy > 4096)
            return Fail(line.number, "picture size out of range");
        // Names are stored as written, in order. Whether a painter of that name exists is not
        // checked while reading.
        for (size_t i = firstPainter; i < line.tokens.size(); ++i)
            entry.painters.emplace_back(line.tokens[i].text);
        if (entry.painters.empty())
            return Fail(line.number, "painter name expected");
        map.emplace(entry.id, std::move(entry));
        return TRUE;
    }
};

// Adds to what the script already holds: only the error is cleared, not the tables or symbols. A
// second text can therefore use the symbols of the first, but an id already present in the same
// table is a duplicate.
BOOL ResourceScript::Parse(const std::string& utf8Text)
{
    m_error.clear();
    ResourceScriptReader reader(*this);
    // An editor may have saved the script with a UTF-8 byte order mark.
    const std::string bom = "\xEF\xBB\xBF";
    // The tokens point into the text passed to Read. The cut copy lives until Read returns, which
    // is long enough because the tables take their own copies of what they keep.
    if (utf8Text.compare(0, bom.size(), bom) == 0)
        return reader.Read(utf8Text.substr(bom.size()));
    return reader.Read(utf8Text);
}

namespace {
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, UINT id)
{
    // The result points into the script's own table, not to a copy, and is null for an unknown id.
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

const CString* ResourceScript::FindString(UINT id) const { return FindIn(m_strings, id); }
const DialogTemplate* ResourceScript::FindDialog(UINT id) const { return FindIn(m_dialogs, id); }
const MenuTemplate* ResourceScript::FindMenu(UINT id) const { return FindIn(m_menus, id); }
const AcceleratorTable* ResourceScript::FindAccelerators(UINT id) const
{
    return FindIn(m_accelerators, id);
}
const ToolbarTemplate* ResourceScript::FindToolbar(UINT id) const { return FindIn(m_toolbars, id); }
const PictureEntry* ResourceScript::FindBitmap(UINT id) const { return FindIn(m_bitmaps, id); }
const PictureEntry* ResourceScript::FindCursor(UINT id) const { return FindIn(m_cursors, id); }
const PictureEntry* ResourceScript::FindIcon(UINT id) const { return FindIn(m_icons, id); }

// Leaves value untouched when the name is unknown, so a caller can set a default beforehand.
BOOL ResourceScript::LookupSymbol(const std::string& name, UINT& value) const
{
    auto it = m_symbols.find(name);
    if (it == m_symbols.end())
        return FALSE;
    value = it->second;
    return TRUE;
}

namespace {
// The first word of a line and whether only blanks or a comment follow it;
// an empty word for a blank or comment line.
std::string_view FirstWord(std::string_view line, bool& alone)
{
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#') {
        alone = true;
        return std::string_view();
    }
    // A line starting with a quote ends its word where it starts. That gives an empty word with
    // alone false, which ScanStringIds can tell from a blank line, where alone is true.
    size_t end = line.find_first_of(" \t\r\"#", start);
    if (end == std::string_view::npos)
        end = line.size();
    const size_t rest = line.find_first_not_of(" \t\r", end);
    alone = rest == std::string_view::npos || line[rest] == '#';
    return line.substr(start, end - start);
}
} // namespace

// Collects the string ids of a script without building tables or reading the texts, and leaves
// this object unchanged. Names are looked up among symbols already parsed; a "define" in the
// scanned text is passed over. FALSE means an id could not be resolved, and ids found before that
// line stay in the set.
BOOL ResourceScript::ScanStringIds(const std::string& utf8Text, std::set<UINT>& ids) const
{
    std::string_view text(utf8Text);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    bool inStrings = false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        bool alone = false;
        const std::string_view word = FirstWord(text.substr(start, end - start), alone);
        // Moved on before the tests below, since several of them continue the loop at once.
        start = end + 1;
        if (word.empty() && alone)
            continue;
        // Only a string table's lines start with an id; "strings" and "end"
        // lines stand alone.
        if (!inStrings) {
            inStrings = word == "strings" && alone;
            continue;
        }
        // "end" is tested before the id, or the closing line would be looked up as a symbol and
        // fail the scan.
        if (word == "end" && alone) {
            inStrings = false;
            continue;
        }
        long number = 0;
        // Uses the same number rules as the full reader, so 0x10 and 16 give the same id. A
        // negative number goes on to the symbol lookup.
        if (ParseNumber(word, number) && number >= 0) {
            ids.insert(UINT(number));
            continue;
        }
        auto it = m_symbols.find(word);
        if (word.empty() || it == m_symbols.end())
            return FALSE;
        ids.insert(it->second);
    }
    return TRUE;
}

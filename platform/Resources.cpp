// The resource manager: the own set registered by the program, the language
// library's set when loaded, painters by name and the cache of painted
// pictures. Parsed sets live for the whole run, so returned pointers stay valid.
#include "platform/Resources.h"

#include "platform/ResourceScript.h"

#include <dlfcn.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace {

// The one C function a language library exports: its script text (UTF-8).
const char* const kLanguageScriptSymbol = "Hx5LanguageScript";

struct LoadedSet {
    ResourceScript script;
    std::map<UINT, std::unique_ptr<PixelImage>> bitmaps;
    std::map<UINT, std::unique_ptr<PixelImage>> icons;
    std::map<UINT, std::unique_ptr<CursorImage>> cursors;
};

struct Manager {
    std::recursive_mutex mutex;
    const char* ownText = nullptr;
    std::unique_ptr<LoadedSet> own;
    bool ownTried = false;
    std::map<std::string, std::unique_ptr<LoadedSet>> libraries; // by name, kept for the run
    LoadedSet* current = nullptr;
    // The own set's string ids, scanned with the names of `scannedWith`
    // (the current set then); `idsKnown` FALSE when the scan could not tell.
    LoadedSet* scannedWith = nullptr;
    BOOL idsKnown = FALSE;
    std::set<UINT> ownStringIds;
    std::map<std::string, ResourcePainter> painters;
};

Manager& TheManager()
{
    static Manager manager;
    return manager;
}

// The own set, parsed on first use.
LoadedSet* OwnSet(Manager& m)
{
    if (!m.ownTried && m.ownText) {
        m.ownTried = true;
        auto set = std::make_unique<LoadedSet>();
        if (set->script.Parse(m.ownText))
            m.own = std::move(set);
    }
    return m.own.get();
}

// Whether the own set may hold string `id`. Before it is parsed, its string
// tables are scanned once with the current set's names (both sets are read
// from the same id definitions), so a string neither set has, such as a
// frame's title, costs no parse of the whole own set.
bool OwnMayHaveString(Manager& m, UINT id)
{
    if (m.ownTried || !m.ownText || !m.current)
        return true;
    if (m.scannedWith != m.current) {
        m.scannedWith = m.current;
        m.ownStringIds.clear();
        m.idsKnown = m.current->script.ScanStringIds(m.ownText, m.ownStringIds);
    }
    return !m.idsKnown || m.ownStringIds.count(id) != 0;
}

// The sets a lookup tries, in order: the current source, then the own set.
// The own set is read only when the current source lacks the id and the own
// set may have it: with the language library loaded, a start-up never needs
// it.
template <class Find>
auto Lookup(Find find, bool (*ownMayHave)(Manager&, UINT) = nullptr, UINT id = 0)
    -> decltype(find(std::declval<LoadedSet&>()))
{
    Manager& m = TheManager();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    if (m.current) {
        if (auto found = find(*m.current))
            return found;
        if (ownMayHave && !ownMayHave(m, id))
            return nullptr;
    }
    LoadedSet* own = OwnSet(m);
    return own ? find(*own) : nullptr;
}

BOOL PaintPicture(const PictureEntry& entry, PixelImage& image)
{
    Manager& m = TheManager();
    CSize size = entry.ImageSize();
    image = PixelImage(size.cx, size.cy);
    for (size_t i = 0; i < entry.painters.size(); ++i) {
        auto it = m.painters.find(entry.painters[i]);
        if (it == m.painters.end())
            return FALSE;
        PixelImage cell(entry.cellSize.cx, entry.cellSize.cy);
        it->second(cell);
        image.Draw(cell, int(i) * entry.cellSize.cx, 0);
    }
    return TRUE;
}

// A picture of one set from its cache, painted on first request.
template <class Image>
Image* CachedPicture(std::map<UINT, std::unique_ptr<Image>>& cache, const PictureEntry* entry,
                     PixelImage& (*pixels)(Image&))
{
    if (!entry)
        return nullptr;
    auto it = cache.find(entry->id);
    if (it != cache.end())
        return it->second.get();
    auto image = std::make_unique<Image>();
    if (!PaintPicture(*entry, pixels(*image)))
        return nullptr;
    return (cache[entry->id] = std::move(image)).get();
}

PixelImage& ImagePixels(PixelImage& image) { return image; }
PixelImage& CursorPixels(CursorImage& cursor) { return cursor.image; }

std::unique_ptr<LoadedSet> OpenLanguageLibrary(const char* name)
{
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto scriptText = reinterpret_cast<const char* (*)()>(dlsym(handle, kLanguageScriptSymbol));
    const char* text = scriptText ? scriptText() : nullptr;
    auto set = std::make_unique<LoadedSet>();
    bool parsed = text && set->script.Parse(text);
    // The parsed set holds copies of everything, so the library can go.
    dlclose(handle);
    if (!parsed)
        return nullptr;
    return set;
}

} // namespace

void RegisterOwnResourceScript(const char* utf8Script)
{
    Manager& m = TheManager();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    m.ownText = utf8Script;
    m.ownTried = false;
    m.own.reset();
    m.scannedWith = nullptr;
}

void RegisterResourcePainter(const char* name, ResourcePainter painter)
{
    Manager& m = TheManager();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    m.painters[name] = painter;
}

BOOL LoadLanguageLibrary(const char* name)
{
    if (!name || !*name)
        return FALSE;
    Manager& m = TheManager();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    auto it = m.libraries.find(name);
    if (it == m.libraries.end()) {
        std::unique_ptr<LoadedSet> set = OpenLanguageLibrary(name);
        if (!set)
            return FALSE;
        it = m.libraries.emplace(name, std::move(set)).first;
    }
    m.current = it->second.get();
    return TRUE;
}

void UnloadLanguageLibrary()
{
    Manager& m = TheManager();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    m.current = nullptr;
}

BOOL IsLanguageLibraryLoaded()
{
    Manager& m = TheManager();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    return m.current != nullptr;
}

BOOL ResourceLoadString(UINT id, CString& out)
{
    const CString* text = Lookup([id](LoadedSet& s) { return s.script.FindString(id); },
                                 OwnMayHaveString, id);
    if (!text)
        return FALSE;
    out = *text;
    return TRUE;
}

CString ResourceCommandText(UINT id, int part)
{
    CString text;
    if (!ResourceLoadString(id, text))
        return CString();
    const int nl = text.Find('\n');
    if (nl < 0)
        return part == 0 ? text : CString();
    return part == 0 ? text.Left(nl) : text.Mid(nl + 1);
}

const DialogTemplate* ResourceFindDialog(UINT id)
{
    return Lookup([id](LoadedSet& s) { return s.script.FindDialog(id); });
}

const MenuTemplate* ResourceFindMenu(UINT id)
{
    return Lookup([id](LoadedSet& s) { return s.script.FindMenu(id); });
}

const AcceleratorTable* ResourceFindAccelerators(UINT id)
{
    return Lookup([id](LoadedSet& s) { return s.script.FindAccelerators(id); });
}

const ToolbarTemplate* ResourceFindToolbar(UINT id)
{
    return Lookup([id](LoadedSet& s) { return s.script.FindToolbar(id); });
}

const PixelImage* ResourceLoadBitmap(UINT id)
{
    return Lookup([id](LoadedSet& s) {
        return CachedPicture(s.bitmaps, s.script.FindBitmap(id), ImagePixels);
    });
}

const PixelImage* ResourceLoadIcon(UINT id)
{
    return Lookup([id](LoadedSet& s) {
        return CachedPicture(s.icons, s.script.FindIcon(id), ImagePixels);
    });
}

const CursorImage* ResourceLoadCursor(UINT id)
{
    return Lookup([id](LoadedSet& s) -> CursorImage* {
        const PictureEntry* entry = s.script.FindCursor(id);
        CursorImage* cursor = CachedPicture(s.cursors, entry, CursorPixels);
        if (cursor)
            cursor->hotSpot = entry->hotSpot;
        return cursor;
    });
}

// Model file readers. The files are read whole (text mode: CR LF as LF) and
// scanned with the rules of scanf patterns - a blank in a pattern skips any
// white space - with every field bounded. Damage is read the way those
// patterns read it: a short file or a bad key leaves earlier values.
#include "link/ModelFiles.h"

#include "link/AppGlobals.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <mutex>
#include <string>

namespace {

BOOL ReadTextFile(const CString& path, std::string& text)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    ULONGLONG length = file.GetLength();
    if (length > ULONGLONG(MODEL_FILE_MAX_BYTES))
        return FALSE;
    std::string raw(size_t(length), '\0');
    if (length && file.Read(raw.data(), UINT(length)) != UINT(length))
        return FALSE;
    text.clear();
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return TRUE;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A read position over the file text with the scanf conversions the model
// files use.
class ModelTextCursor {
public:
    explicit ModelTextCursor(const std::string& text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }

    void SkipSpace()
    {
        while (!AtEnd() && IsSpace(m_text[m_pos]))
            ++m_pos;
    }

    // A literal of a pattern: white space in it skips any white space.
    bool Expect(const char* literal)
    {
        for (const char* p = literal; *p; ++p) {
            if (IsSpace(*p)) {
                SkipSpace();
                continue;
            }
            if (AtEnd() || m_text[m_pos] != *p)
                return false;
            ++m_pos;
        }
        return true;
    }

    // %d, limited to lo..hi.
    bool ReadInt(int& value, int lo, int hi)
    {
        SkipSpace();
        bool negative = false;
        if (!AtEnd() && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
            negative = m_text[m_pos++] == '-';
        long long v = 0;
        size_t digits = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            if (v <= INT_MAX)
                v = v * 10 + (m_text[m_pos] - '0');
            ++m_pos;
            ++digits;
        }
        if (!digits)
            return false;
        if (negative)
            v = -v;
        if (v < lo || v > hi)
            return false;
        value = int(v);
        return true;
    }

    // %s into a field of maxLength characters: a longer word is refused.
    bool ReadWord(CString& word, int maxLength)
    {
        SkipSpace();
        size_t start = m_pos;
        while (!AtEnd() && !IsSpace(m_text[m_pos]))
            ++m_pos;
        size_t length = m_pos - start;
        if (length == 0 || length > size_t(maxLength))
            return false;
        word = CString(m_text.data() + start, int(length));
        return true;
    }

    // One description piece: up to MODEL_PIECE_MAX characters, ending after a
    // line end, which stays part of the piece; a single blank at the end.
    void ReadPiece(CString& piece)
    {
        if (AtEnd()) {
            piece = " ";
            return;
        }
        size_t start = m_pos;
        while (!AtEnd() && m_pos - start < size_t(MODEL_PIECE_MAX)) {
            if (m_text[m_pos++] == '\n')
                break;
        }
        piece = CString(m_text.data() + start, int(m_pos - start));
    }

private:
    const std::string& m_text;
    size_t m_pos = 0;
};

struct CapacityKey {
    const char* key;
    int CModelType::*field;
};

// The .typ block after its Mode line, keys in file order.
const CapacityKey kCapacityKeys[] = {
    {"Input=", &CModelType::m_nInputs},
    {"Analog input=", &CModelType::m_nAnalogInputs},
    {"Output=", &CModelType::m_nOutputs},
    {"Marker=", &CModelType::m_nMarkers},
    {"N Marker=", &CModelType::m_nNMarkers},
    {"X=", &CModelType::m_nX},
    {"Y=", &CModelType::m_nY},
    {"L=", &CModelType::m_nL},
    {"H=", &CModelType::m_nH},
    {"PWM=", &CModelType::m_nPWM},
    {"Shift=", &CModelType::m_nShift},
    {"RTC=", &CModelType::m_nRTC},
    {"Timer=", &CModelType::m_nTimers},
    {"Counter=", &CModelType::m_nCounters},
    {"Comparator Analog=", &CModelType::m_nComparators},
    {"1KHz Input=", &CModelType::m_n1KHzInputs},
    {"AS=", &CModelType::m_nAS},
    {"MD=", &CModelType::m_nMD},
    {"PID=", &CModelType::m_nPID},
    {"MX=", &CModelType::m_nMX},
    {"AR=", &CModelType::m_nAR},
    {"Z=", &CModelType::m_nZ},
    {"AT=", &CModelType::m_nAT},
    {"AQ=", &CModelType::m_nAQ},
    {"DR=", &CModelType::m_nDR},
};

// Reads one block into `type` up to the first field that does not match;
// the fields from there keep what `type` held.
void ReadModelBlock(ModelTextCursor& cursor, CModelType& type)
{
    cursor.SkipSpace();
    if (!cursor.Expect("Mode=") || !cursor.ReadWord(type.m_strName, MODEL_NAME_MAX))
        return;
    for (const CapacityKey& k : kCapacityKeys) {
        cursor.SkipSpace();
        if (!cursor.Expect(k.key) || !cursor.ReadInt(type.*k.field, 0, MODEL_CAPACITY_MAX))
            return;
    }
}

} // namespace

CString ModelFilePath(int series, const char* extension)
{
    CString name;
    name.Format("oDravu%c.%s", series == 0 ? '3' : '2', extension);
    return PathJoin(g_strProgramDir, name);
}

BOOL ReadModelDescriptions(const CString& path, std::vector<CString>& descriptions)
{
    std::string text;
    if (!ReadTextFile(path, text))
        return FALSE;
    ModelTextCursor cursor(text);
    int count = 0;
    if (!cursor.Expect("Total=") || !cursor.ReadInt(count, INT_MIN, INT_MAX))
        count = 0;
    count = std::max(0, std::min(count, int(MODEL_COUNT_MAX)));
    cursor.SkipSpace();
    std::vector<CString> read(count);
    for (CString& description : read) {
        for (int i = 0; i < MODEL_DESCRIPTION_PIECES; ++i) {
            CString piece;
            cursor.ReadPiece(piece);
            description += piece;
        }
    }
    descriptions.swap(read);
    return TRUE;
}

BOOL ReadModelTypes(const CString& path, int count, std::vector<CModelType>& types)
{
    if (count < 0 || count > MODEL_COUNT_MAX)
        return FALSE;
    std::string text;
    if (!ReadTextFile(path, text))
        return FALSE;
    ModelTextCursor cursor(text);
    std::vector<CModelType> read(count);
    CModelType scratch;
    for (int i = 0; i < count; ++i) {
        ReadModelBlock(cursor, scratch);
        read[i] = scratch;
        read[i].m_nIndex = i;
    }
    types.swap(read);
    return TRUE;
}

namespace {

struct CachedModelFiles {
    FileStamp spe;
    FileStamp typ;
    CSharedTexts descriptions;
    std::vector<CModelType> types;
    // The records with their derived capacities, by MU capacity: what the
    // stations share.
    std::map<int, CSharedList<CModelType>> derived;
    // The settings read generation the stamps were last checked under.
    unsigned checkedGeneration = 0;
};

// A series' two file paths and their cache key, made again only when the
// program directory changes: every program object asks for them twice.
struct SeriesPaths {
    CString dir;
    CString spe;
    CString typ;
    std::string speOs;
    std::string typOs;
    std::string key;
};

const SeriesPaths& PathsOf(int series)
{
    static SeriesPaths paths[2];
    SeriesPaths& p = paths[series == 0 ? 0 : 1];
    if (p.key.empty() || p.dir != g_strProgramDir) {
        p.dir = g_strProgramDir;
        p.spe = ModelFilePath(series, "spe");
        p.typ = ModelFilePath(series, "typ");
        p.speOs = OsPath(p.spe);
        p.typOs = OsPath(p.typ);
        p.key = std::string(p.spe) + '\n' + std::string(p.typ);
    }
    return p;
}

} // namespace

namespace {

const CSharedList<CModelType>& DerivedTypes(CachedModelFiles& files, int series, int muCapacity)
{
    auto found = files.derived.find(muCapacity);
    if (found == files.derived.end()) {
        std::vector<CModelType> types = files.types;
        for (CModelType& type : types)
            SetDerivedCapacities(type, series, muCapacity);
        found = files.derived.emplace(muCapacity, CSharedList<CModelType>(std::move(types))).first;
    }
    return found->second;
}

} // namespace

BOOL ReadModelFilesCached(int series, int muCapacity, CSharedTexts& descriptions,
                          CSharedList<CModelType>& types)
{
    static std::mutex guard;
    static std::map<std::string, CachedModelFiles> cache;
    // Within one read scope (a project load) the files are checked once.
    const unsigned generation = SettingsReadGeneration();
    std::lock_guard<std::mutex> lock(guard);
    const SeriesPaths& paths = PathsOf(series);
    const CString& spePath = paths.spe;
    const CString& typPath = paths.typ;
    const std::string& key = paths.key;
    auto it = cache.find(key);
    if (generation != 0 && it != cache.end() && it->second.checkedGeneration == generation) {
        descriptions = it->second.descriptions;
        types = DerivedTypes(it->second, series, muCapacity);
        return TRUE;
    }
    const FileStamp spe = StampOfOsPath(paths.speOs);
    const FileStamp typ = StampOfOsPath(paths.typOs);
    if (it == cache.end() || !(it->second.spe == spe) || !(it->second.typ == typ)) {
        CachedModelFiles fresh;
        std::vector<CString> read;
        if (!spe.exists || !typ.exists || !ReadModelDescriptions(spePath, read)
            || !ReadModelTypes(typPath, int(read.size()), fresh.types)) {
            cache.erase(key);
            return FALSE;
        }
        fresh.descriptions = CSharedTexts(std::move(read));
        fresh.spe = spe;
        fresh.typ = typ;
        it = cache.insert_or_assign(key, std::move(fresh)).first;
    }
    it->second.checkedGeneration = generation;
    descriptions = it->second.descriptions;
    types = DerivedTypes(it->second, series, muCapacity);
    return TRUE;
}

void SetDerivedCapacities(CModelType& type, int series, int muCapacity)
{
    const bool hx5 = series == 0;
    type.m_nMU = (hx5 || type.m_nL > 0) ? muCapacity : 0;
    type.m_nF = hx5 ? 240 : 0;
    type.m_nJ = hx5 ? 63 : 0;
    type.m_nK = hx5 ? 63 : 0;
    type.m_nLG = hx5 ? 15 : 0;
    type.m_nNI = hx5 ? 31 : 0;
    type.m_nNQ = hx5 ? 15 : 0;
}

// The FBD station body: the whole of a *.mfb file and the FBD station part
// of a project file. Sections follow each other without markers; the
// header's version decides which are present. The writer always writes a
// model and a version that read back whole; the reader checks every count
// and index it uses and reports a body it cannot take as a failure.
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include "link/AppGlobals.h"
#include "link/StationRecordsFile.h"
#include "platform/CArchive.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

const int kStoredGlyphs = FBD_USER_GLYPHS;
const int kRouteStored = 4;
const int kMaxPages = 8;

BOOL IsPageCount(int n)
{
    return n >= 1 && n <= kMaxPages;
}

// The writer keeps to what the reader takes: a page count outside 1 to 8
// is stored as the nearest it takes.
int StorablePageCount(int n)
{
    return n < 1 ? 1 : n > kMaxPages ? kMaxPages : n;
}

void SerializeInt(CArchive& ar, int& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void StorePoint(CArchive& ar, const CPoint& p)
{
    ar << p.x << p.y;
}

CPoint LoadPoint(CArchive& ar)
{
    CPoint p;
    ar >> p.x >> p.y;
    return p;
}

// A text in exactly 1000 bytes, zero-filled; longer texts are cut.
void StoreFixedText(CArchive& ar, const CString& text)
{
    char field[CFBDProgram::PRINT_TITLE_BYTES] = {};
    std::memcpy(field, text.GetString(),
                std::min<size_t>(size_t(text.GetLength()), sizeof field));
    ar.Write(field, sizeof field);
}

CString LoadFixedText(CArchive& ar)
{
    char field[CFBDProgram::PRINT_TITLE_BYTES] = {};
    ar.Read(field, sizeof field);
    return CString(field, int(strnlen(field, sizeof field)));
}

} // namespace

// ---- entry points ---------------------------------------------------------

int CFBDProgram::Load(CFile* file)
{
    CArchive ar(file, CArchive::load);
    // A linked station keeps the number its controller answers at.
    const int linkedId = m_nStationId;
    const BOOL ok = LoadBody(ar);
    if (m_bLinked)
        m_nStationId = linkedId;
    ar.Close();
    return ok && !ar.IsFailed() ? FBD_LOAD_OK : FBD_LOAD_FAILED;
}

int CFBDProgram::Save(CFile* file)
{
    CArchive ar(file, CArchive::store);
    StoreBody(ar);
    ar.Close();
    return ar.IsFailed() ? 0 : 1;
}

void CFBDProgram::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        StoreBody(ar);
    else
        LoadBody(ar);
}

CString CFBDProgram::HeaderForStore() const
{
    const CString brand = LoadBrandWord();
    const char* word = brand == "ZUL" ? "ZUL" : (brand == "TALVIR" || brand == "NEB") ? "NEB"
                                                                                      : "HX5";
    CString header;
    header.Format("%s Ver:%s", word, IsSeries3() ? "3.73" : "3.6");
    return header;
}

float CFBDProgram::VersionOf(const CString& header)
{
    const int colon = header.Find(':');
    return colon < 0 ? 0.0f : float(std::atof(header.Mid(colon + 1).GetString()));
}

// ---- storing ----------------------------------------------------------------

void CFBDProgram::StoreBody(CArchive& ar)
{
    m_strVersionText = HeaderForStore();
    // A body stored without a model would read back as its header alone, one
    // with a model beyond its series' tables would be refused.
    const int model = m_nModel < 0 || (m_nModelCount > 0 && m_nModel >= m_nModelCount) ? 0
                                                                                     : m_nModel;
    ar << m_strVersionText << m_nPassword << StorablePageCount(m_nPagesDown) << m_nCounterRetentive
       << m_nSysSetting2A << m_nSysSetting2B << model << m_nStationId << m_nSysSetting1B
       << m_nSysSetting1D;
    SerializeAnalogChannels(ar, 1);
    ar.Write(m_UserGlyphs, kStoredGlyphs * GLYPH_BYTES);
    StoreComments(ar);
    StoreElements(ar);
    StoreWires(ar);
    StorePins(ar);
    ar << m_nSysSetting1C;
    for (const CString& title : m_strPrintTitle)
        StoreFixedText(ar, title);
    ar << m_nSysSetting2D;
    SerializeAnalogChannels(ar, 5);
    StoreSimRules(ar, m_SimRules);
    ar << StorablePageCount(m_nPagesAcross);
    StoreTrailer(ar);
}

void CFBDProgram::SerializeAnalogChannels(CArchive& ar, int first)
{
    for (int n = first; n < first + 4; ++n)
        for (int* v : {&m_nAnalogGain[n], &m_nAnalogOffset[n], &m_nAnalogSetFlag[n]})
            SerializeInt(ar, *v);
}

void CFBDProgram::StoreComments(CArchive& ar) const
{
    ar << m_CommentList.GetCount();
    for (int i = 0; i < m_CommentList.GetCount(); ++i) {
        const CCommentBox& box = m_CommentList.GetAt(i);
        StorePoint(ar, box.m_ptPos);
        ar << box.m_strText << box.m_rcText.left << box.m_rcText.top << box.m_rcText.right
           << box.m_rcText.bottom << box.m_nSpare2 << box.m_nSpare1 << box.m_nPage
           << box.m_fZoom;
    }
}

// Four route points per wire; an unrouted wire stores four zero points.
void CFBDProgram::StoreWires(CArchive& ar) const
{
    ar << m_WireList.GetCount();
    for (int i = 0; i < m_WireList.GetCount(); ++i) {
        const CWire& wire = m_WireList.GetAt(i);
        ar << wire.m_strTargetName << wire.m_nTargetPin << wire.m_strSourceName
           << wire.m_nSourcePin;
        for (int k = 0; k < kRouteStored; ++k)
            StorePoint(ar, k < int(wire.m_route.size()) ? wire.m_route[size_t(k)] : CPoint());
    }
}

void CFBDProgram::StorePins(CArchive& ar) const
{
    ar << m_PinList.GetCount();
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        ar << pin.m_nDirection << pin.m_strElemName << pin.m_strPinNumber << pin.m_strSource
           << pin.m_bConnected << pin.m_nId;
        StorePoint(ar, pin.m_ptPos);
        ar << pin.m_nLinkCount << pin.m_nPeerId;
    }
}

void CFBDProgram::StoreTrailer(CArchive& ar)
{
    for (int word : m_MiscWords)
        ar << word;
    ar << m_nMenuLanguage << m_nCharSet << m_nSysSetting3A << m_nSysSetting3B
       << m_nRegisterType << m_nSeries << m_nDaylightSaving;
    const int mode = m_nDaylightSaving;
    const int* rules = mode >= 1 && mode <= 2 ? m_DaylightRules[mode - 1] : m_DaylightRules[2];
    for (int i = 0; i < 5; ++i)
        ar << (mode == 0 ? 0 : rules[i]);
    ar << m_nSysSetting3D;
    if (!IsSeries3())
        return;
    SerializeNetworkAddresses(ar, *this);
    SerializeMappingTables(ar, *this);
    SerializeNetModeGroup(ar, *this);
    ar << m_bMailUserDefined << m_nNetworkRole;
    StoreMailUrl(ar, m_mailUserUrl);
}

// ---- loading ----------------------------------------------------------------

// The header and the station's model. A stored model of -1 (older files)
// leaves the body unread, as does a version of 2.5 or less.
BOOL CFBDProgram::LoadHeader(CArchive& ar, float& version, int& model)
{
    m_strVersionText.Empty();
    ar >> m_strVersionText >> m_nPassword >> m_nPagesDown >> m_nCounterRetentive
       >> m_nSysSetting2A >> m_nSysSetting2B >> model >> m_nStationId >> m_nSysSetting1B
       >> m_nSysSetting1D;
    if (ar.IsFailed() || model < -1 || !IsPageCount(m_nPagesDown))
        return FALSE;
    version = VersionOf(m_strVersionText);
    m_nSeries = double(version) > 3.6 ? 0 : 1;
    if (model < 0)
        return TRUE;
    // The station keeps the model the body names, within its series' tables.
    m_nModel = model;
    LoadModelTables();
    if (m_nModel != model)
        return FALSE;
    m_nModelCode = GetModelCode(m_nModel);
    return TRUE;
}

BOOL CFBDProgram::LoadBody(CArchive& ar)
{
    ClearDiagram();
    float version = 0;
    int model = 0;
    if (!LoadHeader(ar, version, model))
        return FALSE;
    if (model < 0 || !(version > 2.5f)) {
        FinishLoad();
        return TRUE;
    }
    SerializeAnalogChannels(ar, 1);
    ar.Read(m_UserGlyphs, kStoredGlyphs * GLYPH_BYTES);
    if (!LoadComments(ar) || !LoadElements(ar, version) || !LoadWires(ar) || !LoadPins(ar))
        return FALSE;
    ar >> m_nSysSetting1C;
    for (CString& title : m_strPrintTitle)
        title = LoadFixedText(ar);
    ar >> m_nSysSetting2D;
    SerializeAnalogChannels(ar, 5);
    LoadSimRules(ar, m_SimRules);
    ar >> m_nPagesAcross;
    if (ar.IsFailed() || !IsPageCount(m_nPagesAcross))
        return FALSE;
    const int series = m_nSeries;
    if (!LoadTrailer(ar, version))
        return FALSE;
    if (m_nSeries != series)
        LoadModelTables();
    FinishLoad();
    return TRUE;
}

namespace {

// A function block is named "B" and three digits, its number apart. Files
// from before that rule held in every dialog may carry a block named by its
// number (T01, C01 ...), which the lists leave out and the Write refuses.
bool IsStrayBlock(const CItemBase& item)
{
    const CElementKind* kind = FindElementKind(item.m_nType);
    return kind && (kind->flags & KIND_FUNCTION_BLOCK) && CString(kind->prefix) == "B" &&
           !item.m_strName.IsEmpty() && item.m_strName[0] != 'B';
}

// The one block among those sharing a name whose place for the pin is where
// the pin sits; -1 when none or several are.
int PinOwner(const std::vector<CItemBase*>& sharing, const CItemPin& pin)
{
    int owner = -1;
    for (size_t k = 0; k < sharing.size(); ++k) {
        const CItemBase& item = *sharing[k];
        const CPoint off = item.PinOffset(std::atoi(pin.m_strPinNumber.GetString()), pin.m_nDirection);
        if (CPoint(item.m_ptPos.x + off.x, item.m_ptPos.y + off.y) != pin.m_ptPos)
            continue;
        if (owner >= 0)
            return -1;
        owner = int(k);
    }
    return owner;
}

std::string Key(const CString& name)
{
    return std::string(name.GetString(), size_t(name.GetLength()));
}

// The number of a name as MakeUniqueName("B") forms it ("B" and at least
// three digits, no more leading zeros than three digits need); 0 for any
// other name.
int BlockNameNumber(const CString& name)
{
    const int digits = name.GetLength() - 1;
    if (digits < 3 || digits > 9 || name[0] != 'B')
        return 0;
    for (int i = 1; i <= digits; ++i)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    const int number = std::atoi(name.GetString() + 1);
    return digits == 3 || name[1] != '0' ? number : 0;
}

// The block names a load hands out: the lowest free number each time, as
// MakeUniqueName("B") gives it, from one set of the numbers taken.
class CFreeBlockNames {
public:
    explicit CFreeBlockNames(const CFBDProgram& p)
    {
        for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
            if (const int number = BlockNameNumber(p.m_ItemList.GetAt(i)->m_strName))
                m_taken.insert(number);
    }
    CString Next()
    {
        while (m_taken.count(m_next))
            ++m_next;
        CString name;
        name.Format("B%03d", m_next++);
        return name;
    }

private:
    std::unordered_set<int> m_taken;
    int m_next = 1;
};

// The blocks bearing one stray name (with any other element of that name),
// in list order, and their new names.
struct CStrayGroup {
    CString name;
    std::vector<CItemBase*> sharing;
    std::vector<int> owners; // per pin of the name: the block it belongs to
    std::vector<int> pins;
    bool split = true;       // every pin of the name has one owner
};

class CStrayRenaming {
public:
    explicit CStrayRenaming(CFBDProgram& p) : m_p(p) {}

    void Run()
    {
        Gather();
        if (m_groups.empty())
            return;
        FindOwners();
        CFreeBlockNames free(m_p);
        for (CStrayGroup& group : m_groups) {
            if (group.sharing.size() == 1)
                m_single[Key(group.name)] = free.Next();
            else if (group.split)
                for (CItemBase* item : group.sharing)
                    m_fresh[item] = free.Next();
        }
        RenameSingles();
        SplitShared();
    }

private:
    CStrayGroup* GroupOf(const CString& name)
    {
        const auto found = m_index.find(Key(name));
        return found == m_index.end() ? nullptr : &m_groups[found->second];
    }

    // The stray names in the order of their first block, then every element
    // bearing each.
    void Gather()
    {
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
            const CItemBase& item = *m_p.m_ItemList.GetAt(i);
            if (IsStrayBlock(item) && m_index.emplace(Key(item.m_strName), m_groups.size()).second)
                m_groups.push_back(CStrayGroup{ item.m_strName, {}, {}, {} });
        }
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
            if (CStrayGroup* group = GroupOf(m_p.m_ItemList.GetAt(i)->m_strName))
                group->sharing.push_back(m_p.m_ItemList.GetAt(i));
    }

    // Blocks that came to share a stray name (a later block of the kind was
    // given the same one) are told apart by where their pins sit. A pin on
    // none or several of them leaves the name as it is: nothing then tells
    // their pins apart.
    void FindOwners()
    {
        for (int i = 0; i < m_p.m_PinList.GetCount(); ++i) {
            CStrayGroup* group = GroupOf(m_p.m_PinList.GetAt(i).m_strElemName);
            if (!group || group->sharing.size() < 2 || !group->split)
                continue;
            const int owner = PinOwner(group->sharing, m_p.m_PinList.GetAt(i));
            group->split = owner >= 0;
            group->pins.push_back(i);
            group->owners.push_back(owner);
        }
    }

    // Each block alone with its stray name takes its new one, its pins,
    // wires and split points with it, as RenameElement does one by one.
    void RenameSingles()
    {
        if (m_single.empty())
            return;
        auto renamed = [this](const CString& name) -> const CString* {
            const auto found = m_single.find(Key(name));
            return found == m_single.end() ? nullptr : &found->second;
        };
        std::unordered_map<int, CString> byPin;
        for (int i = 0; i < m_p.m_PinList.GetCount(); ++i) {
            CItemPin& pin = m_p.m_PinList.GetAt(i);
            const CString own = pin.m_strElemName;
            if (const CString* fresh = renamed(own)) {
                byPin[pin.m_nId] = *fresh;
                pin.m_strElemName = *fresh;
            }
            const CString* source = renamed(pin.m_strSource);
            if (source && pin.m_strSource != own)
                pin.m_strSource = *source;
        }
        for (int w = 0; w < m_p.m_WireList.GetCount(); ++w) {
            CWire& wire = m_p.m_WireList.GetAt(w);
            const auto source = byPin.find(wire.m_nSourcePin);
            const auto target = byPin.find(wire.m_nTargetPin);
            if (source != byPin.end())
                wire.m_strSourceName = source->second;
            if (target != byPin.end() && wire.m_nTargetPin != wire.m_nSourcePin)
                wire.m_strTargetName = target->second;
        }
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
            CItemBase& item = *m_p.m_ItemList.GetAt(i);
            if (IsSplitPoint(item)) {
                const int slash = item.m_strSymbol.Find('/');
                const CString head = slash < 0 ? item.m_strSymbol : item.m_strSymbol.Left(slash);
                if (const CString* fresh = renamed(head))
                    item.m_strSymbol = *fresh + (slash < 0 ? CString() : item.m_strSymbol.Mid(slash));
            } else if (const CString* fresh = IsStrayBlock(item) ? renamed(item.m_strName) : nullptr) {
                item.SetName(*fresh);
            }
        }
    }

    // Each block of a shared name takes its own, and its pins go with it;
    // wires and fed input pins then take the name of the pin they hold on to.
    void SplitShared()
    {
        if (m_fresh.empty())
            return;
        std::unordered_set<std::string> oldNames;
        for (CStrayGroup& group : m_groups) {
            if (group.sharing.size() < 2 || !group.split)
                continue;
            oldNames.insert(Key(group.name));
            for (CItemBase* item : group.sharing)
                item->SetName(m_fresh[item]);
            for (size_t k = 0; k < group.pins.size(); ++k)
                m_p.m_PinList.GetAt(group.pins[k]).m_strElemName = group.sharing[size_t(group.owners[k])]->m_strName;
        }
        std::unordered_map<int, int> pinById; // the last pin of each id
        for (int i = 0; i < m_p.m_PinList.GetCount(); ++i)
            pinById[m_p.m_PinList.GetAt(i).m_nId] = i;
        auto follow = [&](CString& name, int pinId) {
            if (!oldNames.count(Key(name)))
                return;
            const auto found = pinById.find(pinId);
            if (found != pinById.end())
                name = m_p.m_PinList.GetAt(found->second).m_strElemName;
        };
        for (int w = 0; w < m_p.m_WireList.GetCount(); ++w) {
            CWire& wire = m_p.m_WireList.GetAt(w);
            follow(wire.m_strSourceName, wire.m_nSourcePin);
            follow(wire.m_strTargetName, wire.m_nTargetPin);
        }
        for (int i = 0; i < m_p.m_PinList.GetCount(); ++i) {
            CItemPin& pin = m_p.m_PinList.GetAt(i);
            follow(pin.m_strSource, pin.m_nPeerId);
        }
    }

    CFBDProgram& m_p;
    std::vector<CStrayGroup> m_groups;
    std::unordered_map<std::string, size_t> m_index;
    std::unordered_map<std::string, CString> m_single;
    std::unordered_map<const CItemBase*, CString> m_fresh;
};

// Each stray block takes a free block name, its pins and wires with it: one
// pass over the elements, pins and wires, however many there are.
void RenameStrayBlocks(CFBDProgram& p)
{
    CStrayRenaming(p).Run();
}

} // namespace

void CFBDProgram::FinishLoad()
{
    RenameStrayBlocks(*this);
    RecountOperandUsage();
    ResetUndoHistory();
}

BOOL CFBDProgram::LoadComments(CArchive& ar)
{
    m_CommentList.RemoveAll();
    int count = 0;
    ar >> count;
    if (count < 0)
        return FALSE;
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        CCommentBox box;
        box.m_ptPos = LoadPoint(ar);
        ar >> box.m_strText >> box.m_rcText.left >> box.m_rcText.top >> box.m_rcText.right
           >> box.m_rcText.bottom >> box.m_nSpare2 >> box.m_nSpare1 >> box.m_nPage
           >> box.m_fZoom;
        if (!ar.IsFailed())
            m_CommentList.Add(box);
    }
    return !ar.IsFailed();
}

BOOL CFBDProgram::LoadWires(CArchive& ar)
{
    m_WireList.RemoveAll();
    int count = 0;
    ar >> count;
    if (count < 0)
        return FALSE;
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        CWire wire;
        ar >> wire.m_strTargetName >> wire.m_nTargetPin >> wire.m_strSourceName
           >> wire.m_nSourcePin;
        // Most wires are stored unrouted: their route is made only when a
        // point is set.
        CPoint route[kRouteStored];
        bool routed = false;
        for (CPoint& point : route) {
            point = LoadPoint(ar);
            routed = routed || !(point == CPoint());
        }
        if (routed)
            wire.m_route.assign(route, route + kRouteStored);
        if (!ar.IsFailed())
            m_WireList.Add(wire);
    }
    return !ar.IsFailed();
}

BOOL CFBDProgram::LoadPins(CArchive& ar)
{
    m_PinList.RemoveAll();
    int count = 0;
    ar >> count;
    if (count < 0)
        return FALSE;
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        CItemPin pin;
        int direction = 0;
        ar >> direction >> pin.m_strElemName >> pin.m_strPinNumber >> pin.m_strSource
           >> pin.m_bConnected >> pin.m_nId;
        pin.m_nDirection = direction == 0 ? PIN_INPUT : PIN_OUTPUT;
        pin.m_ptPos = LoadPoint(ar);
        ar >> pin.m_nLinkCount >> pin.m_nPeerId;
        if (!ar.IsFailed())
            m_PinList.Add(pin);
    }
    return !ar.IsFailed();
}

// The settings after the diagram: each group only while data remain, as
// older bodies end earlier; a group cut in the middle fails the body.
BOOL CFBDProgram::LoadTrailer(CArchive& ar, float version)
{
    if (version > 3.3f && !LoadSettingWords(ar))
        return !ar.IsFailed();
    const std::function<void()> groups[] = {
        [&] {
            ar >> m_nMenuLanguage >> m_nCharSet;
            if (m_nMenuLanguage < 1)
                m_nMenuLanguage = 1;
        },
        [&] { ar >> m_nSysSetting3A >> m_nSysSetting3B >> m_nRegisterType; },
        [&] {
            int series = 0;
            ar >> series;
            m_nSeries = series == 0 ? 0 : 1;
        },
        [&] { LoadDaylightSaving(ar); },
        [&] { ar >> m_nSysSetting3D; },
    };
    for (const std::function<void()>& group : groups) {
        if (!HasUnreadData(ar))
            return !ar.IsFailed();
        group();
    }
    if (!IsSeries3() || !HasUnreadData(ar))
        return !ar.IsFailed();
    SerializeNetworkAddresses(ar, *this);
    if (HasUnreadData(ar))
        SerializeMappingTables(ar, *this);
    if (HasUnreadData(ar))
        SerializeNetModeGroup(ar, *this);
    if (version > 3.7f && HasUnreadData(ar))
        ar >> m_bMailUserDefined;
    if (version > 3.71f && HasUnreadData(ar))
        ar >> m_nNetworkRole;
    if (version > 3.72f && HasUnreadData(ar))
        LoadMailUrl(ar, m_mailUserUrl);
    return !ar.IsFailed();
}

// The 40 settings words. FALSE when the data end among them: older bodies
// held the menu language in the first two words, which then move.
BOOL CFBDProgram::LoadSettingWords(CArchive& ar)
{
    for (int i = 0; i < MISC_WORDS; ++i) {
        if (!HasUnreadData(ar)) {
            m_nMenuLanguage = m_MiscWords[0];
            m_nCharSet = m_MiscWords[1];
            m_MiscWords[0] = 0;
            m_MiscWords[1] = 1;
            return FALSE;
        }
        ar >> m_MiscWords[i];
    }
    return TRUE;
}

void CFBDProgram::LoadDaylightSaving(CArchive& ar)
{
    int values[5] = {};
    ar >> m_nDaylightSaving;
    for (int& v : values)
        ar >> v;
    if (m_nDaylightSaving >= 1 && m_nDaylightSaving <= 3)
        std::memcpy(m_DaylightRules[m_nDaylightSaving - 1], values, sizeof values);
}

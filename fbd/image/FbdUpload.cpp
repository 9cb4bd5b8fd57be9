// Rebuilding a diagram from the block and coil records of an upload: one element
// per record with its fields and pins, the source names its inputs read,
// the operand elements those names call for, then wires and arrangement.
// Nothing of the program changes until every record has been read whole.
#include "fbd/image/FbdImage.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/image/FbdRecord.h"
#include "link/CBlockNameTable.h"
#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct CUploaded {
    std::unique_ptr<CItemBase> item;
    std::vector<CItemPin> pins;
};

// The operand kinds a record names by their leading characters, longest
// first; "A" is an analog input, named "Ai" in the diagram.
struct CSourceKind {
    const char* prefix;
    int type;
};
const CSourceKind kSourceKinds[] = {
    {"High", ELEM_HIGH}, {"Low", ELEM_LOW},     {"HS", ELEM_HSINPUT}, {"AT", ELEM_AT},
    {"AQ", ELEM_AQ},     {"NI", ELEM_NAINPUT},  {"NQ", ELEM_NAQ},     {"Ai", ELEM_AINPUT},
    {"A", ELEM_AINPUT},  {"I", ELEM_INPUT},     {"J", ELEM_JINPUT},   {"X", ELEM_XINPUT},
    {"Z", ELEM_ZINPUT},  {"V", ELEM_VINPUT},    {"Q", ELEM_OUTPUT},   {"Y", ELEM_YOUTPUT},
    {"M", ELEM_MARKER},  {"N", ELEM_NMARKER},
};

const CSourceKind* SourceKindOf(const CString& name)
{
    for (const CSourceKind& kind : kSourceKinds)
        if (name.Left(int(std::strlen(kind.prefix))) == kind.prefix)
            return &kind;
    return nullptr;
}

// The diagram's name of a source: "A01" is the analog input Ai01; a
// lower-case block name is the block's further output.
CString ElementNameOf(const CString& source)
{
    if (source.GetLength() == 3 && source[0] == 'A')
        return "Ai" + source.Mid(1);
    if (!source.IsEmpty() && source[0] == 'b')
        return "B" + source.Mid(1);
    return source;
}

// The model's entry of an operand a source names, null for the kinds
// without numbers (High, Low) and names of no operand kind.
CBlockKindEntry* SourceEntry(CBlockNameTable* table, const CString& name)
{
    const CSourceKind* kind = SourceKindOf(name);
    return table && kind ? BlockKindOf(*table, kind->type) : nullptr;
}

BOOL InEntry(const CBlockKindEntry& entry, int number)
{
    return number >= 1 && size_t(number) <= entry.m_used.size();
}

// Every operand the inputs name carries a number its kind's model offers;
// a high-speed input is let through, the upload telling afterwards that
// the model cannot give it.
BOOL SourceNumbersFit(const std::vector<std::unique_ptr<CUploaded>>& blocks, CBlockNameTable* table)
{
    for (const auto& block : blocks)
        for (const CItemPin& pin : block->pins) {
            const CString name = ElementNameOf(pin.m_strSource);
            CBlockKindEntry* entry = SourceEntry(table, name);
            if (entry && name.Left(2) != "HS" && !InEntry(*entry, CFBDProgram::GetElementNumber(name)))
                return FALSE;
        }
    return TRUE;
}

BOOL NumberInRange(CBlockNameTable* table, CItemBase& item, int number)
{
    CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr;
    const int last = entry ? int(entry->m_used.size()) : 255;
    return number >= 1 && number <= last;
}

BOOL NumbersInRange(CBlockNameTable* table, CItemBase& item)
{
    const int* number = BlockNumberField(item);
    if (number && !NumberInRange(table, item, *number))
        return FALSE;
    const int second = item.SecondNumber();
    return !second || NumberInRange(table, item, second);
}

// A block record is whole at the length its frame is written in or at the
// length the controller's read of its kind answers with (a timer of the
// short layout is written in 34 bytes and read back in 38; a short record
// of 24 carries the head alone).
BOOL BlockLengthFits(const std::vector<BYTE>& b, int command)
{
    const int length = int(b.size());
    if (length == RelayRequestLength(command))
        return TRUE;
    BYTE head[RELAY_BUFFER_SIZE] = {};
    std::memcpy(head, b.data(), std::min(b.size(), sizeof head));
    const int index = FbdBlockRecordIndex(head);
    return index > 0 && length == RelayReplyLength(index) && b.back() == RELAY_ETX;
}

// The family whose command letters a record carries; the block family
// for any other letters, whose kind columns then decide.
const CFbdFrameFamily& FamilyOfLetters(char first, char second)
{
    for (char family : {CFbdRecord::COIL_FAMILY, CFbdRecord::ANALOG_FAMILY}) {
        const CFbdFrameFamily& f = FbdFrameFamilyOf(family);
        if (f.letters[0] == first && f.letters[1] == second)
            return f;
    }
    return FbdFrameFamilyOf(0);
}

// One record into an element with its pins (ids from firstId on); null
// when the record cannot be a block's.
std::unique_ptr<CUploaded> ReadRecord(const CFbdFrame& record, CBlockNameTable* table, int firstId)
{
    const std::vector<BYTE>& b = record.bytes;
    if (b.size() < 15)
        return nullptr;
    const CFbdFrameFamily& family = FamilyOfLetters(char(b[5]), char(b[6]));
    const BOOL byName = family.family != 0;
    // A block record's family is a digit; the letters of the other frame
    // families name no block.
    const BOOL blockFamily = CFbdRecord::IsBlockFamily(char(b[11]));
    const int type = byName        ? FbdBlockTypeOf(family.family, char(b[7]))
                     : blockFamily ? FbdBlockTypeOf(char(b[11]), char(b[12]))
                                   : 0;
    const CString name(reinterpret_cast<const char*>(&b[7]), family.nameLength);
    if (!type || !family.isName(name))
        return nullptr;
    auto up = std::make_unique<CUploaded>();
    up->item.reset(CreateElementOfType(type));
    if (!up->item)
        return nullptr;
    CItemBase& item = *up->item;
    CFbdRecord reader(b.data(), int(b.size()));
    item.ImageLayout(reader);
    const CString elementName = reader.ElementName(name);
    item.SetName(elementName);
    const BOOL inRange = byName ? NumberInRange(table, item, CFBDProgram::GetElementNumber(name))
                              : NumbersInRange(table, item);
    const BOOL whole = byName || BlockLengthFits(b, reader.Command());
    if (!reader.Valid() || !inRange || !whole)
        return nullptr;
    item.m_nPinCount = item.ModePinCount();
    const int outputs = reader.OutputCount();
    for (int n = 0; n < item.m_nPinCount; ++n) {
        CItemPin pin;
        pin.m_nId = firstId + n;
        pin.m_strElemName = elementName;
        pin.m_nDirection = n < outputs ? PIN_OUTPUT : PIN_INPUT;
        const int number = n < outputs ? n : n - outputs + 1;
        pin.m_strPinNumber.Format("%d", number);
        const auto source = reader.Sources().find(number);
        if (pin.m_nDirection == PIN_INPUT && source != reader.Sources().end())
            pin.m_strSource = source->second;
        up->pins.push_back(pin);
    }
    return up;
}

} // namespace

BOOL DecodeFbdImage(const std::vector<CFbdFrame>& records, CFBDProgram& program)
{
    std::vector<std::unique_ptr<CUploaded>> blocks;
    int nextId = 1;
    for (const CFbdFrame& record : records) {
        auto block = ReadRecord(record, program.m_pBlockNames, nextId);
        if (!block)
            return FALSE;
        nextId += int(block->pins.size());
        blocks.push_back(std::move(block));
    }
    if (!SourceNumbersFit(blocks, program.m_pBlockNames))
        return FALSE;
    program.m_bHsUnavailable = FALSE;
    program.m_ItemList.DeleteAll();
    program.m_PinList.RemoveAll();
    program.m_WireList.RemoveAll();
    for (auto& block : blocks) {
        block->item->AfterLoad(program);  // as a loaded record hands its values on
        program.m_ItemList.Add(block->item.release());
        for (const CItemPin& pin : block->pins)
            program.m_PinList.Add(pin);
    }
    program.AddUploadedSources();
    program.RecountOperandUsage();
    program.ArrangeUpload();
    program.ResetUndoHistory();
    return TRUE;
}

// Takes the number of an operand the upload creates, as placing it would:
// FALSE when its kind has no such number free.
BOOL CFBDProgram::BookUploadedSource(const CString& name)
{
    CBlockKindEntry* entry = SourceEntry(m_pBlockNames, name);
    if (!entry)
        return TRUE;
    const int number = GetElementNumber(name);
    if (!InEntry(*entry, number) || entry->m_used[size_t(number) - 1] || entry->m_freeCount <= 0)
        return FALSE;
    return CBlockNameTable::MarkUsed(*entry, number);
}

// The output of the named source an input reads: the further output of a
// block named in lower case; the value output 1 of a block that feeds an
// analog input; output 0 of every other source.
int CFBDProgram::UploadedOutputNumber(const CItemPin& input, const CString& name) const
{
    if (input.m_strSource[0] == 'b')
        return 2;
    const CItemBase* reader = m_ItemList.FindByName(input.m_strElemName);
    const CItemBase* source = m_ItemList.FindByName(name);
    const CElementKind* kind = source ? FindElementKind(source->m_nType) : nullptr;
    const BOOL analogSource = kind && (kind->flags & KIND_ANALOG_SOURCE);
    return reader && source && !analogSource && IsAnalogPin(input, *reader) ? 1 : 0;
}

// Every source an input names gets its element when none carries the name
// yet, and the input its peer: output 0, or the further output of a block
// named in lower case.
void CFBDProgram::AddUploadedSources()
{
    // The records' own elements hold their numbers before any operand is
    // added.
    RecountOperandUsage();
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CString source = m_PinList.GetAt(i).m_strSource;
        if (source.IsEmpty())
            continue;
        const CString name = ElementNameOf(source);
        if (!ElementExists(name)) {
            const CSourceKind* kind = SourceKindOf(name);
            if (!kind || !BookUploadedSource(name)) {
                // The input keeps the name it read and stays unwired.
                m_bHsUnavailable |= kind && KindHasFlag(kind->type, KIND_HIGH_SPEED);
                continue;
            }
            // Every source kind is made here, the network inputs too, which
            // the editor's own factory leaves to the palette.
            CItemBase* item = CreateElementOfType(kind->type);
            if (!item)
                continue;
            item->SetName(name);
            m_ItemList.Add(item);
            BuildPanelPinList(item);
            for (int k = 0; k < m_PanelPins.GetCount(); ++k)
                m_PinList.Add(m_PanelPins.GetAt(k));
            m_PanelPins.RemoveAll();
        }
        const int out = FindPin(name, UploadedOutputNumber(m_PinList.GetAt(i), name), PIN_OUTPUT);
        CItemPin& pin = m_PinList.GetAt(i);
        pin.m_strSource = name;
        pin.m_nPeerId = out >= 0 ? m_PinList.GetAt(out).m_nId : 0;
    }
}

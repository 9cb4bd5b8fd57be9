// Encoding the block frames of a program and rebuilding a program from
// them. The columns of every frame come from the classes' ImageLayout; this
// file adds the envelope, the choice of elements, and on the way back the
// elements, pins and wires the records imply.
#include "fbd/image/FbdImage.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/image/FbdRecord.h"
#include "ladder/image/ImageFrame.h"
#include "link/CBlockNameTable.h"
#include "link/RelayCommandTable.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

const int kFrameBuffer = 256;

} // namespace

BOOL IsFbdCoilName(const CString& name)
{
    return name.GetLength() == 3 && name[0] >= 'A' && name[0] <= 'Z' &&
           std::isxdigit(static_cast<unsigned char>(name[1])) &&
           std::isxdigit(static_cast<unsigned char>(name[2]));
}

BOOL IsFbdBlockName(const CString& name)
{
    if (name.GetLength() != 4 || name[0] != 'B')
        return FALSE;
    for (int i = 1; i < 4; ++i)
        if (name[i] < '0' || name[i] > '9')
            return FALSE;
    return TRUE;
}

BOOL IsFbdAnalogOutputName(const CString& name)
{
    return name.GetLength() == 4 && (name.Left(2) == "AQ" || name.Left(2) == "NQ") &&
           std::isxdigit(static_cast<unsigned char>(name[2])) &&
           std::isxdigit(static_cast<unsigned char>(name[3]));
}

const CFbdFrameFamily& FbdFrameFamilyOf(char family)
{
    static const CFbdFrameFamily coil = {CFbdRecord::COIL_FAMILY, "OW", 3, IsFbdCoilName};
    static const CFbdFrameFamily analog = {CFbdRecord::ANALOG_FAMILY, "PW", 4,
                                           IsFbdAnalogOutputName};
    static const CFbdFrameFamily block = {0, "DW", 4, IsFbdBlockName};
    return family == coil.family ? coil : family == analog.family ? analog : block;
}

namespace {

BOOL IsSentKind(int type)
{
    const CElementKind* kind = FindElementKind(type);
    // A function block without an output (the log block) goes out with the coils.
    return kind && (kind->flags & KIND_FUNCTION_BLOCK) && !(kind->flags & KIND_NO_OUTPUT);
}

// Family and letter of every kind that has a block frame, from the
// classes' own layouts.
const std::map<std::pair<char, char>, int>& KindsByLetter()
{
    static const std::map<std::pair<char, char>, int> table = [] {
        std::map<std::pair<char, char>, int> kinds;
        int count = 0;
        const int* types = ElementTypes(&count);
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<CItemBase> probe(CreateElementOfType(types[i]));
            CFbdRecord record;
            if (probe)
                probe->ImageLayout(record);
            if (record.Family())
                kinds[{record.Family(), record.Letter()}] = types[i];
        }
        return kinds;
    }();
    return table;
}

// The wired inputs of every element, by element name, in one pass; the
// first pin of a number counts, as the pin look-ups elsewhere take it.
std::unordered_map<std::string, CFbdRecord::CSources> WiredInputs(const CFBDProgram& program)
{
    std::unordered_map<std::string, CFbdRecord::CSources> inputs;
    for (int i = 0; i < program.m_PinList.GetCount(); ++i) {
        const CItemPin& pin = program.m_PinList.GetAt(i);
        if (pin.m_nDirection != PIN_INPUT)
            continue;
        auto& sources = inputs[pin.m_strElemName.GetString()];
        const int number = std::atoi(pin.m_strPinNumber.GetString());
        if (!sources.count(number))
            sources[number] = pin.m_strSource.IsEmpty() ? CString() : program.SourceNameOf(pin);
    }
    return inputs;
}

// Analog outputs, outputs, markers, links, HMI screens, PWM, log and shift blocks
// follow the blocks, kind by kind in
// this order.
const int kCoilOrder[] = {ELEM_AQ,      ELEM_NAQ,     ELEM_OUTPUT, ELEM_KOUTPUT,
                          ELEM_MARKER,  ELEM_NMARKER, ELEM_YOUTPUT, ELEM_LINK,
                          ELEM_HMI,     ELEM_PWM,     ELEM_LG,      ELEM_SHIFT};

BOOL EncodeWith(const CFBDProgram& program, const CItemBase& item, int station,
                const CFbdRecord::CSources& inputs, CFbdFrame& frame)
{
    BYTE buffer[kFrameBuffer];
    std::memset(buffer, '0', sizeof buffer);
    CFbdRecord record(buffer, program, item, inputs);
    // One layout serves both directions; writing only reads the element.
    const_cast<CItemBase&>(item).ImageLayout(record);
    const CFbdFrameFamily& family = FbdFrameFamilyOf(record.Family());
    const CString name = record.FrameName(item.m_strName);
    if (!record.Family() || !family.isName(name))
        return FALSE;
    BeginImageFrame(buffer, station, family.letters);
    std::memcpy(buffer + 7, name.GetString(), size_t(family.nameLength));
    frame.command = record.Command();
    const int n = FinishImageFrame(buffer, frame.command);
    frame.bytes.assign(buffer, buffer + n);
    return TRUE;
}

} // namespace

int FbdBlockTypeOf(char family, char letter)
{
    const auto& kinds = KindsByLetter();
    const auto it = kinds.find({family, letter});
    return it == kinds.end() ? 0 : it->second;
}

BOOL EncodeFbdBlock(const CFBDProgram& program, const CItemBase& item, int station,
                    CFbdFrame& frame)
{
    const auto inputs = WiredInputs(program);
    const auto it = inputs.find(item.m_strName.GetString());
    return EncodeWith(program, item, station, it == inputs.end() ? CFbdRecord::CSources() : it->second,
                      frame);
}

CFbdImage EncodeFbdImage(const CFBDProgram& program, int station)
{
    CFbdImage image;
    image.frames.reserve(size_t(program.m_ItemList.GetCount()));
    const auto inputs = WiredInputs(program);
    const CFbdRecord::CSources none;
    auto encode = [&](const CItemBase& item) {
        CFbdFrame frame;
        const auto it = inputs.find(item.m_strName.GetString());
        if (EncodeWith(program, item, station, it == inputs.end() ? none : it->second, frame))
            image.frames.push_back(std::move(frame));
        else
            image.unsent.push_back(item.m_strName);
    };
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i)
        if (IsSentKind(program.m_ItemList.GetAt(i)->m_nType))
            encode(*program.m_ItemList.GetAt(i));
    for (int type : kCoilOrder)
        for (int i = 0; i < program.m_ItemList.GetCount(); ++i)
            if (program.m_ItemList.GetAt(i)->IsKind(type))
                encode(*program.m_ItemList.GetAt(i));
    return image;
}

// One description per element kind with stored fields. Each table lists the
// fields in the order of the class's Fields(); ranges are those the kind's
// dialog accepts, where either mode is allowed its widest.
#include "fbd/KindParams.h"

#include "fbd/AllElements.h"
#include "fbd/ElementFields.h"
#include "resource.h"

#include <cstring>
#include <variant>
#include <vector>

namespace {

// Describes the stored fields of the element kinds in tables and gives access to them by key. A
// key becomes a position by adding up the repeats of the table rows before it, and that position
// picks a pointer from the list StoredFieldRefs() makes for the item. Table and walk must
// therefore agree in order and repeats, or a key reaches another field's value. Readers answer 0
// or empty text when nothing is found, and writers then change nothing. Ranges are not applied on
// writing; ParamInRange() is a separate test for the caller.
const double NONE_LO = 1, NONE_HI = 0; // low > high: no range stated
const double S16_LO = -32768, S16_HI = 32767;

// The shorter macros below fill in parts of this one: INT is a single value with a range, FREE a
// single value without one, and STATE and NUMBER also go without a label.
#define FIELD(key, label, unit, form, repeat, lo, hi) {key, label, unit, form, repeat, lo, hi}
#define INT(key, label, lo, hi) FIELD(key, label, "", PARAM_INT, 1, lo, hi)
#define FREE(key, label, form) FIELD(key, label, "", form, 1, NONE_LO, NONE_HI)
#define STATE(key) FREE(key, 0, PARAM_STATE)
#define NUMBER FREE("number", 0, PARAM_NUMBER)

const CParamField kAQ[] = {STATE("preset")};
const CParamField kNAQ[] = {INT("preset", 0, 0, 9999)};
const CParamField kAR[] = {
    FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 1, 2),
    FIELD("gain", IDS_FBD_GAIN, "", PARAM_REAL, 1, NONE_LO, NONE_HI),
    NUMBER,
    STATE("current"),
    INT("level1", IDS_FBD_LEVEL1, -10000, 32767),
    INT("level2", IDS_FBD_LEVEL2, -10000, 32767),
    INT("maxLevel", IDS_FBD_MAXL, -10000, 32767),
    INT("offset", IDS_FBD_OFFSET, -10000, 10000),
    FIELD("decimals", 0, "", PARAM_CHOICE, 1, 0, 3),
    INT("rate", IDS_FBD_RATE, 0, 32767),
    INT("startStop", IDS_FBD_STSP, 0, 32767),
};
const CParamField kAS[] = {NUMBER, INT("v1", IDS_FBD_PRE_VALUE1, S16_LO, S16_HI),
                           INT("v2", IDS_FBD_PRE_VALUE2, S16_LO, S16_HI),
                           INT("v3", IDS_FBD_PRE_VALUE3, S16_LO, S16_HI), STATE("current")};
// The same five keys as kAS, but in another order: v1 is at position 1 there and at 2 here, so the
// two tables cannot be shared.
const CParamField kMD[] = {STATE("current"), NUMBER, INT("v1", IDS_FBD_PRE_VALUE1, S16_LO, S16_HI),
                           INT("v2", IDS_FBD_PRE_VALUE2, S16_LO, S16_HI),
                           INT("v3", IDS_FBD_PRE_VALUE3, S16_LO, S16_HI)};
// Serves two kinds, ELEM_AT and ELEM_NAINPUT; a field added here changes the positions of both.
const CParamField kCurrentOnly[] = {STATE("current")};
const CParamField kVolts[] = {FIELD("value", 0, "V", PARAM_REAL, 1, NONE_LO, NONE_HI)};
const CParamField kCompare[] = {
    FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 0, 7),
    FIELD("reference", IDS_PL_PRESET, "V", PARAM_REAL, 1, NONE_LO, NONE_HI),
    STATE("hidden"),
    NUMBER,
    FIELD("ax", 0, "V", PARAM_REAL, 1, NONE_LO, NONE_HI),
    FIELD("ay", 0, "V", PARAM_REAL, 1, NONE_LO, NONE_HI),
};
const CParamField kBL[] = {FREE("truthTable", IDS_FBD_PRE_VALUE, PARAM_HEX)};
const CParamField kCounter[] = {
    FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 0, 9),
    FREE("preset", IDS_PL_PRESET, PARAM_INT),
    FREE("upper", IDS_PL_UPPER, PARAM_INT),
    FREE("lower", IDS_PL_LOWER, PARAM_INT),
    FREE("fixedTime", IDS_PL_FIXED_TIME, PARAM_REAL),
    NUMBER,
};
// The range joins the signed low end to the unsigned high end, so 40000 passes ParamInRange()
// whatever the mode.
const CParamField kDR[] = {STATE("value"), STATE("current"), NUMBER,
                           INT("preset", IDS_PL_PRESET, -32768, 65535) /* signed or not by its mode */};
const CParamField kFilter[] = {FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 1, 4),
                               STATE("value"), STATE("current"), NUMBER,
                               FREE("sampling", 0, PARAM_INT), FREE("timeBase", 0, PARAM_CHOICE),
                               FREE("preset", IDS_PL_PRESET, PARAM_INT), FREE("sn", 0, PARAM_INT)};
const CParamField kHsInput[] = {INT("setValue", IDS_PL_PRESET, 1, 1000)};
const CParamField kLG[] = {STATE("stored"), FIELD("preset", IDS_PL_PRESET, "ms", PARAM_INT, 1, 0, 32767),
                           FREE("presetKind", 0, PARAM_CHOICE), FREE("setting1", 0, PARAM_INT),
                           FREE("setting2", 0, PARAM_INT)};
const CParamField kHMI[] = {FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, HMI_MODE_SHOWN, HMI_MODE_HIDDEN)};
const CParamField kLink[] = {
    FIELD("direction", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 0, 1),
    FIELD("operandKind", 0, "", PARAM_CHOICE, 1, 0, 5),
    FREE("firstOperand", IDS_PL_START_COIL, PARAM_INT),
    STATE("spare"),
    FREE("pointCount", IDS_PL_BITS, PARAM_INT),
    FREE("firstWord", IDS_PL_START_MEMORY, PARAM_INT),
};
const CParamField kMU[] = {NUMBER,
                           FREE("modeWord", 0, PARAM_INT),
                           FREE("slaveId", 0, PARAM_HEX),
                           FREE("addrRegister", 0, PARAM_INT),
                           FREE("constAddr", IDS_FBD_ADD, PARAM_HEX),
                           FREE("dataRegister", 0, PARAM_INT)};
// The repeat of 4 makes preset take positions 4 to 7, so this table of five rows describes eight
// values.
const CParamField kMX[] = {STATE("spare"), STATE("current"), NUMBER,
                           FIELD("decimals", 0, "", PARAM_CHOICE, 1, 0, 3),
                           FIELD("preset", IDS_FBD_PRE_VALUE1, "", PARAM_INT, 4, S16_LO, S16_HI)};
const CParamField kPID[] = {
    INT("sv", IDS_FBD_TARGET_VALUE, S16_LO, S16_HI),
    INT("ts", IDS_FBD_SAMP_TIME, 1, 32767),
    INT("kp", IDS_FBD_PROP_GAIN, 1, 32767),
    FIELD("decimals", 0, "", PARAM_CHOICE, 1, 0, 3),
    NUMBER,
    INT("ti", IDS_FBD_INTE_TIME, 1, 32767),
    INT("td", IDS_FBD_DIFF_TIME, 1, 32767),
    STATE("mv"),
    INT("pv", IDS_FBD_TEST_VALUE, S16_LO, S16_HI),
};
// The pairs are stored as four arrays one after another, not pair by pair: widthSource starts at
// position 3, periodSource at 3 + PWM_PAIRS, width at 3 + 2 * PWM_PAIRS and period at 3 + 3 *
// PWM_PAIRS.
const CParamField kPWM[] = {
    FREE("mode", IDS_FBD_MODE, PARAM_CHOICE),
    FREE("output", 0, PARAM_CHOICE),
    STATE("spare"),
    FIELD("widthSource", 0, "", PARAM_CHOICE, PWM_PAIRS, NONE_LO, NONE_HI),
    FIELD("periodSource", 0, "", PARAM_CHOICE, PWM_PAIRS, NONE_LO, NONE_HI),
    FIELD("width", IDS_PL_PULSE, "ms", PARAM_INT, PWM_PAIRS, 0, 32767),
    FIELD("period", IDS_PL_PERIOD, "ms", PARAM_INT, PWM_PAIRS, 0, 32767),
};
// Each range judges its field alone: day 31 passes with any month. The off time stands before the
// on time, minute before hour, so the rows must not be sorted into a more natural order.
const CParamField kRTC[] = {
    FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 0, 5),
    INT("onWeekday", 0, 0, 6),
    INT("offWeekday", 0, 0, 6),
    INT("offMinute", 0, 0, 59),
    INT("offHour", 0, 0, 23),
    INT("onMinute", 0, 0, 59),
    INT("onHour", 0, 0, 23),
    INT("offDay", 0, 1, 31),
    INT("offMonth", 0, 1, 12),
    FREE("offYear", 0, PARAM_TEXT),
    INT("onDay", 0, 1, 31),
    INT("onMonth", 0, 1, 12),
    FREE("onYear", 0, PARAM_TEXT),
    NUMBER,
};
const CParamField kShift[] = {FIELD("coilKind", IDS_PL_TYPE, "", PARAM_CHOICE, 1, 0, 3),
                              FREE("coilCount", IDS_PL_NUM, PARAM_INT), FREE("firstCoil", 0, PARAM_INT)};
const CParamField kSplit[] = {STATE("side")};
const CParamField kTimer[] = {
    FIELD("mode", IDS_FBD_MODE, "", PARAM_CHOICE, 1, 0, 8),
    FIELD("base1", IDS_PL_TIME_UNIT, "", PARAM_CHOICE, 1, 0, 3),
    FIELD("base2", IDS_PL_TIME_UNIT, "", PARAM_CHOICE, 1, 0, 3),
    FREE("preset1", IDS_PL_PRESET, PARAM_REAL), // in units of base1
    FREE("preset2", IDS_PL_PRESET, PARAM_REAL), // in units of base2
    NUMBER,
    FREE("number2", 0, PARAM_NUMBER),
};

#undef FIELD
#undef INT
#undef FREE
#undef STATE
#undef NUMBER

// The count comes from sizeof, so `table` must be the array itself; a pointer would give a wrong
// count.
#define KIND(type, table) {type, table, int(sizeof(table) / sizeof(table[0]))}
// Rows are found by type, so their order is free. A kind without a row has no fields for the
// accessors: reads give 0 or empty text and writes do nothing.
const CKindParams kParams[] = {
    KIND(ELEM_AINPUT, kVolts),        KIND(ELEM_HSINPUT, kHsInput),  KIND(ELEM_PWM, kPWM),
    KIND(ELEM_SHIFT, kShift),         KIND(ELEM_LINK, kLink),        KIND(ELEM_TIMER, kTimer),
    KIND(ELEM_COUNTER, kCounter),     KIND(ELEM_RTC, kRTC),          KIND(ELEM_ANALOG_COMPARE, kCompare),
    KIND(ELEM_VINPUT, kVolts),        KIND(ELEM_SPLIT, kSplit),      KIND(ELEM_AT, kCurrentOnly),
    KIND(ELEM_AQ, kAQ),               KIND(ELEM_DR, kDR),            KIND(ELEM_AS, kAS),
    KIND(ELEM_MD, kMD),               KIND(ELEM_PID, kPID),          KIND(ELEM_MX, kMX),
    KIND(ELEM_AR, kAR),               KIND(ELEM_MU, kMU),            KIND(ELEM_BL, kBL),
    KIND(ELEM_FILTER, kFilter),       KIND(ELEM_NAINPUT, kCurrentOnly), KIND(ELEM_NAQ, kNAQ),
    KIND(ELEM_LG, kLG),               KIND(ELEM_HMI, kHMI),
};
#undef KIND

using FieldRef = StoredFieldRef;

// The walk position of `key`'s `index`th value, or -1.
int PositionOf(int type, const char* key, int index, const CParamField** found)
{
    // `found` is written only on success, so callers set it to null first.
    const CKindParams* params = FindKindParams(type);
    if (!params)
        return -1;
    int position = 0;
    for (int i = 0; i < params->count; ++i) {
        const CParamField& f = params->fields[i];
        if (std::strcmp(f.key, key) == 0) {
            // A known key with an index outside its repeat ends the search, rather than running on
            // into the next field's values.
            if (index < 0 || index >= f.repeat)
                return -1;
            *found = &f;
            // For preset of ELEM_MX with index 2, the four single fields before it give 4, and the
            // result is 6.
            return position + index;
        }
        position += f.repeat;
    }
    return -1;
}

// The address of `key`'s value in `item`, or null.
const FieldRef* RefOf(const std::vector<FieldRef>& refs, const CItemBase& item, const char* key, int index,
                      const CParamField** field)
{
    // The result points into `refs`, so the caller must keep that vector alive while using it. The
    // size test covers an item whose walk is shorter than its table; `field` is then set although
    // the result is null, so callers must test the result and not the field.
    const int position = PositionOf(item.m_nType, key, index, field);
    return position >= 0 && size_t(position) < refs.size() ? &refs[size_t(position)] : nullptr;
}

// std::visit needs an overload for each type the variant can hold, so a new stored type must be
// added here too. Text counts as 0.
struct ToDouble {
    double operator()(int* v) const { return *v; }
    double operator()(float* v) const { return double(*v); }
    double operator()(BYTE* v) const { return *v; }
    double operator()(CString*) const { return 0; }
};

} // namespace

const CKindParams* FindKindParams(int type)
{
    for (const CKindParams& params : kParams) {
        if (params.type == type)
            return &params;
    }
    return nullptr;
}

// Asks for index 0, so a repeated field is found by its first value. Null stands for an unknown
// kind as well as an unknown key.
const CParamField* FindParamField(int type, const char* key)
{
    const CParamField* field = nullptr;
    return PositionOf(type, key, 0, &field) >= 0 ? field : nullptr;
}

// Counted from the item's own walk and not from the table, so it can be compared with the sum of
// the table's repeats, which is 8 for ELEM_MX.
int WalkedFieldCount(const CItemBase& item)
{
    return int(StoredFieldRefs(item).size());
}

// A result of 0 may be a stored 0, a text field or a field not found; use FindParamField() to tell
// whether the kind has the key.
double ParamValue(const CItemBase& item, const char* key, int index)
{
    const std::vector<FieldRef> refs = StoredFieldRefs(item);
    const CParamField* field = nullptr;
    const FieldRef* ref = RefOf(refs, item, key, index, &field);
    return ref ? std::visit(ToDouble(), *ref) : 0;
}

// Cuts the fraction off toward zero: 2.7 gives 2 and -2.7 gives -2.
int ParamInt(const CItemBase& item, const char* key, int index)
{
    return int(ParamValue(item, key, index));
}

float ParamReal(const CItemBase& item, const char* key, int index)
{
    return float(ParamValue(item, key, index));
}

CString ParamText(const CItemBase& item, const char* key, int index)
{
    const std::vector<FieldRef> refs = StoredFieldRefs(item);
    const CParamField* field = nullptr;
    const FieldRef* ref = RefOf(refs, item, key, index, &field);
    CString text;
    if (!ref)
        return text;
    // Text must be taken before the visit below, which would turn it into 0.
    if (CString* const* s = std::get_if<CString*>(ref))
        return **s;
    // From here the table's form decides the look, not the stored type: 2.5 reads "2.500000" as a
    // real but "2" as an integer, and 255 reads "FF" in hex.
    const double value = std::visit(ToDouble(), *ref);
    if (field->form == PARAM_REAL)
        text.Format("%f", value);
    else
        text.Format(field->form == PARAM_HEX ? "%X" : "%d", int(value));
    return text;
}

// Nothing is checked against the field's range. The caller must also keep the value within what
// the stored type can hold, since converting a double that does not fit an int or a BYTE is
// undefined.
void SetParamValue(CItemBase& item, const char* key, double value, int index)
{
    const std::vector<FieldRef> refs = StoredFieldRefs(item);
    const CParamField* field = nullptr;
    const FieldRef* ref = RefOf(refs, item, key, index, &field);
    if (!ref)
        return;
    // The pointers lead into the item, so the assignment changes the item itself. A text field
    // matches none of the three branches and keeps its value.
    if (int* const* i = std::get_if<int*>(ref))
        **i = int(value);
    else if (float* const* f = std::get_if<float*>(ref))
        **f = float(value);
    else if (BYTE* const* b = std::get_if<BYTE*>(ref))
        **b = BYTE(value);
}

void SetParamText(CItemBase& item, const char* key, const CString& text, int index)
{
    const std::vector<FieldRef> refs = StoredFieldRefs(item);
    const CParamField* field = nullptr;
    const FieldRef* ref = RefOf(refs, item, key, index, &field);
    // Only text fields are written; text given for a numeric field is not parsed, and the number
    // stays as it was.
    if (CString* const* s = ref ? std::get_if<CString*>(ref) : nullptr)
        **s = text;
}

bool ParamInRange(const CParamField& field, double value)
{
    // Low above high, as NONE_LO and NONE_HI give it, lets everything pass. Otherwise both ends
    // belong to the range: with 0 to 59, 59 passes and 60 does not. Fractions are not refused, so
    // 1.5 passes for a choice from 1 to 2.
    return field.low > field.high || (value >= field.low && value <= field.high);
}

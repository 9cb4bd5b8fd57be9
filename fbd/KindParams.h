// What a user may set on an element of each kind: one description per kind
// with one entry per stored field, in the order the class's Fields() walks
// them (newest record body). Dialogs, the parameter list, the printed
// listing, the HMI field picker and the panel pages read a field's label,
// unit, form and range here and its value through the walk, so a field is
// described once. HMI screens keep their cells to the HMI editor and have no
// description.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CItemBase;

// How a field's value is written and what it stands for.
enum EParamForm {
    PARAM_INT,    // a decimal integer
    PARAM_HEX,    // an integer shown in hex digits
    PARAM_REAL,   // a real number
    PARAM_TEXT,   // a text
    PARAM_CHOICE, // one of a list (mode, time base, operand kind ...)
    PARAM_NUMBER, // the block's own number
    PARAM_STATE,  // kept by the controller or the program, not set by the user
};

struct CParamField {
    const char* key;   // the field's name, as readers ask for it
    UINT label;        // string id of its label, 0 when it has none of its own
    const char* unit;  // unit text, "" for none
    EParamForm form;
    int repeat;        // values the walk visits for this entry (arrays)
    double low, high;  // accepted range; low > high: none stated
};

struct CKindParams {
    int type;
    const CParamField* fields;
    int count;
};

// The description of a kind, or null for a kind that stores nothing.
const CKindParams* FindKindParams(int type);
// The entry of `key` for the element's kind, or null.
const CParamField* FindParamField(int type, const char* key);
// The stored values the element's Fields() walk visits, in walk order.
int WalkedFieldCount(const CItemBase& item);

// The value of `key` (its `index`th for an array), read through the walk;
// 0 for a key the kind does not describe.
double ParamValue(const CItemBase& item, const char* key, int index = 0);
// The value as the integer or the real the field holds.
int ParamInt(const CItemBase& item, const char* key, int index = 0);
float ParamReal(const CItemBase& item, const char* key, int index = 0);
// The text of a PARAM_TEXT field, or the value as its form writes it:
// "%d" for integers, "%X" for hex, "%f" for reals.
CString ParamText(const CItemBase& item, const char* key, int index = 0);
// Sets a number field (integers truncate); texts are left alone.
void SetParamValue(CItemBase& item, const char* key, double value, int index = 0);
// Sets a PARAM_TEXT field; numbers are left alone.
void SetParamText(CItemBase& item, const char* key, const CString& text, int index = 0);
// True when the field states a range and `value` lies in it, or states none.
bool ParamInRange(const CParamField& field, double value);

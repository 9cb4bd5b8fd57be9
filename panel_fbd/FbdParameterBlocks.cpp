/*
 * Finds a block's settings by key and array index in a copied set of facts; the typed getters turn
 * a missing setting into zero or empty text.
 */
#include "panel_fbd/FbdParameterBlocks.h"

#include <cstdlib>

double FbdSettingFact::Number() const
{
    // A text is parsed from its start, so "07" gives 7 and a non-number gives 0.
    return real ? double(realValue) : isText ? std::atof(text.GetString()) : intValue;
}

const FbdSettingFact* FbdBlockFacts::Setting(const char* key, int index) const
{
    for (const FbdSettingFact& s : settings)
        if (s.key == key && s.index == index)
            return &s;
    return nullptr;
}

int FbdBlockFacts::Int(const char* key, int index) const
{
    const FbdSettingFact* s = Setting(key, index);
    return s ? s->intValue : 0;
}

float FbdBlockFacts::Real(const char* key, int index) const
{
    const FbdSettingFact* s = Setting(key, index);
    return s ? s->realValue : 0.0f;
}

CString FbdBlockFacts::Text(const char* key, int index) const
{
    const FbdSettingFact* s = Setting(key, index);
    return s ? s->text : CString();
}

int FbdBlockFacts::InputPin(const char* key, int index) const
{
    const FbdSettingFact* s = Setting(key, index);
    return s ? s->inputPin : 0;
}

CString FbdBlockFacts::Code(int pin) const
{
    // Pins count from 1: pin 1 reads codes[0], pin 0 gives the blank.
    return pin >= 1 && pin <= int(codes.size()) ? codes[size_t(pin - 1)] : CString(" ");
}

// The field forms of an FBD station's HMI/Text screens: inline widths by
// letter (a counter's by its mode) and the preview of a field as the front
// panel renders it offline from the program's blocks.
#pragma once

#include "hmi/HmiScreenEdit.h"

class CFBDProgram;

class CFbdHmiForms : public CHmiFieldForms {
public:
    explicit CFbdHmiForms(const CFBDProgram& program) : m_program(program) {}

    int InlineWidth(char letter, int number) const override;
    void Render(const HmiCodeScreen& codes, char letter, int number, int selector, int cell,
                HmiGlyphScreen& glyphs) const override;

    // TRUE when the counter of that number is in its 1 kHz compare mode.
    BOOL IsCompareCounter(int number) const;

private:
    const CFBDProgram& m_program;
};

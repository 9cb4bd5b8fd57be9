// The field forms of a ladder station's HMI/Text screens: inline widths by
// letter (a counter's by its mode) and the preview of every field kind over
// the program's block tables. The FBD station gets a class of its own.
#pragma once

#include "hmi/HmiScreenEdit.h"

class CLadderProgram;

class CLadderHmiForms : public CHmiFieldForms {
public:
    explicit CLadderHmiForms(const CLadderProgram& program) : m_program(program) {}

    int InlineWidth(char letter, int number) const override;
    void Render(const HmiCodeScreen& codes, char letter, int number, int selector, int cell,
                HmiGlyphScreen& glyphs) const override;

    // The counter's mode (high nibble of its mode byte); 0 without a record.
    int CounterMode(int number) const;

private:
    void RenderRegister(BYTE code, int number, int cell, HmiGlyphScreen& glyphs) const;
    void RenderAnalogOutput(BYTE code, int number, int cell, HmiGlyphScreen& glyphs) const;
    void RenderTemperature(BYTE code, int number, int cell, HmiGlyphScreen& glyphs) const;

    const CLadderProgram& m_program;
};

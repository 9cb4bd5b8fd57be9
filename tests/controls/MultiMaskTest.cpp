// The free-text format and the multi-mask edit's choice of format by mask:
// free text of limited length without refused characters, the number mode
// of the temperature tools, and plain masks.
#include "controls/CAlnumFormat.h"
#include "controls/CMultiMaskEdit.h"
#include "tests/controls/EditScript.h"

#include <gtest/gtest.h>

TEST(AlnumFormat, LengthAndRefusedCharacters)
{
    struct Row {
        const char* text;
        int s;
        const char* script;
        const char* expected;
        int beeps;
    };
    // With a limit of four, x at 1 in the full abcd overwrites b, while at 4 there is nothing to
    // overwrite and the key is dropped without a beep. The paste result shows the order of the
    // steps: a*b:cdef is first cut to a*b: and then loses the refused characters, leaving ab;
    // filtering first would have left abcd.
    const Row rows[] = {
        {"abcd", 1, "x", "axcd|2,2", 0},
        {"abcd", 4, "x", "abcd|4,4", 0},
        {"ab", 2, "*", "ab|2,2", 1},
        {"abcd", 4, "{bs}", "abc|3,3", 0},
        {"", 0, "{paste a*b:cdef}", "ab|0,0", 0},
    };
    // New objects for each row keep the beep count starting from zero.
    for (const Row& r : rows) {
        ScriptHost host;
        CValidEditModel model;
        CAlnumFormat format(4, "%'*\"+?><:\\");
        format.SetOwner(&model);
        model.SetFormat(&format, EditMessageMap());
        model.SetHost(&host);
        model.Load(r.text, r.s, r.s);
        RunEditScript(model, r.script);
        EXPECT_EQ(EditState(model), r.expected) << r.script;
        EXPECT_EQ(model.BeepCount(), r.beeps) << r.script;
    }
}

TEST(MultiMaskEdit, MaskChoosesTheMode)
{
    struct Row {
        const char* mask;
        MultiMaskMode mode;
    };
    // A point needs a digit place behind it to make a number, so ##. stays a plain mask, as does
    // ##:## with its foreign literal. A mask without # falls to free text.
    const Row rows[] = {
        {"###.#", MultiMaskMode::Number}, {"#", MultiMaskMode::Number},
        {"##:##", MultiMaskMode::Mask},   {"AB", MultiMaskMode::Alnum},
        {"##/##/####", MultiMaskMode::Date}, {"##.", MultiMaskMode::Mask},
        {"#,###.##", MultiMaskMode::Number},
    };
    for (const Row& r : rows)
        EXPECT_EQ(int(r.mode), int(ModeOfMultiMask(r.mask, '.', ','))) << r.mask;
}

TEST(MultiMaskEdit, TemperatureMaskTypesANumber)
{
    CMultiMaskEdit edit;
    edit.SetMask("###.#");
    ScriptHost host;
    CValidEditModel& model = edit.Model();
    model.SetHost(&host);
    // The edit is itself both a number format and a free-text format, so the cast goes through the
    // wanted class to name its CEditFormat part.
    EXPECT_EQ(static_cast<CEditFormat*>(static_cast<CNumberFormat*>(&edit)), edit.GetActiveFormat());
    RunEditScript(model, "123.4");
    EXPECT_EQ(EditState(model), "123.4|5,5");
    // The caret at 3 stands behind three whole digits, the limit of ###.#, so 9 is dropped; the
    // sign then goes in front and pushes the caret to 4.
    RunEditScript(model, "{sel 3 3}9-");
    EXPECT_EQ(EditState(model), "-123.4|4,4") << "a fourth whole digit is ignored, the sign toggles";
    edit.SetMask("AB");
    EXPECT_EQ(static_cast<CEditFormat*>(static_cast<CAlnumFormat*>(&edit)), edit.GetActiveFormat());
}

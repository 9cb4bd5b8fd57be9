// The FBD element pictures: a blue block in a frame whose colour tells the
// live state (yellow off, green simulated, magenta monitored), the kind's
// letters in the frame colour, digital connections as black lines and value
// connections as teal arrows; split points as flags, the clock with a dial.
// One descriptor row per picture; the background is white so that drawing
// the picture with AND leaves the diagram visible around it.
#include "resources/ProgramResources.h"

#include "platform/Resources.h"

#include <cstring>
#include <utility>

namespace {

// Paints the FBD element pictures from a table and registers a painter for each table row under
// that row's name. RegisterElementPainters expands the row numbers into one PaintRow function per
// row, so a painter that is handed nothing but an image still knows its descriptor. When called,
// it passes the row to PaintElementPicture, which whitens the image and branches on the shape to
// PaintBlock, PaintClock or PaintFlag. Blocks and clocks share the framed field and the connection
// drawing, while flags draw their own outline and stub. The only shared data are constant tables
// and colours, so painters may run in any order.
enum PictureShape { PICTURE_BLOCK, PICTURE_FLAGSOURCE, PICTURE_FLAGTARGET, PICTURE_CLOCK };

// One table row as an aggregate: the initialisers in kPictures fill the members by position, so
// changing the member order changes what each row means. The defaults at the end let a row stop
// after valueOut when its connections are simply spread.
struct ElementPicture {
    // The key the painter is registered under; it has no effect on what is drawn.
    const char* name;
    PictureShape shape;
    // Picks the frame colour, and any value but 0 also colours the digital outputs and the stub of
    // a flag.
    int state; // 0 off, 1 simulated, 2 monitored
    // Drawn by PaintBlock alone; the clock and flag rows leave it empty.
    const char* letters;
    // The four counts also fix the order from top to bottom: on each side the digital connections
    // take the first places and the value arrows follow.
    int digitalIn;
    int valueIn;
    int digitalOut;
    int valueOut;
    // Units between the inputs as the block's pins lie, when the block spaces
    // them by a fixed step rather than by how many it has; 0 spreads them.
    int inputPitch = 0;
    // Unit rows of the two outputs where the block does not spread them.
    int outputRows[2] = {0, 0};
};

// The columns are name, shape, state, letters, digital in, value in, digital out, value out, then
// optionally the input pitch and the two output rows. The ElemDr row, for example, has one digital
// and one value connection on each side, with inputs at unit rows 20 and 40 and outputs at the
// same two, so both sides line up. Kinds with a single row, such as ElemLow or ElemVinput, have
// just the off picture. A new row needs no other change here, as the registration takes its count
// from the table.
const ElementPicture kPictures[] = {
    {"ElemInput", PICTURE_BLOCK, 0, "I", 0, 0, 1, 0},
    {"ElemInputSim", PICTURE_BLOCK, 1, "I", 0, 0, 1, 0},
    {"ElemInputMon", PICTURE_BLOCK, 2, "I", 0, 0, 1, 0},
    {"ElemOutput", PICTURE_BLOCK, 0, "Q", 1, 0, 1, 0},
    {"ElemOutputSim", PICTURE_BLOCK, 1, "Q", 1, 0, 1, 0},
    {"ElemOutputMon", PICTURE_BLOCK, 2, "Q", 1, 0, 1, 0},
    {"ElemXinput", PICTURE_BLOCK, 0, "X", 0, 0, 1, 0},
    {"ElemXinputSim", PICTURE_BLOCK, 1, "X", 0, 0, 1, 0},
    {"ElemXinputMon", PICTURE_BLOCK, 2, "X", 0, 0, 1, 0},
    {"ElemYoutput", PICTURE_BLOCK, 0, "Y", 1, 0, 1, 0},
    {"ElemYoutputSim", PICTURE_BLOCK, 1, "Y", 1, 0, 1, 0},
    {"ElemYoutputMon", PICTURE_BLOCK, 2, "Y", 1, 0, 1, 0},
    {"ElemMarker", PICTURE_BLOCK, 0, "M", 1, 0, 1, 0},
    {"ElemMarkerSim", PICTURE_BLOCK, 1, "M", 1, 0, 1, 0},
    {"ElemMarkerMon", PICTURE_BLOCK, 2, "M", 1, 0, 1, 0},
    {"ElemNmarker", PICTURE_BLOCK, 0, "N", 1, 0, 1, 0},
    {"ElemNmarkerSim", PICTURE_BLOCK, 1, "N", 1, 0, 1, 0},
    {"ElemNmarkerMon", PICTURE_BLOCK, 2, "N", 1, 0, 1, 0},
    {"ElemHmi", PICTURE_BLOCK, 0, "H", 1, 0, 0, 0},
    {"ElemHmiSim", PICTURE_BLOCK, 1, "H", 1, 0, 0, 0},
    {"ElemHmiMon", PICTURE_BLOCK, 2, "H", 1, 0, 0, 0},
    {"ElemShift", PICTURE_BLOCK, 0, "S", 2, 0, 0, 0, 20},
    {"ElemShiftSim", PICTURE_BLOCK, 1, "S", 2, 0, 0, 0, 20},
    {"ElemShiftMon", PICTURE_BLOCK, 2, "S", 2, 0, 0, 0, 20},
    {"ElemLink", PICTURE_BLOCK, 0, "L", 1, 0, 0, 0},
    {"ElemLinkSim", PICTURE_BLOCK, 1, "L", 1, 0, 0, 0},
    {"ElemLinkMon", PICTURE_BLOCK, 2, "L", 1, 0, 0, 0},
    {"ElemHigh", PICTURE_BLOCK, 0, "HI", 0, 0, 1, 0},
    {"ElemHighSim", PICTURE_BLOCK, 1, "HI", 0, 0, 1, 0},
    {"ElemHighMon", PICTURE_BLOCK, 2, "HI", 0, 0, 1, 0},
    {"ElemLow", PICTURE_BLOCK, 0, "LO", 0, 0, 1, 0},
    {"ElemPulse", PICTURE_BLOCK, 0, "JP", 1, 0, 1, 0},
    {"ElemPulseSim", PICTURE_BLOCK, 1, "JP", 1, 0, 1, 0},
    {"ElemPulseMon", PICTURE_BLOCK, 2, "JP", 1, 0, 1, 0},
    {"ElemRs", PICTURE_BLOCK, 0, "RS", 2, 0, 1, 0},
    {"ElemRsSim", PICTURE_BLOCK, 1, "RS", 2, 0, 1, 0},
    {"ElemRsMon", PICTURE_BLOCK, 2, "RS", 2, 0, 1, 0},
    {"ElemDif", PICTURE_BLOCK, 0, "UP", 1, 0, 1, 0},
    {"ElemDifSim", PICTURE_BLOCK, 1, "UP", 1, 0, 1, 0},
    {"ElemDifMon", PICTURE_BLOCK, 2, "UP", 1, 0, 1, 0},
    {"ElemDdif", PICTURE_BLOCK, 0, "DN", 1, 0, 1, 0},
    {"ElemDdifSim", PICTURE_BLOCK, 1, "DN", 1, 0, 1, 0},
    {"ElemDdifMon", PICTURE_BLOCK, 2, "DN", 1, 0, 1, 0},
    {"ElemAnd", PICTURE_BLOCK, 0, "&", 3, 0, 1, 0},
    {"ElemAndSim", PICTURE_BLOCK, 1, "&", 3, 0, 1, 0},
    {"ElemAndMon", PICTURE_BLOCK, 2, "&", 3, 0, 1, 0},
    {"ElemAndEdge", PICTURE_BLOCK, 0, "&^", 3, 0, 1, 0},
    {"ElemAndEdgeSim", PICTURE_BLOCK, 1, "&^", 3, 0, 1, 0},
    {"ElemAndEdgeMon", PICTURE_BLOCK, 2, "&^", 3, 0, 1, 0},
    {"ElemNand", PICTURE_BLOCK, 0, "!&", 3, 0, 1, 0},
    {"ElemNandSim", PICTURE_BLOCK, 1, "!&", 3, 0, 1, 0},
    {"ElemNandMon", PICTURE_BLOCK, 2, "!&", 3, 0, 1, 0},
    {"ElemNandEdge", PICTURE_BLOCK, 0, "!&^", 3, 0, 1, 0},
    {"ElemNandEdgeSim", PICTURE_BLOCK, 1, "!&^", 3, 0, 1, 0},
    {"ElemNandEdgeMon", PICTURE_BLOCK, 2, "!&^", 3, 0, 1, 0},
    {"ElemOr", PICTURE_BLOCK, 0, ">=1", 3, 0, 1, 0},
    {"ElemOrSim", PICTURE_BLOCK, 1, ">=1", 3, 0, 1, 0},
    {"ElemOrMon", PICTURE_BLOCK, 2, ">=1", 3, 0, 1, 0},
    {"ElemNor", PICTURE_BLOCK, 0, "NOR", 3, 0, 1, 0},
    {"ElemNorSim", PICTURE_BLOCK, 1, "NOR", 3, 0, 1, 0},
    {"ElemNorMon", PICTURE_BLOCK, 2, "NOR", 3, 0, 1, 0},
    {"ElemXor", PICTURE_BLOCK, 0, "=1", 2, 0, 1, 0},
    {"ElemXorSim", PICTURE_BLOCK, 1, "=1", 2, 0, 1, 0},
    {"ElemXorMon", PICTURE_BLOCK, 2, "=1", 2, 0, 1, 0},
    {"ElemNot", PICTURE_BLOCK, 0, "!", 1, 0, 1, 0},
    {"ElemNotSim", PICTURE_BLOCK, 1, "!", 1, 0, 1, 0},
    {"ElemNotMon", PICTURE_BLOCK, 2, "!", 1, 0, 1, 0},
    {"ElemZinput", PICTURE_BLOCK, 0, "Z", 0, 0, 1, 0},
    {"ElemZinputSim", PICTURE_BLOCK, 1, "Z", 0, 0, 1, 0},
    {"ElemZinputMon", PICTURE_BLOCK, 2, "Z", 0, 0, 1, 0},
    {"ElemBl", PICTURE_BLOCK, 0, "BL", 4, 0, 1, 0},
    {"ElemBlSim", PICTURE_BLOCK, 1, "BL", 4, 0, 1, 0},
    {"ElemBlMon", PICTURE_BLOCK, 2, "BL", 4, 0, 1, 0},
    {"ElemJinput", PICTURE_BLOCK, 0, "J", 0, 0, 1, 0},
    {"ElemJinputSim", PICTURE_BLOCK, 1, "J", 0, 0, 1, 0},
    {"ElemJinputMon", PICTURE_BLOCK, 2, "J", 0, 0, 1, 0},
    {"ElemKoutput", PICTURE_BLOCK, 0, "K", 1, 0, 0, 0},
    {"ElemKoutputSim", PICTURE_BLOCK, 1, "K", 1, 0, 0, 0},
    {"ElemKoutputMon", PICTURE_BLOCK, 2, "K", 1, 0, 0, 0},
    {"ElemLg", PICTURE_BLOCK, 0, "LG", 1, 0, 0, 0},
    {"ElemLgSim", PICTURE_BLOCK, 1, "LG", 1, 0, 0, 0},
    {"ElemLgMon", PICTURE_BLOCK, 2, "LG", 1, 0, 0, 0},
    {"ElemDr", PICTURE_BLOCK, 0, "DR", 1, 1, 1, 1, 20, {20, 40}},
    {"ElemDrSim", PICTURE_BLOCK, 1, "DR", 1, 1, 1, 1, 20, {20, 40}},
    {"ElemDrMon", PICTURE_BLOCK, 2, "DR", 1, 1, 1, 1, 20, {20, 40}},
    {"ElemMu", PICTURE_BLOCK, 0, "MU", 1, 0, 1, 0},
    {"ElemMuSim", PICTURE_BLOCK, 1, "MU", 1, 0, 1, 0},
    {"ElemMuMon", PICTURE_BLOCK, 2, "MU", 1, 0, 1, 0},
    {"ElemAinput", PICTURE_BLOCK, 0, "AI", 0, 0, 0, 1},
    {"ElemAt", PICTURE_BLOCK, 0, "AT", 0, 0, 0, 1},
    {"ElemAtSim", PICTURE_BLOCK, 1, "AT", 0, 0, 0, 1},
    {"ElemAtMon", PICTURE_BLOCK, 2, "AT", 0, 0, 0, 1},
    {"ElemNainput", PICTURE_BLOCK, 0, "NI", 0, 0, 0, 1},
    {"ElemNainputSim", PICTURE_BLOCK, 1, "NI", 0, 0, 0, 1},
    {"ElemNainputMon", PICTURE_BLOCK, 2, "NI", 0, 0, 0, 1},
    {"ElemHsinput", PICTURE_BLOCK, 0, "HS-I", 0, 0, 1, 0},
    {"ElemAq", PICTURE_BLOCK, 0, "AQ", 0, 1, 0, 1},
    {"ElemAqSim", PICTURE_BLOCK, 1, "AQ", 0, 1, 0, 1},
    {"ElemAqMon", PICTURE_BLOCK, 2, "AQ", 0, 1, 0, 1},
    {"ElemNaq", PICTURE_BLOCK, 0, "NQ", 0, 1, 0, 0},
    {"ElemNaqSim", PICTURE_BLOCK, 1, "NQ", 0, 1, 0, 0},
    {"ElemNaqMon", PICTURE_BLOCK, 2, "NQ", 0, 1, 0, 0},
    {"ElemVinput", PICTURE_BLOCK, 0, "V", 0, 0, 0, 1},
    {"ElemSplitSource", PICTURE_FLAGSOURCE, 0, "", 0, 0, 0, 0},
    {"ElemSplitSourceSim", PICTURE_FLAGSOURCE, 1, "", 0, 0, 0, 0},
    {"ElemSplitSourceMon", PICTURE_FLAGSOURCE, 2, "", 0, 0, 0, 0},
    {"ElemSplitTarget", PICTURE_FLAGTARGET, 0, "", 0, 0, 0, 0},
    {"ElemSplitTargetSim", PICTURE_FLAGTARGET, 1, "", 0, 0, 0, 0},
    {"ElemSplitTargetMon", PICTURE_FLAGTARGET, 2, "", 0, 0, 0, 0},
    {"ElemCompare3", PICTURE_BLOCK, 0, "G", 1, 3, 1, 0},
    {"ElemCompare3Sim", PICTURE_BLOCK, 1, "G", 1, 3, 1, 0},
    {"ElemCompare3Mon", PICTURE_BLOCK, 2, "G", 1, 3, 1, 0},
    {"ElemCompare2", PICTURE_BLOCK, 0, "G", 1, 2, 1, 0},
    {"ElemCompare2Sim", PICTURE_BLOCK, 1, "G", 1, 2, 1, 0},
    {"ElemCompare2Mon", PICTURE_BLOCK, 2, "G", 1, 2, 1, 0},
    {"ElemAs", PICTURE_BLOCK, 0, "AS", 1, 3, 1, 1},
    {"ElemAsSim", PICTURE_BLOCK, 1, "AS", 1, 3, 1, 1},
    {"ElemAsMon", PICTURE_BLOCK, 2, "AS", 1, 3, 1, 1},
    {"ElemMd", PICTURE_BLOCK, 0, "MD", 1, 3, 1, 1},
    {"ElemMdSim", PICTURE_BLOCK, 1, "MD", 1, 3, 1, 1},
    {"ElemMdMon", PICTURE_BLOCK, 2, "MD", 1, 3, 1, 1},
    {"ElemMx", PICTURE_BLOCK, 0, "MX", 3, 4, 1, 1, 15, {45, 75}},
    {"ElemMxSim", PICTURE_BLOCK, 1, "MX", 3, 4, 1, 1, 15, {45, 75}},
    {"ElemMxMon", PICTURE_BLOCK, 2, "MX", 3, 4, 1, 1, 15, {45, 75}},
    {"ElemAr1", PICTURE_BLOCK, 0, "AR", 3, 7, 1, 1, 11, {45, 75}},
    {"ElemAr1Sim", PICTURE_BLOCK, 1, "AR", 3, 7, 1, 1, 11, {45, 75}},
    {"ElemAr1Mon", PICTURE_BLOCK, 2, "AR", 3, 7, 1, 1, 11, {45, 75}},
    {"ElemAr2", PICTURE_BLOCK, 0, "AR", 3, 6, 1, 1, 12, {45, 75}},
    {"ElemAr2Sim", PICTURE_BLOCK, 1, "AR", 3, 6, 1, 1, 12, {45, 75}},
    {"ElemAr2Mon", PICTURE_BLOCK, 2, "AR", 3, 6, 1, 1, 12, {45, 75}},
    {"ElemTimer", PICTURE_BLOCK, 0, "T", 1, 1, 1, 1},
    {"ElemTimerSim", PICTURE_BLOCK, 1, "T", 1, 1, 1, 1},
    {"ElemTimerMon", PICTURE_BLOCK, 2, "T", 1, 1, 1, 1},
    {"ElemTimer2", PICTURE_BLOCK, 0, "T", 2, 1, 1, 1},
    {"ElemTimer2Sim", PICTURE_BLOCK, 1, "T", 2, 1, 1, 1},
    {"ElemTimer2Mon", PICTURE_BLOCK, 2, "T", 2, 1, 1, 1},
    {"ElemTimerFlash", PICTURE_BLOCK, 0, "T", 1, 2, 1, 2},
    {"ElemTimerFlashSim", PICTURE_BLOCK, 1, "T", 1, 2, 1, 2},
    {"ElemTimerFlashMon", PICTURE_BLOCK, 2, "T", 1, 2, 1, 2},
    {"ElemTimerWatch", PICTURE_BLOCK, 0, "T", 3, 1, 1, 1},
    {"ElemTimerWatchSim", PICTURE_BLOCK, 1, "T", 3, 1, 1, 1},
    {"ElemTimerWatchMon", PICTURE_BLOCK, 2, "T", 3, 1, 1, 1},
    {"ElemCounter", PICTURE_BLOCK, 0, "C", 3, 1, 1, 1},
    {"ElemCounterSim", PICTURE_BLOCK, 1, "C", 3, 1, 1, 1},
    {"ElemCounterMon", PICTURE_BLOCK, 2, "C", 3, 1, 1, 1},
    {"ElemCounterHs", PICTURE_BLOCK, 0, "C", 2, 3, 1, 1},
    {"ElemCounterHsSim", PICTURE_BLOCK, 1, "C", 2, 3, 1, 1},
    {"ElemCounterHsMon", PICTURE_BLOCK, 2, "C", 2, 3, 1, 1},
    {"ElemCounterAb", PICTURE_BLOCK, 0, "C", 2, 1, 1, 1},
    {"ElemCounterAbSim", PICTURE_BLOCK, 1, "C", 2, 1, 1, 1},
    {"ElemCounterAbMon", PICTURE_BLOCK, 2, "C", 2, 1, 1, 1},
    {"ElemRtc", PICTURE_CLOCK, 0, "", 1, 0, 1, 0},
    {"ElemRtcSim", PICTURE_CLOCK, 1, "", 1, 0, 1, 0},
    {"ElemRtcMon", PICTURE_CLOCK, 2, "", 1, 0, 1, 0},
    {"ElemPid", PICTURE_BLOCK, 0, "PI", 1, 6, 1, 1, 15, {45, 75}},
    {"ElemPidSim", PICTURE_BLOCK, 1, "PI", 1, 6, 1, 1, 15, {45, 75}},
    {"ElemPidMon", PICTURE_BLOCK, 2, "PI", 1, 6, 1, 1, 15, {45, 75}},
    {"ElemPwm", PICTURE_BLOCK, 0, "P", 4, 0, 0, 0, 12},
    {"ElemPwmSim", PICTURE_BLOCK, 1, "P", 4, 0, 0, 0, 12},
    {"ElemPwmMon", PICTURE_BLOCK, 2, "P", 4, 0, 0, 0, 12},
    {"ElemPwmPn", PICTURE_BLOCK, 0, "P", 1, 0, 0, 0, 12},
    {"ElemPwmPnSim", PICTURE_BLOCK, 1, "P", 1, 0, 0, 0, 12},
    {"ElemPwmPnMon", PICTURE_BLOCK, 2, "P", 1, 0, 0, 0, 12},
    {"ElemFilter", PICTURE_BLOCK, 0, "F", 1, 1, 1, 1},
    {"ElemFilterSim", PICTURE_BLOCK, 1, "F", 1, 1, 1, 1},
    {"ElemFilterMon", PICTURE_BLOCK, 2, "F", 1, 1, 1, 1},
    {"ElemFilterAvg", PICTURE_BLOCK, 0, "F", 1, 2, 1, 1},
    {"ElemFilterAvgSim", PICTURE_BLOCK, 1, "F", 1, 2, 1, 1},
    {"ElemFilterAvgMon", PICTURE_BLOCK, 2, "F", 1, 2, 1, 1},
};

// Also used for the outer outline of blocks and flags, for digital inputs in every state, and for
// digital outputs that are off.
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kField = RGB(0, 0, 170);
// Value arrows keep this colour in every state; only digital outputs and flag stubs follow the
// live state.
const COLORREF kTeal = RGB(0, 128, 128);

// Any state other than 1 and 2 gets the yellow of off here, but the connection and stub code
// treats every nonzero state as live. A state must therefore stay within 0 to 2, or the picture
// would mix the two readings.
COLORREF FrameColour(int state)
{
    switch (state) {
    case 1: return RGB(0, 250, 0);
    case 2: return RGB(255, 0, 255);
    default: return RGB(255, 255, 0);
    }
}

// 5 x 7 glyphs, one byte per row, bit 4 the leftmost column.
struct Glyph {
    char ch;
    // Top row first; only the low five bits are looked at when drawing.
    unsigned char rows[7];
};

// Holds every character that occurs in the letters column of kPictures, and no complete alphabet.
// A new descriptor with another character needs a glyph added here, since DrawLetters leaves a gap
// for one it cannot find.
const Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}}, {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}}, {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}}, {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'&', {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'^', {0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}}, {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
};

// A linear search that gives null for a character without a glyph, so the caller has to test the
// result. The match is exact, so a lower-case letter does not find its capital.
const Glyph* FindGlyph(char ch)
{
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch)
            return &g;
    return nullptr;
}

// The letters centred on (cx, cy), twice the glyph size when they fit.
void DrawLetters(PixelImage& image, const char* text, int cx, int cy, int room, COLORREF colour)
{
    const int count = int(std::strlen(text));
    // At double size a letter takes 12 pixels, five columns and a gap of one, each doubled. Three
    // letters need a room of 36; with less they are drawn at single size. There is no smaller
    // step, so a text too long even for that runs past the room.
    const int scale = count * 12 <= room ? 2 : 1;
    const int advance = 6 * scale;
    // The gap after the last letter is taken off before halving, or the text would sit too far
    // left. Two letters at double size are 2 * 12 - 2 = 22 pixels wide and start 11 left of the
    // centre.
    int x = cx - (count * advance - scale) / 2;
    const int y = cy - 7 * scale / 2;
    // The step to the next letter is part of the loop header, so it also happens when a character
    // is skipped and the letters after it keep their places.
    for (int i = 0; i < count; ++i, x += advance) {
        const Glyph* g = FindGlyph(text[i]);
        if (!g)
            continue;
        // Column 0 tests bit 0x10 and column 4 tests bit 0x01. Each set bit becomes a square of
        // scale by scale pixels.
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row] & (0x10 >> col))
                    image.FillRect(CRect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                         y + (row + 1) * scale), colour);
    }
}

// x2 is the column just past the tip, so a caller can pass the box edge or the image width as it
// is. With x1 = 0 and x2 = 9 the tip lies in column 8 and the two barbs start in column 5, three
// rows above and below it.
void DrawArrow(PixelImage& image, int x1, int x2, int y, COLORREF colour)
{
    image.Line(x1, y, x2 - 1, y, colour);
    image.Line(x2 - 4, y - 3, x2 - 1, y, colour);
    image.Line(x2 - 4, y + 3, x2 - 1, y, colour);
}

// Blue field in a 3-pixel frame of the state's colour inside a black outline.
void DrawFramedField(PixelImage& image, const CRect& box, COLORREF frame)
{
    // Three nested fills, each covering the middle of the one before, so the order matters. The
    // insets of 1 and then 4 leave one pixel of black and three of the frame colour.
    image.FillRect(box, kInk);
    image.FillRect(CRect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1), frame);
    image.FillRect(CRect(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4), kField);
}

// The diagram stretches 48 picture rows onto 60 units of a cell (96 onto
// a tall cell's 120) and samples each unit row at its middle: the picture
// row shown at unit row u.
const int kCellUnits = 60;
const int kCellRows = 48;

int RowShownAt(int u, int height)
{
    // Twice the image height in units. The doubling keeps the half unit of the middle in whole
    // numbers: for 48 rows this is 120, for 96 rows 240.
    const int twice = 2 * height * kCellUnits / kCellRows;
    // A division rounded up, less one. For u = 20 and 48 rows: (41 * 48 + 119) / 120 = 17, less
    // one is 16.
    return ((2 * u + 1) * height + twice - 1) / twice - 1;
}

// Connections spaced evenly down one side of the box, digital ones first.
void DrawConnections(PixelImage& image, const ElementPicture& p, const CRect& box, COLORREF frame)
{
    const int inputs = p.digitalIn + p.valueIn;
    for (int i = 0; i < inputs; ++i) {
        // With a pitch, input i lies at unit row (i + 1) * pitch whatever the number of inputs, so
        // a pitch of 15 gives 15, 30, 45 and so on; the last must still lie inside the cell.
        // Without one, the inputs divide the box evenly: in a 48-row picture the box is 44 high
        // from row 2, and three inputs lie at rows 13, 24 and 35.
        const int y = p.inputPitch ? RowShownAt((i + 1) * p.inputPitch, image.Height())
                                   : box.top + (i + 1) * box.Height() / (inputs + 1);
        if (i < p.digitalIn)
            image.Line(0, y, box.left - 1, y, kInk);
        else
            DrawArrow(image, 0, box.left, y, kTeal);
    }
    const int outputs = p.digitalOut + p.valueOut;
    // Only the output side shows the live state; the digital inputs above are black even when the
    // element is on.
    const COLORREF live = p.state ? frame : kInk;
    for (int i = 0; i < outputs; ++i) {
        // A zero in the first entry means that no rows are given, so a fixed first output cannot
        // lie at unit row 0. The table has two entries, hence the test on i; a third output, as
        // ElemTimerFlash has, is spread.
        const int y = p.outputRows[0] && i < 2 ? RowShownAt(p.outputRows[i], image.Height())
                                               : box.top + (i + 1) * box.Height() / (outputs + 1);
        if (i < p.digitalOut)
            image.Line(box.right, y, image.Width() - 1, y, live);
        else
            DrawArrow(image, box.right, image.Width(), y, kTeal);
    }
}

// The usual picture: field, connections and letters all work from the same box, so changing its
// margins moves the three together.
void PaintBlock(PixelImage& image, const ElementPicture& p)
{
    const COLORREF frame = FrameColour(p.state);
    // The 9 columns kept free on each side are where the connections run, which is why the arrows
    // must be at least as short as that.
    const CRect box(9, 2, image.Width() - 9, image.Height() - 2);
    DrawFramedField(image, box, frame);
    DrawConnections(image, p, box, frame);
    // The room is the box less 4 pixels on each side, the outline and frame, so letters that fit
    // stay on the blue field.
    DrawLetters(image, p.letters, box.CenterPoint().x, box.CenterPoint().y, box.Width() - 8,
                frame);
}

// Same box, frame and connections as PaintBlock, with a dial of fixed size in place of the
// letters, so it does not grow with the image.
void PaintClock(PixelImage& image, const ElementPicture& p)
{
    const COLORREF frame = FrameColour(p.state);
    const CRect box(9, 2, image.Width() - 9, image.Height() - 2);
    DrawFramedField(image, box, frame);
    DrawConnections(image, p, box, frame);
    const CPoint c = box.CenterPoint();
    // The right and bottom limits are one more than the left and top offsets, which gives the dial
    // 21 pixels each way with the centre pixel in the middle, where the hands start.
    image.FillEllipse(CRect(c.x - 10, c.y - 10, c.x + 11, c.y + 11), RGB(255, 255, 255));
    image.Ellipse(CRect(c.x - 10, c.y - 10, c.x + 11, c.y + 11), frame);
    image.Line(c.x, c.y, c.x, c.y - 7, kInk);
    image.Line(c.x, c.y, c.x + 5, c.y, kInk);
}

// A flag pointing right; the source side takes a stub into its left edge,
// the target side has a notched left edge and a stub leaving on the right.
void PaintFlag(PixelImage& image, const ElementPicture& p)
{
    const COLORREF frame = FrameColour(p.state);
    const int w = image.Width(), h = image.Height(), mid = h / 2;
    const bool source = p.shape == PICTURE_FLAGSOURCE;
    // The side with the stub gives up about ten columns for it: a source starts at column 10, a
    // target has its tip 12 short of the width. The other side goes almost to the image edge.
    const int left = source ? 10 : 2, right = source ? w - 2 : w - 12;
    // Six corners serve both shapes. For a source the sixth lies on the straight left edge and
    // changes nothing; for a target it is pushed 6 columns inwards and makes the notch.
    const CPoint outline[] = {{left, 1}, {right - 8, 1}, {right, mid}, {right - 8, h - 2},
                              {left, h - 2}, {left + (source ? 0 : 6), mid}};
    const CPoint inner[] = {{left + 3, 4}, {right - 10, 4}, {right - 4, mid}, {right - 10, h - 5},
                            {left + 3, h - 5}, {left + (source ? 3 : 8), mid}};
    // The three polygons are filled from the largest to the smallest. Each leaves a rim of the one
    // before visible, black outside and then the frame colour, so another order would cover the
    // smaller ones.
    image.FillPolygon(outline, 6, kInk);
    const CPoint framed[] = {{left + 1, 2}, {right - 9, 2}, {right - 2, mid}, {right - 9, h - 3},
                             {left + 1, h - 3}, {left + (source ? 1 : 7), mid}};
    image.FillPolygon(framed, 6, frame);
    image.FillPolygon(inner, 6, kField);
    // Unlike a block's input line, the stub takes the live colour on the source side too.
    const COLORREF stub = p.state ? frame : kInk;
    if (source)
        image.Line(0, mid, left - 1, mid, stub);
    else
        image.Line(right + 1, mid, w - 1, mid, stub);
}

// The common entry for all rows: the shape decides the painter, and the painter reads the rest of
// the descriptor.
void PaintElementPicture(PixelImage& image, const ElementPicture& p)
{
    // This has to come first. The painters cover only their own shapes, and whatever they leave
    // must be white for the AND drawing to keep the diagram there.
    image.FillRect(CRect(0, 0, image.Width(), image.Height()), RGB(255, 255, 255));
    switch (p.shape) {
    case PICTURE_FLAGSOURCE:
    case PICTURE_FLAGTARGET:
        PaintFlag(image, p);
        break;
    case PICTURE_CLOCK:
        PaintClock(image, p);
        break;
    default:
        PaintBlock(image, p);
        break;
    }
}

// Turns a row number into a function of its own that takes only the image, the form a registered
// painter has. The row is fixed at compile time, so no state has to be stored with the painter.
template <size_t Row>
void PaintRow(PixelImage& image)
{
    PaintElementPicture(image, kPictures[Row]);
}

template <size_t... Rows>
void RegisterRows(std::index_sequence<Rows...>)
{
    // The pack expands in ascending order, so painters[i] is the function for kPictures[i]. Name
    // and picture thus stay paired when rows are moved or inserted.
    const ResourcePainter painters[] = {&PaintRow<Rows>...};
    for (size_t i = 0; i < sizeof...(Rows); ++i)
        RegisterResourcePainter(kPictures[i].name, painters[i]);
}

} // namespace

// The only function here visible outside. Its row count comes from the size of the table, so there
// is no separate number to keep in step.
void RegisterElementPainters()
{
    RegisterRows(std::make_index_sequence<sizeof(kPictures) / sizeof(kPictures[0])>());
}

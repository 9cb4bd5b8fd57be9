// What the FBD menu's setting pages need of an FBD station beyond the panel
// station interface: the module system settings, the analog channels'
// gain and offset, the menu language and password, and their exchanges with
// a linked controller. The FBD station adapter implements it; the pages
// reach it through IPanelStation::FbdSettings.
#pragma once

// The module system settings the three system sub-pages show.
struct FbdSystemSettings {
    int moduleId = 0;        // 0-99
    int remoteIo = 1;        // 1-3
    int backlight = 0;       // 0 / 1
    int mRetainOff = 0;      // 0: M kept
    int expansion = 0;       // 0-3 expansion units
    int ioAlarmOff = 0;      // 0: the I/O alarm is on
    int cRetain = 0;         // 0 / 1
    int zKeys = 0;           // the arrow keys are the inputs Z01-Z04
    int rs485Format = 0;     // 0-2
    int rs485Baud = 0;       // 0-5
    int signedRegisters = 0; // data registers signed
    int stateMemory = 0;     // 0-8
};

// One analog input channel's calibration.
struct FbdAnalogChannel {
    int gain = 10;  // 0-999
    int offset = 0; // -99..99
    int plus = 1;   // the offset's sign is '+'
};

enum : int {
    FBD_ANALOG_CHANNELS = 8,
    FBD_LANGUAGES = 10,
};

class CPanelLcd;
class IFbdBlockFacts;
class IFbdParameterPages;
class IFbdParameterBlocks;

class IFbdPanelSettings {
public:
    virtual ~IFbdPanelSettings() = default;

    virtual FbdSystemSettings System() const = 0;
    virtual void SetSystem(const FbdSystemSettings& settings) = 0;
    // The linked controller's settings into the station, one exchange
    // after the other; a failed one leaves its settings as they were.
    virtual void ReadSystem() = 0;
    // The setting of one sub-page line (1-3, the cursor cell of its value)
    // to the linked controller: the controller's settings read back first,
    // then the one write that carries the line's setting with the rest as
    // read. The result is a SettingsCommitResult: nothing is written when
    // a read failed.
    virtual int WriteSystem(int subPage, int cell) = 0;

    // Channels 1-8.
    virtual FbdAnalogChannel Analog(int channel) const = 0;
    virtual void SetAnalog(int channel, const FbdAnalogChannel& value) = 0;
    // Reads all eight channels from the linked controller; a failed one
    // keeps its values.
    virtual void ReadAnalog() = 0;
    // Writes all eight, channel 1 first, up to the first failed exchange;
    // the count written.
    virtual int WriteAnalog() = 0;
    // The analog inputs of the station's model.
    virtual int AnalogInputCount() const = 0;

    // 1-10; 9 and 10 share the controller's setting and differ in its
    // character set.
    virtual int Language() const = 0;
    virtual void SetLanguage(int language) = 0;
    // Which of languages 9 and 10 was chosen last: 0 or 1.
    virtual int LanguageExtra() const = 0;

    virtual void SetPassword(int password) = 0;
    // Deletes the whole diagram as one undo step and forgets the password.
    virtual void ClearProgram() = 0;
    // The parameter item's value and output pages' view of the station
    // (panel_fbd/FbdParameterPages.h).
    virtual IFbdParameterPages& ParameterPages() = 0;
    // What the parameter item's block pages know of the diagram
    // (panel_fbd/FbdParameterBlocks.h).
    virtual IFbdParameterBlocks& ParameterBlocks() = 0;
    // The diagram's facts the output pages, the block walk and the data
    // register values read (panel_fbd/FbdBlockFacts.h).
    virtual IFbdBlockFacts& BlockFacts() = 0;
};

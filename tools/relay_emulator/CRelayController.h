// The controller side of the relay command protocol, as the emulator plays
// it: the state of one controller of a chosen model and the reply it gives
// to each request frame, with switchable faults. No I/O here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

enum class RelayFault {
    None,
    NoReply,        // the request is swallowed
    BadChecksum,    // the reply goes out with a wrong checksum
    ErrorReply,     // a '%' reply with the fault's error code
    DropLink,       // half the reply, then the link is cut
};

struct RelayControllerClock {
    int year = 24;
    int month = 1;
    int day = 1;
    int weekday = 1;
    int hour = 12;
    int minute = 0;
    int second = 0;
};

// What the transport does with one request.
struct RelayAnswer {
    enum Action { Reply, Silent, Drop } action = Silent;
    std::vector<uint8_t> bytes;
};

// The letters of one command index, as a controller recognises it.
struct RelayCommandLetters {
    int index;
    const char* letters;
};

// Like a controller, it refuses with an error reply a program change ("CL",
// "LW") while running (code '2') and a value out of range (code '4': a clock
// field beyond its range, a password with a character that is no upper-case
// hex digit).
class CRelayController {
public:
    CRelayController();

    // The reply to one whole frame, STX to ETX.
    RelayAnswer Answer(const uint8_t* frame, int length);

    // Model and identity.
    void SetModelCode(int code);
    void SetFirmware(char major, char minor, char third = '0');
    void SetBrandMarker(char marker);
    void SetStationId(int id);
    int StationId() const;
    void SetRunning(bool running);
    bool IsRunning() const;
    void SetClock(const RelayControllerClock& clock);
    RelayControllerClock Clock() const;
    // The 16-bit password (0: none). "PA" with the right value unlocks the
    // controller; an unlocked one, or one without a password, takes the
    // value of its next "PA" as the new password.
    void SetPassword(int password);
    int Password() const;
    // The two 8-character module codes of "WR" (blank-padded in front;
    // blanks alone: no code); "WW" replaces both.
    void SetModuleCodes(const std::string& first, const std::string& second);

    // Ladder (false) or FBD (true) side wins where two commands share
    // letters and lengths.
    void SetFbdSide(bool fbd);
    // An "HR" read of DR, AT or AQ whose count field asks for neither one
    // value ("01") nor four ("04") answers the long form (40 bytes on the
    // ladder side) when set, the short form (22) otherwise.
    void SetLongHrReply(bool longReply);
    // The data characters after the letters of every reply to letters
    // (padded with '0' or cut to the reply length).
    void SetReplyData(const std::string& letters, const std::string& data);
    // The letters' replies are built from the controller's state again.
    void ClearReplyData(const std::string& letters);

    // What the monitor reads. A model code from 0x80 is an HX5 controller
    // unless this says HX4: an HX4 controller with such a code has the wide
    // state areas; one with a lower code has the narrow ones.
    void SetHx4Series(bool hx4);
    // The state (0-9) of operand `number` (from 1) of an area letter; 'B'
    // are the FBD function blocks' outputs (1-260).
    void SetOperandState(char letter, int number, int state);
    // The live value of block `number` of a kind: "T", "C", "F" (the "BR"
    // reads), "AS", "MD", "PI", "MX", "AR", "DR", "AT", "AQ" (the "HR"
    // reads; DR numbers as the controller numbers its registers) and "AI"
    // (analog inputs 1-8, hundredths of a volt); "NQ" (FBD network analog
    // outputs); "PP", "PT", "PW" (the active pair from 0, period and width
    // of FBD PWM block 1 or 2).
    void SetBlockValue(const std::string& kind, int number, int value);
    // A counter with a gate answers the long counter read, gate first.
    void SetCounterGate(int number, int gate);
    // A faulty controller: every ladder counter read answers in the other
    // shape than the one before, the long one first.
    void SetAlternatingCounterShapes(bool alternate);

    // The fault applies to the next count requests (-1: until cleared).
    void SetFault(RelayFault fault, int count = -1, char errorCode = '1');
    // The same, for requests of these letters only ("IR"...); others are
    // answered normally.
    void SetFaultOn(const std::string& letters, RelayFault fault, int count = -1, char errorCode = '1');
    // As SetFault, after `pass` more requests have been answered normally.
    void SetFaultAfter(int pass, RelayFault fault, int count = -1, char errorCode = '1');
    void ClearFault();

    // What the controller was sent.
    int RequestCount() const;
    std::string LastLetters() const;
    // The letters of every request answered or swallowed, in order.
    std::vector<std::string> RequestLog() const;
    // The data characters after the letters of each request of that log.
    std::vector<std::string> RequestDataLog() const;
    // Told the letters of each request as it joins that log, on the
    // serving thread.
    void SetRequestObserver(std::function<void(const std::string&)> observer);
    std::string WrittenData(const std::string& letters) const;

private:
    typedef RelayCommandLetters Command;
    const Command* FindCommand(const uint8_t* frame, int length) const;
    std::string DataFor(const std::string& letters, const std::string& request);
    std::string PasswordAnswer(const std::string& request);
    char RefusalCode(const std::string& letters, const std::string& request) const;
    static bool ClockRequestInRange(const std::string& request);
    int ReplyIndex(const Command& command, const std::string& request) const;
    int StateReadIndex(char letter, int asked) const;
    // The reads of operand states and live block values, and the letters
    // a reply echoes.
    static bool IsStateRead(const std::string& letters);
    static std::string ReplyEcho(const std::string& letters);
    std::string AreaStates(char letter, int count) const;
    std::string BlockValueReply(const std::string& letters, const std::string& request,
                                int replyIndex) const;
    std::string BlockOutputDigits() const;
    int Value(const std::string& kind, int number) const;
    std::vector<uint8_t> BuildReply(const uint8_t* request, const std::string& letters,
                                    const std::string& data, int replyLength, char idChar) const;
    std::vector<uint8_t> BuildError(const uint8_t* request, char code) const;
    RelayAnswer ApplyFault(RelayAnswer answer, const uint8_t* request);
    // The ladder program image (CRelayController_Image.cpp): the read twins
    // of its frames answer what was written, or a cleared controller's
    // records; false for letters that are not an image read.
    bool ImageReadData(const std::string& letters, const std::string& request,
                       std::string* data) const;
    int ImageReplyIndex(const std::string& letters, const std::string& request, int index) const;
    void NoteImageWrite(const std::string& letters, const std::string& request);
    const std::string* Written(const std::string& key) const;
    // The FBD program image (CRelayController_FbdImage.cpp): block, coil
    // and analog output records kept by name and served to their reads,
    // with the block map; false for letters of no FBD image read.
    bool FbdImageReply(const std::string& letters, const std::string& request,
                       const uint8_t* frame, std::vector<uint8_t>* reply) const;
    // The edit mode the last system settings write set (its second digit
    // '1': FBD); before any, the side the controller was started on.
    bool InFbdEditMode() const;

    mutable std::mutex m_mutex;
    int m_modelCode = 0x80;
    char m_firmware[3] = { '3', '5', '0' };
    char m_brandMarker = '1';
    int m_stationId = 1;
    bool m_running = false;
    RelayControllerClock m_clock;
    int m_password = 0;
    bool m_passwordUnlocked = false;
    std::string m_moduleCodes = "   hxfiv        ";
    bool m_fbdSide = false;
    bool m_longHrReply = false;
    bool m_alternateCounterShapes = false;
    bool m_longCounterShape = false;
    RelayFault m_fault = RelayFault::None;
    int m_faultCount = 0;
    int m_faultDelay = 0;
    char m_faultCode = '1';
    std::string m_faultLetters;  // empty: every request
    int m_requestCount = 0;
    std::string m_lastLetters;
    std::vector<std::string> m_log;
    std::vector<std::string> m_requestData;
    std::function<void(const std::string&)> m_observer;
    std::map<std::string, std::string> m_replyData;
    std::map<std::string, std::string> m_written;
    bool m_hx4 = false;
    std::map<char, std::string> m_states;
    std::map<std::string, int> m_values;
    std::map<int, int> m_counterGates;
    int m_sdBusyPolls = 0;
};

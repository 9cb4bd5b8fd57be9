// Everything an upload writes into a station, kept aside while it runs so
// that a failed upload leaves the station exactly as it was.
#pragma once

#include <memory>

class CLadderProgram;
class CProgramBase;

// What an upload writes into the part of a station every kind shares: the
// glyphs, the settings the reads store, the network and mail records.
class CStationSettingsSnapshot {
public:
    explicit CStationSettingsSnapshot(const CProgramBase& program);
    ~CStationSettingsSnapshot();
    CStationSettingsSnapshot(const CStationSettingsSnapshot&) = delete;
    CStationSettingsSnapshot& operator=(const CStationSettingsSnapshot&) = delete;

    void Restore(CProgramBase& program) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

class CUploadSnapshot {
public:
    explicit CUploadSnapshot(const CLadderProgram& program);
    ~CUploadSnapshot();
    CUploadSnapshot(const CUploadSnapshot&) = delete;
    CUploadSnapshot& operator=(const CUploadSnapshot&) = delete;

    void Restore(CLadderProgram& program) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

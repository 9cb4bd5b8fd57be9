// Everything an upload writes into a station, kept aside while it runs so
// that a failed upload leaves the station exactly as it was.
#pragma once

#include <memory>

class CLadderProgram;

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

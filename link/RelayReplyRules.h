// Reading a reply: its letters, framing and fields, the length a block
// record or a monitored read answered in, and whether the exchange takes
// the reply, tries again, or tries under the other shape's length.
#pragma once

#include "platform/Types.h"

// What a classification answers besides a result (>= 0).
enum : int {
    REPLY_TRY_AGAIN = -1,
    // A monitored block read had the other shape: the next try asks under
    // that shape's length.
    REPLY_RETRY_OTHER_SHAPE = -2,
    // It changed shape again after that, so no try is left to trust.
    REPLY_SHAPE_CHANGED_AGAIN = -3,
};

// The letters at the frame's letter position are `letters`.
BOOL RelayLettersAre(const BYTE* frame, const char* letters);
// STX then NAK: the controller's error reply.
BOOL IsRelayErrorReply(const BYTE* reply);
// The first ETX among bytes 0 to limit - 1; limit when there is none.
int RelayFirstEtx(const BYTE* reply, int limit);
// Two decimal digits; -1 when either is not one.
int RelayDecimalPair(BYTE high, BYTE low);

// The command index whose reply length a block record ("DR" reply) has,
// told by its family and kind characters (columns 11 and 12) and, for the
// short forms, by where its ETX lies; 0 for an empty block number, -1 for
// a record of no known length.
int FbdBlockRecordIndex(const BYTE* reply);

// A '#' reply of the ladder side, asked under `command` and read under
// *current (which the reply may move to its twin): a result, or one of the
// REPLY_ answers.
int ClassifyLadReply(const BYTE* request, int command, int* current, const BYTE* reply, BOOL monitoring);
// The same for the FBD side.
int ClassifyFbdReply(const BYTE* request, int* current, const BYTE* reply, BOOL monitoring);

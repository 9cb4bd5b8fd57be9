// The one FBD clipboard of the program: what Copy or Cut took from an FBD
// view's selection, kept for the whole run so it can be pasted into the
// same or another FBD station. It is not the desktop's clipboard. The
// view's Copy, Cut and context paste and the frame's Cut, Copy and Paste
// all work through it.
#pragma once

#include "fbd/CCommentBoxList.h"
#include "fbd/CItemList.h"
#include "fbd/CItemPin.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CWireList.h"
#include "link/CProgramBase.h"

#include <vector>

class CFBDView;

// What a paste did: nothing to paste, pasted, or refused whole because the
// station's free numbers or the program limits do not allow it.
enum : int { FBD_PASTE_NOTHING = 0, FBD_PASTE_DONE = 1, FBD_PASTE_REFUSED = 2 };

class FbdClipboard : public CFbdPasteSource {
public:
    FbdClipboard() = default;
    ~FbdClipboard() { items.DeleteAll(); }
    FbdClipboard(const FbdClipboard&) = delete;
    FbdClipboard& operator=(const FbdClipboard&) = delete;

    // Empties and refills the clipboard from the view's selection. Copy takes
    // the station's user glyphs too; Cut leaves those of the last Copy.
    void Fill(const CFBDView& view, const CFBDProgram& program, bool takeGlyphs);
    // Pastes the whole clipboard into the program, moved by `shift` (held
    // within one page width and eight page heights): checked first, then
    // pasted all or nothing, the pasted objects' indices in `pasted`. With
    // mergeGlyphs the zero bytes of the station's user glyphs take the
    // clipboard's. No undo step: CFBDProgram::Paste, the door, records it.
    int PasteInto(CFBDProgram& program, CPoint shift, bool mergeGlyphs, FbdSelection& pasted) override;
    // The smallest x and y of the copied elements and comment boxes.
    CPoint Origin() const;
    bool IsEmpty() const { return items.GetCount() == 0 && comments.GetCount() == 0; }

    // A split point whose partner, both wire pieces and both far ends were
    // copied with it; a wire whose two ends were copied (through internal
    // split points where it ends at one).
    bool IsElementInternal(int index) const;
    bool IsWireInternal(int index) const;

    CItemList items; // owned clones, in the selection's order
    CItemPinList pins;
    CCommentBoxList comments;
    CWireList wires;
    std::vector<int> internalSplits;
    std::vector<int> internalWires;
    BYTE glyphs[USER_GLYPH_COUNT][GLYPH_BYTES] = {};
    // Set by the first Copy or Cut that took anything; never cleared.
    int filled = 0;

private:
    bool HasItem(const CString& name) const;
    bool HasWireEnd(const CString& name, bool source) const;
    void Offset(CPoint shift);
};

// The program's one clipboard.
FbdClipboard& TheFbdClipboard();

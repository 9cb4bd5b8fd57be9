// The block pages' held values: the kind rows of the page shown, and the
// mode a step changed.
#include "panel_ladder/BlockEditValueKinds.h"

namespace {

// The prefix tells AS from S, AR from R and LG from G; the other letters
// name their kind alone. The data register page is the row without a
// letter.
bool SameKind(const BlockValueKind& k, const BlockRef& ref)
{
    if (ref.registerPage || !k.letter)
        return ref.registerPage && !k.letter;
    if (k.letter != ref.letter)
        return false;
    if (k.letter == 'R' || k.letter == 'S')
        return (k.prefix == 'A') == (ref.prefix == 'A');
    if (k.letter == 'G')
        return (k.prefix == 'L') == (ref.prefix == 'L');
    return true;
}

const std::vector<BlockValueKind>& Kinds()
{
    static const std::vector<BlockValueKind> kinds = [] {
        std::vector<BlockValueKind> all = TimerCounterValueKinds();
        for (const auto& family : {AnalogValueKinds(), RegisterValueKinds()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return kinds;
}

const BlockValueKind* KindOf(const BlockRef& ref)
{
    for (const BlockValueKind& k : Kinds())
        if (SameKind(k, ref))
            return &k;
    return nullptr;
}

} // namespace

bool BlockHoldsValues(const BlockRef& ref) { return KindOf(ref) != nullptr; }

std::vector<PanelField> LoadBlockValues(const BlockValueContext& c)
{
    const BlockValueKind* k = KindOf(c.ref);
    return k && c.record ? k->load(c) : BlockFields();
}

bool StepBlockValue(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    modeChanged = false;
    const BlockValueKind* k = KindOf(c.ref);
    return k && k->step(held, c, p, delta, modeChanged);
}

int SelBlockValue(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const BlockValueKind* k = KindOf(c.ref);
    return k ? k->sel(held, c, p) : p;
}

std::vector<PanelEdit> CommitBlockValue(const PanelFieldEditor& held, const BlockValueContext& c, int p, int& mode)
{
    Edits out;
    mode = -1;
    const BlockValueKind* k = KindOf(c.ref);
    if (!k || !c.record)
        return out;
    const int modePos = BlockModePos(c.ref);
    if (modePos >= 0 && p == modePos)
        mode = int(held.FieldValue(c.base + p));
    else
        k->commit(out, held, c, p);
    return out;
}

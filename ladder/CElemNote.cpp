// The comment table of a station; see CElemNote.h.
#include "ladder/CElemNote.h"

#include "platform/CArchive.h"

#include <cstdlib>

// Keeps operand comments in one list per kind and finds them by operand name. GetNote turns the
// leading letters into a kind, picks that kind's list and asks it for the entry the trailing
// number gives. Store and Load pass the same lists through an archive as a count followed by each
// list in turn, so the order in m_Lists is also the stored order.
IMPLEMENT_DYNCREATE(CElemNote, CObject)

namespace {

// More lists than this cannot come from a real station body.
const int kListLimit = 4096;

} // namespace

CNoteList* CElemNote::FindList(int type) const
{
    for (const auto& list : m_Lists) {
        if (list->m_nType == type)
            return list.get();
    }
    return nullptr;
}

CNoteList* CElemNote::AddList(int type)
{
    // The vector holds pointers to the lists, so the one returned stays valid when later additions
    // make the vector grow.
    m_Lists.push_back(std::make_unique<CNoteList>(type));
    return m_Lists.back().get();
}

int CElemNote::TypeFromLetters(char first, char second)
{
    // The second character counts only after A, D, L, M and P; elsewhere it may be a digit, as in
    // Q01. D without R has no kind, while A without S falls to NOTE_AR.
    switch (first) {
    case 'A': return second == 'S' ? NOTE_AS : NOTE_AR;
    case 'C': return NOTE_C;
    case 'D': return second == 'R' ? NOTE_DR : 0;
    case 'F': return NOTE_F;
    case 'G': return NOTE_G;
    case 'H': return NOTE_H;
    case 'I': return NOTE_I;
    case 'J': return NOTE_J;
    case 'K': return NOTE_K;
    case 'L': return second == 'G' ? NOTE_LG : NOTE_L;
    case 'M':
        if (second == 'D')
            return NOTE_MD;
        if (second == 'X')
            return NOTE_MX;
        return second == 'U' ? NOTE_MU : NOTE_M;
    case 'N': return NOTE_N;
    case 'P': return second == 'I' ? NOTE_PI : NOTE_P;
    case 'Q': return NOTE_Q;
    case 'R': return NOTE_R;
    case 'S': return NOTE_S;
    case 'T': return NOTE_T;
    case 'X': return NOTE_X;
    case 'Y': return NOTE_Y;
    case 'Z': return NOTE_Z;
    default: return 0;
    }
}

CString CElemNote::LettersFromType(int type)
{
    switch (type) {
    case NOTE_X: return "X";
    case NOTE_Z: return "Z";
    case NOTE_Q: return "Q";
    case NOTE_Y: return "Y";
    case NOTE_M: return "M";
    case NOTE_N: return "N";
    case NOTE_T: return "T";
    case NOTE_C: return "C";
    case NOTE_R: return "R";
    case NOTE_G: return "G";
    case NOTE_H: return "H";
    case NOTE_P: return "P";
    case NOTE_L: return "L";
    case NOTE_AS: return "AS";
    case NOTE_MD: return "MD";
    case NOTE_PI: return "PI";
    case NOTE_MX: return "MX";
    case NOTE_AR: return "AR";
    case NOTE_S: return "S";
    case NOTE_DR: return "DR";
    default: return "I";
    }
}

CString CElemNote::GetNote(const CString& name) const
{
    // Both name[1] and the two-character number need this length.
    if (name.GetLength() < 2)
        return CString();
    const CNoteList* list = FindList(TypeFromLetters(name[0], name[1]));
    if (!list)
        return CString();
    // The number is the name's last two characters, read as hexadecimal; a
    // character left unread means the name has no number.
    const CString digits = name.Right(2);
    char* end = nullptr;
    const long value = std::strtol(digits.GetString(), &end, 16);
    if (end != digits.GetString() + 2)
        return CString();
    // Operand numbers start at 1 and list positions at 0: AS0A reads as 10 and asks for position
    // 9.
    return list->GetNote(int(value) - 1);
}

void CElemNote::Store(CArchive& ar) const
{
    ar << int(m_Lists.size());
    for (const auto& list : m_Lists)
        list->Store(ar);
}

BOOL CElemNote::Load(CArchive& ar)
{
    int count = 0;
    ar >> count;
    // Checked before anything is added, so a bad count leaves the table as it was.
    if (ar.IsFailed() || count < 0 || count > kListLimit)
        return FALSE;
    for (int i = 0; i < count; ++i) {
        // The list joins the table before it is read, so one that fails halfway stays as the last
        // entry.
        if (!AddList(0)->Load(ar))
            return FALSE;
    }
    return TRUE;
}

// The pages of the contact/coil editor by kind: one factory line per page
// class, so a new page plugs in with one line here and its own files.
#pragma once

#include <memory>

class CInstructionPage;
class CLadderProgram;

// The page of a kind (EOperandKind); kinds whose page is not built yet get
// the number page (number and symbol, table carried unchanged). Null for
// a kind that has no coil.
std::unique_ptr<CInstructionPage> CreateInstructionPage(int kind, const CLadderProgram* program);

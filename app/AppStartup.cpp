// Start-up steps without windows: brand registration, glyph font file.
#include "app/AppStartup.h"

#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

namespace {

// Chooses one of three fixed registration rows by the brand word, completes its open command with
// the program directory and stores the two key defaults, skipping a key that already holds its
// value. The glyph font step shares no state with this and hands an open file to its caller.
const ShellRegistration kDafRegistration = {
    "DAF.Document\\shell\\open\\command", "\\PEMSW.EXE %1",
    "DAF.Document\\shell\\open\\ddeexec\\application", "DAF"};
const ShellRegistration kZulRegistration = {
    "VOQV4.Document\\shell\\open\\command", "\\VOQ.EXE %1",
    "VOQV4.Document\\shell\\open\\ddeexec\\application", "VOQV4"};
const ShellRegistration kDefaultRegistration = {
    "HX5.Document\\shell\\open\\command", "\\HX5.EXE %1",
    "HX5.Document\\shell\\open\\ddeexec\\application", "HX5"};

const char kGlyphFontName[] = "CHS16.FON";

void WriteKeyDefault(const char* key, const CString& value)
{
    // Later starts find the value in place: the store is not written again.
    if (GetClassesKeyDefault(key) == value)
        return;
    SetClassesKeyDefault(key, "");
    SetClassesKeyDefault(key, value);
}

} // namespace

const ShellRegistration& ShellRegistrationForBrand(const CString& brand)
{
    // Two brand words share this row; an empty or unlisted word ends at the default row, so a row
    // comes back for any input.
    if (brand == "TALVIR" || brand == "DAF")
        return kDafRegistration;
    if (brand == "ZUL")
        return kZulRegistration;
    return kDefaultRegistration;
}

void RegisterShellDocumentType(const CString& brand, const CString& programDir)
{
    const ShellRegistration& reg = ShellRegistrationForBrand(brand);
    // The suffix starts with its own backslash, so C:\APP gives C:\APP\HX5.EXE %1 and programDir
    // must not end in one.
    WriteKeyDefault(reg.commandKey, programDir + reg.commandSuffix);
    WriteKeyDefault(reg.applicationKey, reg.applicationValue);
}

CFile* OpenGlyphFontFile(const CString& programDir)
{
    CFile* file = new CFile;
    // shareDenyNone lets other processes keep using the font file while it is open here.
    if (!file->Open(PathJoin(programDir, kGlyphFontName), CFile::modeRead | CFile::shareDenyNone)) {
        delete file;
        return nullptr;
    }
    return file;
}

// The settings store in place of the registry. The application's values live
// in $XDG_CONFIG_HOME/<key>/<profile file> (~/.config when unset); the
// application names the key (its brand word) and the file at start-up; the document-type keys that would sit under
// HKEY_CLASSES_ROOT go to classes.ini beside it. Texts are GBK both ways.
#pragma once

#include "platform/CString.h"

// Sets the brand word naming the configuration directory.
void SetRegistryKey(const CString& key);
// Names the file of the application's values inside that directory.
void SetProfileFileName(const CString& name);
CString GetRegistryKey();

// The user's configuration directory ($XDG_CONFIG_HOME/<key>), created on
// demand; writable data files belong here.
CString GetConfigDir();
CString GetProfilePath();
CString GetClassesPath();

CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "");
int GetProfileInt(const char* section, const char* entry, int defaultValue);
// FALSE when the store cannot be written.
BOOL WriteProfileString(const char* section, const char* entry, const char* value);
BOOL WriteProfileInt(const char* section, const char* entry, int value);
// Removes an entry, or the whole section when entry is null.
BOOL DeleteProfileEntry(const char* section, const char* entry);

// Outside a scope each read checks the store's file (its size and time
// stamp) and reads a value again only when the file changed. While one
// lives, the file is checked once and each value then served from memory:
// loading many stations asks the same values for each. A write, a delete or
// a new key or file name through this process forgets what was read. Scopes
// nest; once the last one is out, reads check the file again.
class CSettingsReadScope {
public:
    CSettingsReadScope();
    ~CSettingsReadScope();
    CSettingsReadScope(const CSettingsReadScope&) = delete;
    CSettingsReadScope& operator=(const CSettingsReadScope&) = delete;
};
// Non-zero while a read scope lives, and different for each outermost scope
// (and after each forgetting): a cache checked once under one value need not
// be checked again under it.
unsigned SettingsReadGeneration();

// The default value of a registry-style key path such as
// "HX5.Document\\shell\\open\\command" (either separator).
BOOL SetClassesKeyDefault(const CString& keyPath, const CString& value);
CString GetClassesKeyDefault(const CString& keyPath);
BOOL DeleteClassesKey(const CString& keyPath);

// A writable data file that ships in the program directory: read from the
// configuration directory when the user has a copy there, else from the
// program directory; always written to the configuration directory.
CString FindDataFileForRead(const CString& name);
CString DataFilePathForWrite(const CString& name);

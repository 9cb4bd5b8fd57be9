// Registry-style settings on QSettings INI files. Each call opens the file
// afresh and writes through at once, so two program instances and tests that
// move XDG_CONFIG_HOME always see the file as it is on disk.
#include "platform/Settings.h"

#include "platform/CodePage.h"
#include "platform/ProgramDir.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace {

// Generic names until the application gives its own.
const char kDefaultKey[] = "app";
const char kDefaultProfileName[] = "settings.ini";
const char kDefaultValueName[] = "Default";

std::mutex& KeyGuard()
{
    static std::mutex guard;
    return guard;
}

CString& RegistryKey()
{
    static CString key(kDefaultKey);
    return key;
}

// $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
CString ConfigBase()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return FromOsPath(xdg);
    const char* home = std::getenv("HOME");
    return PathJoin(FromOsPath(home && *home ? home : "/tmp"), ".config");
}

QString ToQt(const CString& text)
{
    return QString::fromStdString(GbkToUtf8(text));
}

CString FromQt(const QString& text)
{
    return Utf8ToGbk(text.toStdString());
}

QString ProfileKey(const char* section, const char* entry)
{
    return ToQt(CString(section)) + '/' + ToQt(CString(entry));
}

QString ClassesKey(const CString& keyPath)
{
    CString path = NormalizeSeparators(keyPath);
    path.Trim();
    path.TrimLeft('/');
    path.TrimRight('/');
    return ToQt(path);
}

std::unique_ptr<QSettings> OpenStore(const CString& path)
{
    return std::make_unique<QSettings>(QString::fromStdString(OsPath(path)), QSettings::IniFormat);
}

// The values read while a read scope lives; an absent value is remembered
// as absent.
struct ReadScopeCache {
    int depth = 0;
    unsigned generation = 0;
    unsigned lastGeneration = 0;
    std::optional<CString> profilePath;
    std::map<std::string, std::optional<CString>> values;
};

ReadScopeCache& ScopeCache()
{
    static ReadScopeCache cache;
    return cache;
}

std::mutex& ScopeGuard()
{
    static std::mutex guard;
    return guard;
}

// Called with the scope guard held.
void ForgetLocked(ReadScopeCache& cache)
{
    cache.profilePath.reset();
    cache.values.clear();
    if (cache.depth == 0)
        return;
    cache.generation = ++cache.lastGeneration;
    if (cache.generation == 0)
        cache.generation = ++cache.lastGeneration;
}

void ForgetScopeValues()
{
    std::lock_guard<std::mutex> lock(ScopeGuard());
    ForgetLocked(ScopeCache());
}

std::optional<CString> ReadProfileValue(const char* section, const char* entry)
{
    std::unique_ptr<QSettings> settings = OpenStore(GetProfilePath());
    QVariant value = settings->value(ProfileKey(section, entry));
    if (!value.isValid())
        return std::nullopt;
    return FromQt(value.toString());
}

// The stored text of an entry, or none; served from the scope when one lives.
std::optional<CString> ProfileValue(const char* section, const char* entry)
{
    const std::string key = std::string(section) + '\n' + entry;
    {
        std::lock_guard<std::mutex> lock(ScopeGuard());
        ReadScopeCache& cache = ScopeCache();
        auto it = cache.values.find(key);
        if (cache.depth > 0 && it != cache.values.end())
            return it->second;
    }
    std::optional<CString> value = ReadProfileValue(section, entry);
    std::lock_guard<std::mutex> lock(ScopeGuard());
    if (ScopeCache().depth > 0)
        ScopeCache().values[key] = value;
    return value;
}

// Writes the store out; FALSE when the file could not be written.
BOOL Commit(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

CSettingsReadScope::CSettingsReadScope()
{
    std::lock_guard<std::mutex> lock(ScopeGuard());
    ReadScopeCache& cache = ScopeCache();
    if (cache.depth++ == 0)
        ForgetLocked(cache);
}

CSettingsReadScope::~CSettingsReadScope()
{
    std::lock_guard<std::mutex> lock(ScopeGuard());
    ReadScopeCache& cache = ScopeCache();
    if (--cache.depth == 0) {
        ForgetLocked(cache);
        cache.generation = 0;
    }
}

unsigned SettingsReadGeneration()
{
    std::lock_guard<std::mutex> lock(ScopeGuard());
    return ScopeCache().generation;
}

void SetRegistryKey(const CString& key)
{
    ForgetScopeValues();
    std::lock_guard<std::mutex> lock(KeyGuard());
    RegistryKey() = key.IsEmpty() ? CString(kDefaultKey) : key;
}

CString GetRegistryKey()
{
    std::lock_guard<std::mutex> lock(KeyGuard());
    return RegistryKey();
}

static CString& ProfileName()
{
    static CString name(kDefaultProfileName);
    return name;
}

void SetProfileFileName(const CString& name)
{
    ForgetScopeValues();
    std::lock_guard<std::mutex> lock(KeyGuard());
    ProfileName() = name.IsEmpty() ? CString(kDefaultProfileName) : name;
}

CString GetConfigDir()
{
    CString dir = PathJoin(ConfigBase(), GetRegistryKey());
    CreateDirectories(dir);
    return dir;
}

namespace {

CString ReadProfilePath()
{
    CString name;
    {
        std::lock_guard<std::mutex> lock(KeyGuard());
        name = ProfileName();
    }
    return PathJoin(GetConfigDir(), name);
}

} // namespace

CString GetProfilePath()
{
    {
        std::lock_guard<std::mutex> lock(ScopeGuard());
        ReadScopeCache& cache = ScopeCache();
        if (cache.depth == 0)
            return ReadProfilePath();
        if (cache.profilePath)
            return *cache.profilePath;
    }
    CString path = ReadProfilePath();
    std::lock_guard<std::mutex> lock(ScopeGuard());
    if (ScopeCache().depth > 0)
        ScopeCache().profilePath = path;
    return path;
}

CString GetClassesPath()
{
    return PathJoin(GetConfigDir(), "classes.ini");
}

CString GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    std::optional<CString> value = ProfileValue(section, entry);
    return value ? *value : CString(defaultValue);
}

int GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    std::optional<CString> value = ProfileValue(section, entry);
    return value ? StrToInt(*value) : defaultValue;
}

BOOL WriteProfileString(const char* section, const char* entry, const char* value)
{
    if (!value)
        return DeleteProfileEntry(section, entry);
    ForgetScopeValues();
    std::unique_ptr<QSettings> settings = OpenStore(GetProfilePath());
    settings->setValue(ProfileKey(section, entry), ToQt(CString(value)));
    return Commit(*settings);
}

BOOL WriteProfileInt(const char* section, const char* entry, int value)
{
    CString text;
    text.Format("%d", value);
    return WriteProfileString(section, entry, text);
}

BOOL DeleteProfileEntry(const char* section, const char* entry)
{
    ForgetScopeValues();
    std::unique_ptr<QSettings> settings = OpenStore(GetProfilePath());
    settings->remove(entry ? ProfileKey(section, entry) : ToQt(CString(section)));
    return Commit(*settings);
}

BOOL SetClassesKeyDefault(const CString& keyPath, const CString& value)
{
    std::unique_ptr<QSettings> settings = OpenStore(GetClassesPath());
    settings->setValue(ClassesKey(keyPath) + '/' + kDefaultValueName, ToQt(value));
    return Commit(*settings);
}

CString GetClassesKeyDefault(const CString& keyPath)
{
    std::unique_ptr<QSettings> settings = OpenStore(GetClassesPath());
    return FromQt(settings->value(ClassesKey(keyPath) + '/' + kDefaultValueName).toString());
}

BOOL DeleteClassesKey(const CString& keyPath)
{
    std::unique_ptr<QSettings> settings = OpenStore(GetClassesPath());
    settings->remove(ClassesKey(keyPath));
    return Commit(*settings);
}

CString FindDataFileForRead(const CString& name)
{
    CString userCopy = PathJoin(GetConfigDir(), name);
    if (PathExists(userCopy))
        return userCopy;
    return PathJoin(GetProgramDir(), name);
}

CString DataFilePathForWrite(const CString& name)
{
    return PathJoin(GetConfigDir(), name);
}

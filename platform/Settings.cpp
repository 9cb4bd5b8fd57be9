// Registry-style settings on QSettings INI files. A value is read again when
// the file is another (tests move XDG_CONFIG_HOME) or its size or time stamp
// changed since, as the toolkit's own store rereads a file; writes go through
// at once. So two program instances see the file as it is on disk, and the
// many program objects a load makes do not each parse it anew.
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
CString ConfigBaseOf(const char* xdg, const char* home)
{
    if (xdg && xdg[0] == '/')
        return FromOsPath(xdg);
    return PathJoin(FromOsPath(home && *home ? home : "/tmp"), ".config");
}

CString ConfigBase()
{
    return ConfigBaseOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

CString& ProfileName()
{
    static CString name(kDefaultProfileName);
    return name;
}

CString ConfigDirPath()
{
    return PathJoin(ConfigBase(), GetRegistryKey());
}

CString ProfilePathIn(const CString& dir)
{
    CString name;
    {
        std::lock_guard<std::mutex> lock(KeyGuard());
        name = ProfileName();
    }
    return PathJoin(dir, name);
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

// The store's path as made from the environment, the key and the file name
// it was made of: every program object checks the store, and the path is
// made again only when one of them changed.
struct StorePath {
    std::string xdg;
    std::string home;
    CString key;
    CString name;
    CString path;
    std::string osPath;
    bool made = false;
};

bool SameText(const std::string& kept, const char* now)
{
    return kept == (now ? now : "");
}

// Called with the cache guard held.
const StorePath& CurrentStorePath(StorePath& store)
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::lock_guard<std::mutex> lock(KeyGuard());
    if (store.made && SameText(store.xdg, xdg) && SameText(store.home, home)
        && store.key == RegistryKey() && store.name == ProfileName())
        return store;
    store.xdg = xdg ? xdg : "";
    store.home = home ? home : "";
    store.key = RegistryKey();
    store.name = ProfileName();
    store.path = PathJoin(PathJoin(ConfigBaseOf(xdg, home), store.key), store.name);
    store.osPath = OsPath(store.path);
    store.made = true;
    return store;
}

// Values by section and entry, looked up without making a key.
using EntryValues = std::map<std::string, std::optional<CString>, std::less<>>;
using SectionValues = std::map<std::string, EntryValues, std::less<>>;

// The values read from the store at storePath as it was at its stamp; an
// absent value is remembered as absent. While a read scope lives the file is
// checked once, not at every read.
struct ReadCache {
    int depth = 0;
    unsigned generation = 0;
    unsigned lastGeneration = 0;
    std::optional<CString> profilePath;
    bool checkedInScope = false;
    StorePath store;
    CString storePath;
    FileStamp stamp;
    SectionValues values;
};

ReadCache& Cache()
{
    static ReadCache cache;
    return cache;
}

std::mutex& CacheGuard()
{
    static std::mutex guard;
    return guard;
}

// Called with the cache guard held: the next outermost scope, or none.
void NextGeneration(ReadCache& cache)
{
    cache.profilePath.reset();
    cache.checkedInScope = false;
    if (cache.depth == 0) {
        cache.generation = 0;
        return;
    }
    cache.generation = ++cache.lastGeneration;
    if (cache.generation == 0)
        cache.generation = ++cache.lastGeneration;
}

// What this process writes, or a new key or file name, forgets every value.
void ForgetValues()
{
    std::lock_guard<std::mutex> lock(CacheGuard());
    ReadCache& cache = Cache();
    cache.values.clear();
    cache.storePath = CString();
    NextGeneration(cache);
}

// Called with the cache guard held: drops the values when the file is
// another or has changed since they were read. Within a scope the file is
// checked at the first read only.
void CheckStore(ReadCache& cache)
{
    if (cache.checkedInScope)
        return;
    const StorePath& store = CurrentStorePath(cache.store);
    const FileStamp stamp = StampOfOsPath(store.osPath);
    if (cache.storePath != store.path || cache.stamp != stamp) {
        cache.values.clear();
        cache.storePath = store.path;
        cache.stamp = stamp;
    }
    cache.checkedInScope = cache.depth > 0;
}

std::optional<CString> ReadProfileValue(const CString& path, const char* section, const char* entry)
{
    std::unique_ptr<QSettings> settings = OpenStore(path);
    QVariant value = settings->value(ProfileKey(section, entry));
    if (!value.isValid())
        return std::nullopt;
    return FromQt(value.toString());
}

// The stored text of an entry, or none. Reading creates no directory: a
// store that is not there holds no values.
std::optional<CString> ProfileValue(const char* section, const char* entry)
{
    std::lock_guard<std::mutex> lock(CacheGuard());
    ReadCache& cache = Cache();
    CheckStore(cache);
    auto inSection = cache.values.find(section);
    if (inSection == cache.values.end())
        inSection = cache.values.emplace(section, EntryValues()).first;
    EntryValues& entries = inSection->second;
    auto it = entries.find(entry);
    if (it == entries.end())
        it = entries.emplace(entry, ReadProfileValue(cache.storePath, section, entry)).first;
    return it->second;
}

// Writes the store out, then forgets what was read; FALSE when the file
// could not be written.
BOOL Commit(QSettings& settings)
{
    settings.sync();
    ForgetValues();
    return settings.status() == QSettings::NoError;
}

} // namespace

CSettingsReadScope::CSettingsReadScope()
{
    std::lock_guard<std::mutex> lock(CacheGuard());
    ReadCache& cache = Cache();
    if (cache.depth++ == 0)
        NextGeneration(cache);
}

CSettingsReadScope::~CSettingsReadScope()
{
    std::lock_guard<std::mutex> lock(CacheGuard());
    ReadCache& cache = Cache();
    if (--cache.depth == 0)
        NextGeneration(cache);
}

unsigned SettingsReadGeneration()
{
    std::lock_guard<std::mutex> lock(CacheGuard());
    return Cache().generation;
}

void SetRegistryKey(const CString& key)
{
    ForgetValues();
    std::lock_guard<std::mutex> lock(KeyGuard());
    RegistryKey() = key.IsEmpty() ? CString(kDefaultKey) : key;
}

CString GetRegistryKey()
{
    std::lock_guard<std::mutex> lock(KeyGuard());
    return RegistryKey();
}

void SetProfileFileName(const CString& name)
{
    ForgetValues();
    std::lock_guard<std::mutex> lock(KeyGuard());
    ProfileName() = name.IsEmpty() ? CString(kDefaultProfileName) : name;
}

CString GetConfigDir()
{
    CString dir = ConfigDirPath();
    CreateDirectories(dir);
    return dir;
}

CString GetProfilePath()
{
    {
        std::lock_guard<std::mutex> lock(CacheGuard());
        ReadCache& cache = Cache();
        if (cache.depth == 0)
            return ProfilePathIn(GetConfigDir());
        if (cache.profilePath)
            return *cache.profilePath;
    }
    CString path = ProfilePathIn(GetConfigDir());
    std::lock_guard<std::mutex> lock(CacheGuard());
    if (Cache().depth > 0)
        Cache().profilePath = path;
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
